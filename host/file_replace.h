#pragma once
// Replacing a file so that a crash or power loss at any moment leaves either
// the old file or the new one, whole.
#include <string>

namespace host {

// Writes bytes to a new file beside path (path + ".new"), flushes it to the
// disk, renames it over path and flushes the folder. The new file keeps the
// old one's mode (and its owner and group where that can be kept). Returns
// false and leaves any existing file at path untouched when a step fails or
// when the existing file may not be written (FileMayBeWritten).
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

// False when a file exists at path and may not be written: the system denies
// it, or none of its write permission bits is set. A privileged process gets
// past the system's check, so the bits stand for the user's wish.
bool FileMayBeWritten(const std::string& path);

}  // namespace host
