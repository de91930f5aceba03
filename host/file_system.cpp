/*
 * Finds what stands at a path with stat, which follows links, or lstat, which does not, and maps
 * the mode to a PathKind. A failed look-up gives kNothing only for ENOENT and kUnknown for any
 * other error; removing and renaming call unlink and rename directly.
 */
#include "host/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace host {
namespace {

PathKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return PathKind::kFile;
  if (S_ISDIR(mode)) return PathKind::kFolder;
  if (S_ISLNK(mode)) return PathKind::kLink;
  return PathKind::kOther;
}

// A failed look-up means nothing is there only when the system says so.
PathKind KindOfFailure(int error) { return error == ENOENT ? PathKind::kNothing : PathKind::kUnknown; }

}  // namespace

PathKind PathKindOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? KindOfMode(info.st_mode) : KindOfFailure(errno);
}

PathKind NameKindOf(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0 ? KindOfMode(info.st_mode) : KindOfFailure(errno);
}

// A file already gone counts as removed, so removing the same path twice succeeds both times.
bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace host
