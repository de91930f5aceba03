#pragma once
// The toolkit's own picture format: a character stream that paints a picture
// into the picture store at the load position. Versions "aps" (bracketed
// commands), "aps1" (bracketed header, compact pixel stream) and "aps2" (the
// stream with byte-sum coordinates besides).
#include <cstddef>
#include <cstdint>
#include <string>

namespace revarovid::pictures {

// Reads name + ".aps" from the current directory, paints it at the load
// position and registers it as name, also when the file is missing or bad.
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
