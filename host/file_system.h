#pragma once
// Files by name: what stands at a path, removing a file and renaming one.
// Paths are taken as given; callers that ignore letter case resolve them first
// (ResolvePathIgnoringCase).
#include <cstdint>
#include <string>

namespace host {

enum class PathKind : uint8_t {
  kNothing,  // no file, folder or link has that name
  kFile,     // a regular file
  kFolder,
  kLink,     // a symbolic link, only from NameKindOf
  kOther,    // a device, pipe or socket
  kUnknown,  // the system cannot tell: a folder on the way may not be searched, say
};

// What stands at path; a link counts as what it leads to, and a link that
// leads nowhere as kNothing.
PathKind PathKindOf(const std::string& path);

// What stands at path itself: a link is kLink, wherever it leads.
PathKind NameKindOf(const std::string& path);

// Removes the file or link at path (never a folder). True when nothing is at
// path afterwards because it was removed or was not there; false when it
// stays (a folder, or the folder holding it may not be written).
bool RemoveFile(const std::string& path);

// Gives the file, folder or link at from the name to, replacing a file there.
// False, with nothing changed, when that fails (from missing, to's folder
// missing or not writable, to a folder that is not empty).
bool RenameFile(const std::string& from, const std::string& to);

}  // namespace host
