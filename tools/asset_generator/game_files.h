#pragma once
// The layout of the game folder and the one call that fills it: the pictures
// the game loads from its starting directory, under "Resources" the skin
// "skin1" and the cursor files in "Pointers", and the sound effects in "Sounds".
#include <array>
#include <string>

namespace kelvo::assets {

constexpr const char* kSplashFile = "snake3.jpg";
constexpr int32_t kSplashQuality = 92;
constexpr std::array<const char*, 3> kStatusPictureNames = {"winner", "smdanger", "smbdlost"};
constexpr std::array<const char*, 3> kMenuButtonBases = {"start", "options", "exit"};
constexpr const char* kResourceFolder = "Resources";
constexpr const char* kSkinName = "skin1";
constexpr const char* kSkinWindowFolder = "Window";
constexpr const char* kPointersFolder = "Pointers";
constexpr const char* kSoundFolder = "Sounds";

// Draws and writes every file into folder (made when missing). False with a
// reason in error when something cannot be drawn or written.
bool WriteGameFiles(const std::string& folder, std::string& error);

}  // namespace kelvo::assets
