#pragma once
// File names looked up the way the original file system does: letter case is ignored.
#include <string>

namespace host {

// The path itself when it exists; otherwise the path of an existing file or
// folder whose name differs from it only in the letter case of its parts
// (compared byte by byte, a-z against A-Z). When no such file exists either,
// the path is returned with as many leading parts matched as exist, so that
// creating a file there puts it into the existing folder of that name.
std::string ResolvePathIgnoringCase(const std::string& path);

}  // namespace host
