#pragma once
// The process's current directory, and folders tried without entering them.
#include <string>

namespace host {

// The current directory as an absolute path without a trailing "/"; empty
// when it cannot be read (it was removed, say).
std::string CurrentDirectory();

// True when path (letter case of its parts ignored) is a folder that this
// process may enter; the current directory does not change.
bool CanEnterFolder(const std::string& path);

// Makes path (letter case of its parts ignored) the current directory; false
// and nothing changed when that fails.
bool ChangeDirectory(const std::string& path);

}  // namespace host
