/*
 * Wraps getcwd, stat, access and chdir, and resolves the letter case of each given path before it
 * reaches the file system.
 */
#include "host/directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "host/file_paths.h"

namespace host {

std::string CurrentDirectory() {
  // Paths deeper than PATH_MAX exist; grow the buffer until the name fits.
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only ERANGE means the buffer was too small. Growth stops at 1 MiB, so any other failure, or
    // a longer path, gives an empty string.
    if (errno != ERANGE || buffer.size() >= (size_t{1} << 20)) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  std::string directory = buffer.data();
  while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
  return directory;
}

bool CanEnterFolder(const std::string& path) {
  if (path.empty()) return false;
  const std::string resolved = ResolvePathIgnoringCase(path);
  struct stat info;
  if (stat(resolved.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  // Entering a folder needs search permission, which access checks without changing the directory.
  return access(resolved.c_str(), X_OK) == 0;
}

bool ChangeDirectory(const std::string& path) {
  if (path.empty()) return false;
  return chdir(ResolvePathIgnoringCase(path).c_str()) == 0;
}

}  // namespace host
