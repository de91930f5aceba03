/*
 * Reads a typed decimal number: rejects empty, overlong or non-digit text, then range-checks the
 * atoi result before setting number.
 */
#include "game/whole_number.h"

#include <cstdlib>

namespace kelvo {

bool ReadWholeNumber(const std::string& text, size_t most_digits, int32_t low, int32_t high, int32_t& number) {
  if (text.empty() || text.size() > most_digits || text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  const int32_t value = std::atoi(text.c_str());
  if (value < low || value > high) return false;
  number = value;
  return true;
}

}  // namespace kelvo
