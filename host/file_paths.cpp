#include "host/file_paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

namespace host {
namespace {

bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size(); ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]);
    unsigned char cb = static_cast<unsigned char>(b[i]);
    if (cb == 0) return false;
    if (ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca + 32);
    if (cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb + 32);
    if (ca != cb) return false;
  }
  return b[i] == 0;
}

// The name of an entry of folder that equals name ignoring case; the exact
// name wins, then the first match in name order so the choice is repeatable.
bool FindEntryIgnoringCase(const std::string& folder, const std::string& name, std::string& found) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return false;
  bool any = false;
  while (dirent* entry = readdir(dir)) {
    if (!SameIgnoringCase(name, entry->d_name)) continue;
    std::string candidate = entry->d_name;
    if (!any || candidate < found) found = candidate;
    any = true;
  }
  closedir(dir);
  return any;
}

}  // namespace

std::string ResolvePathIgnoringCase(const std::string& path) {
  if (path.empty() || Exists(path)) return path;

  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }

  // resolved is the folder found so far: "" for the current folder, "/" for the root.
  std::string resolved = path[0] == '/' ? "/" : "";
  bool matching = true;
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    if (part.empty()) continue;  // leading slash, doubled or trailing slashes
    std::string next = part;
    if (matching && part != "." && part != "..") {
      std::string exact = resolved + part;
      std::string found;
      if (!Exists(exact)) {
        if (FindEntryIgnoringCase(resolved, part, found)) {
          next = found;
        } else {
          matching = false;
        }
      }
    }
    resolved += next;
    if (i + 1 < parts.size()) resolved += '/';
  }
  return resolved;
}

}  // namespace host
