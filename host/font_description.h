#pragma once
// The logical font record, as the toolkit asks for a font and the font
// matcher looks for one.
#include <cstdint>
#include <string>

namespace host {

// The logical font record: the fields the toolkit fills in.
struct FontDescription {
  int32_t height = 0;      // > 0 cell height, < 0 character height, 0 default
  int32_t width = 0;
  int32_t escapement = 0;  // tenths of a degree, counter-clockwise
  int32_t orientation = 0;
  int32_t weight = 0;      // 0 default, 400 normal, 700 bold
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t strike_out = 0;
  uint8_t char_set = 0;    // 161 Greek, 0 ANSI, 1 default, ...
  uint8_t out_precision = 0;
  uint8_t clip_precision = 0;
  uint8_t quality = 0;
  uint8_t pitch_and_family = 0;
  std::string face_name;   // at most 31 bytes
};

}  // namespace host
