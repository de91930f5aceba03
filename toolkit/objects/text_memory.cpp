/*
 * Keeps the text memory as a single shared array whose slots fill from 1 upward, with count
 * marking the last slot in use. TextMemory runs the command words on it, the editor reads it
 * through TextMemoryCount and TextMemoryEntry, and ResetTextMemory empties it.
 */
#include "toolkit/objects/text_memory.h"

#include <array>

#include "toolkit/platform/colour.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::objects {
namespace {

struct TextMemoryState {
  // Slots 1..kTextMemorySlots; slot 0 is never used.
  std::array<std::string, kTextMemorySlots + 1> entries{};
  int32_t count = 0;
};

TextMemoryState& State() {
  static TextMemoryState state;
  return state;
}

}  // namespace

void TextMemory(const std::string& command, const std::string& text) {
  TextMemoryState& s = State();
  const std::string word = platform::UpperCase(command);
  if (word == "ADD") {
    // Once count reaches kTextMemorySlots it stops growing, so each further ADD rewrites slot 500
    // and never writes past the array.
    if (s.count < kTextMemorySlots) ++s.count;
    s.entries[s.count] = text;
  } else if (word == "FREE") {
    platform::WriteTextRow("Free text memory is : " + platform::NumberText(kTextMemorySlots - s.count));
  } else if (word == "VIEW") {
    for (int32_t i = 1; i <= s.count; ++i) platform::WriteStatusRow(s.entries[i]);
  } else if (word == "CLEAR") {
    ResetTextMemory();
  }
}

int32_t TextMemoryCount() { return State().count; }

const std::string& TextMemoryEntry(int32_t slot) {
  static const std::string kNone;
  const TextMemoryState& s = State();
  if (slot < 1 || slot > s.count) return kNone;
  return s.entries[slot];
}

void ResetTextMemory() {
  TextMemoryState& s = State();
  // Only slots 1..count need clearing, because count only grows between resets and no slot above
  // it has been written since the last reset.
  for (int32_t i = 1; i <= s.count; ++i) s.entries[i].clear();
  s.count = 0;
}

}  // namespace revarovid::objects
