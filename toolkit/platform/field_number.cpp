/*
 * Parses a whole text field as a signed 32-bit decimal number, returning 0 for anything other than
 * one number after leading blanks.
 */
#include "toolkit/platform/field_number.h"

#include <charconv>

namespace revarovid::platform {

int32_t FieldNumber(const std::string& field) {
  size_t start = 0;
  while (start < field.size() && (field[start] == ' ' || field[start] == '\t')) ++start;
  // from_chars takes a minus of its own, so "+-3" would read as -3.
  if (start < field.size() && field[start] == '+') {
    ++start;
    if (start < field.size() && field[start] == '-') return 0;
  }
  const char* first = field.data() + start;
  const char* last = field.data() + field.size();
  if (first == last) return 0;
  int32_t value = 0;
  // Overflow is an error here, and the end check rejects trailing text: "  12" gives 12, while "12
  // " and "99999999999" give 0.
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return 0;
  return value;
}

}  // namespace revarovid::platform
