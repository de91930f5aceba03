#pragma once
// The text memory: up to 500 texts that the text box editor offers to
// complete while the user types.
#include <cstdint>
#include <string>

namespace revarovid::objects {

constexpr int32_t kTextMemorySlots = 500;

// Runs a command word (any letter case) on the memory:
//   "ADD"   stores text in the next slot; when full, the last slot is overwritten;
//   "FREE"  writes the text row "Free text memory is : " and the free slots;
//   "VIEW"  writes one status row per stored text, in order;
//   "CLEAR" empties the memory.
// Any other word does nothing. Only "ADD" uses text.
void TextMemory(const std::string& command, const std::string& text);

// Slots in use, 0..kTextMemorySlots.
int32_t TextMemoryCount();
// The text of slot 1..TextMemoryCount(); empty otherwise.
const std::string& TextMemoryEntry(int32_t slot);

// Empties the memory.
void ResetTextMemory();

}  // namespace revarovid::objects
