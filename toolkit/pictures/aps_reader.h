#pragma once
// The toolkit's own picture format: a character stream that paints a picture
// into the picture store at the load position. Versions "aps" (bracketed
// commands), "aps1" (bracketed header, compact pixel stream) and "aps2" (the
// stream with byte-sum coordinates besides).
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/pictures/picture_store.h"

namespace revarovid::pictures {

// The largest file read: every cell of the picture store painted with a colour
// command and a pixel command of its own ("[C255,255,255][P2048,1224]" is 26
// bytes), and 64 KiB for the header. A larger file cannot be opened.
constexpr size_t kApsMaxFileBytes = static_cast<size_t>(kMemoryWidth) * kMemoryHeight * 32 + (size_t{1} << 16);

// Reads name + ".aps" from the current directory, paints it at the load
// position and registers it as name, also when the file is missing, bad or
// over kApsMaxFileBytes.
void LoadApsPicture(const std::string& name);

// The same for APS bytes held in memory: paints them at the load position and
// registers name, showing the messages a file name + ".aps" would give. Never
// reads outside data[0, size).
void LoadApsPictureBytes(const std::string& name, const uint8_t* data, size_t size);

// Read the body of the bytes being loaded, from where the id scan left them.
void ReadApsVersion0();
void ReadApsVersion1();
void ReadApsVersion2();

}  // namespace revarovid::pictures
