#pragma once
// The game's icon for the desktop's menus: a dark rounded tile with the arena's
// grid and four light trails in the players' colours wheeling round its middle,
// drawn afresh at each size and written as PNG files of the hicolor theme.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

constexpr std::array<int32_t, 5> kIconSizes = {32, 48, 64, 128, 256};
constexpr const char* kIconName = "kelvo";

// The icon's pixels at size x size; empty when the canvas cannot hold it.
Picture DrawIcon(int32_t size);
// How much of each pixel of DrawIcon(size) the tile covers, 0 (none) to 255
// (all), rows top to bottom: the corners outside the rounded tile show
// through.
std::vector<uint8_t> IconCoverage(int32_t size);

// "hicolor/<size>x<size>/apps/kelvo.png" under folder for every size, folders
// made when missing. False with a reason in error when one cannot be written.
bool WriteIcons(const std::string& folder, std::string& error);

}  // namespace kelvo::assets
