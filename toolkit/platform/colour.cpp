/*
 * Packs three colour parts into a Colour and splits them out again, formats parts as hexadecimal
 * text, and changes the letter case of words byte by byte, touching only the ASCII letters.
 */
#include "toolkit/platform/colour.h"

#include <cstdio>

namespace revarovid::platform {

// Each part is taken modulo 256, so a value out of range cannot spill into
// its neighbour or into the top byte.
Colour MakeColour(int32_t red, int32_t green, int32_t blue) {
  // Example: MakeColour(300, -1, 16) keeps 300 & 0xFF = 44, -1 & 0xFF = 255 and 16, giving
  // 0x0010FF2C.
  return static_cast<Colour>(red & 0xFF) | static_cast<Colour>(green & 0xFF) << 8 |
         static_cast<Colour>(blue & 0xFF) << 16;
}

int32_t RedOf(Colour colour) { return static_cast<int32_t>(colour & 0xFF); }
int32_t GreenOf(Colour colour) { return static_cast<int32_t>((colour >> 8) & 0xFF); }
int32_t BlueOf(Colour colour) { return static_cast<int32_t>((colour >> 16) & 0xFF); }

std::string ColourToHex(int32_t red, int32_t green, int32_t blue) {
  // Seven characters plus the end mark; masking keeps each part at two digits, so the text is
  // never cut short.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", static_cast<unsigned>(red & 0xFF),
                static_cast<unsigned>(green & 0xFF), static_cast<unsigned>(blue & 0xFF));
  return text;
}

std::string UpperCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    // Bytes outside a-z, including those with the top bit set, pass unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

std::string LowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

}  // namespace revarovid::platform
