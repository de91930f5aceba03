#pragma once
// Replacing a file so that a crash or power loss at any moment leaves either
// the old file or the new one, whole.
#include <string>

namespace host {

// Writes bytes to a new file beside path (path + ".new"), flushes it to the
// disk, renames it over path and flushes the folder. Returns false and leaves
// any existing file at path untouched when a step fails.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace host
