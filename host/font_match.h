#pragma once
// Finding real font files for a logical font record.
#include <cstdint>
#include <string>
#include <vector>

#include "host/font_description.h"

namespace host {

struct MatchedFace {
  std::string path;
  int32_t index = 0;  // face index inside the file
};

// Installed scalable faces for the description, best first: its face name,
// weight and slant as preferences; faces covering the language of its
// character set come before those that do not. Empty only when no font at
// all is installed.
std::vector<MatchedFace> MatchFaces(const FontDescription& description, size_t most);

// The language a character set needs the face to cover, or null for none.
const char* CharSetLanguage(uint8_t char_set);

}  // namespace host
