#pragma once
// Writes pictures in the toolkit's APS format, version "aps2": a bracketed
// header naming the background colour and the size, then only the pixels that
// differ from the background, grouped by colour, with their coordinates written
// as byte sums ("i" commands).
#include <string>

#include "tools/asset_generator/picture.h"

namespace kelvo::assets {

// The colour most pixels have; of equally frequent colours the one met first.
Colour MostFrequentColour(const Picture& picture);

// The bytes of the APS file for the picture.
std::string EncodeApsPicture(const Picture& picture);

// Writes EncodeApsPicture to path; false when the file cannot be written.
bool WriteApsFile(const std::string& path, const Picture& picture);

}  // namespace kelvo::assets
