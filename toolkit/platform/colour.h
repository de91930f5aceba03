#pragma once
// Colours and the case changes of words.
#include <cstdint>
#include <string>

namespace revarovid::platform {

// 0x00BBGGRR: red in the low byte, then green, then blue; the top byte 0.
using Colour = uint32_t;

// The colour of three parts 0..255; each is taken modulo 256.
Colour MakeColour(int32_t red, int32_t green, int32_t blue);
// One part of a colour, 0..255.
int32_t RedOf(Colour colour);
int32_t GreenOf(Colour colour);
int32_t BlueOf(Colour colour);
// "#RRGGBB" in upper-case hexadecimal, from the low 8 bits of each argument.
std::string ColourToHex(int32_t red, int32_t green, int32_t blue);

// Latin-only case changes (a-z, A-Z), as every comparison of words and names uses.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);

}  // namespace revarovid::platform
