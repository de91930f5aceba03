#pragma once
// The game's own pictures: the splash, the three status pictures and the six
// main menu buttons. Each is drawn on the canvas (canvas.h) and read back.
#include <cstdint>
#include <string>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

constexpr int32_t kSplashWidth = 800;
constexpr int32_t kSplashHeight = 600;
// Small enough for the corner left of the arena on a 1024 x 768 screen.
constexpr int32_t kStatusWidth = 150;
constexpr int32_t kStatusHeight = 84;
// The menu centres its column of buttons only when a button's width is close
// to (5 x height + 20) / 3: it places them by their widths.
constexpr int32_t kButtonWidth = 140;
constexpr int32_t kButtonHeight = 80;

// The players' colours.
constexpr Colour kPlayerRed = Rgb(255, 0, 0);
constexpr Colour kPlayerGreen = Rgb(0, 255, 0);
constexpr Colour kPlayerBlue = Rgb(0, 0, 255);
constexpr Colour kPlayerYellow = Rgb(247, 247, 9);

// "snake3": the title, its tag line and the four players' light trails.
Picture DrawSplash();
// "winner", "smdanger" or "smbdlost"; an empty picture for any other name.
Picture DrawStatusPicture(const std::string& name);
// base "start", "options" or "exit"; named base + "0" (normal) or base + "1"
// (highlighted). An empty picture for any other base.
Picture DrawMenuButton(const std::string& base, bool highlighted);

}  // namespace kelvo::assets
