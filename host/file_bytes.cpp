#include "host/file_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "host/file_paths.h"

namespace host {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t max_bytes) {
  bytes.clear();
  std::FILE* file = std::fopen(ResolvePathIgnoringCase(path).c_str(), "rb");
  if (file == nullptr) return false;
  struct stat info;
  bool ok = fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<uint64_t>(info.st_size) <= max_bytes;
  if (ok) {
    // The size is a first guess: a file that grows while it is read is read
    // to its end. One byte beyond the limit shows that the file holds more.
    const size_t reach = max_bytes == kNoFileSizeLimit ? max_bytes : max_bytes + 1;
    size_t target = std::min<size_t>(static_cast<size_t>(info.st_size) + 1, reach);
    for (;;) {
      const size_t had = bytes.size();
      bytes.resize(target);
      const size_t got = std::fread(bytes.data() + had, 1, target - had, file);
      bytes.resize(had + got);
      if (had + got < target || bytes.size() > max_bytes) break;
      target = std::min(reach, std::max<size_t>(target * 2, 4096));
    }
    ok = std::ferror(file) == 0 && bytes.size() <= max_bytes;
  }
  std::fclose(file);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace host
