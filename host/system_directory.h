#pragma once
// The folder that stands for the original system's own directory.
#include <string>

namespace host {

// The build's system directory ("/usr/lib" unless the build names another),
// or the folder set last; any length, without a trailing "/" unless it is "/".
const std::string& SystemDirectory();
// Points the system directory elsewhere, as tests do.
void SetSystemDirectory(const std::string& folder);
// Back to the build's folder.
void ResetSystemDirectory();

}  // namespace host
