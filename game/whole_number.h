#pragma once
// Reading a whole number that a person typed on the command line.
#include <cstddef>
#include <cstdint>
#include <string>

namespace kelvo {

// True when text is 1 to most_digits decimal digits (no sign, no blanks)
// whose value lies in [low, high]; number is set only then.
bool ReadWholeNumber(const std::string& text, size_t most_digits, int32_t low, int32_t high, int32_t& number);

}  // namespace kelvo
