#include "host/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/file_paths.h"

namespace host {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t max_bytes) {
  bytes.clear();
  // Not blocking: opening a pipe with no writer would otherwise wait for one.
  const int file = open(ResolvePathIgnoringCase(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return false;
  struct stat info;
  bool ok = fstat(file, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= max_bytes;
  if (ok) {
    // The size is a first guess: a file that grows while it is read is read
    // to its end. One byte beyond the limit shows that the file holds more.
    const size_t reach = max_bytes == kNoFileSizeLimit ? max_bytes : max_bytes + 1;
    size_t target = std::min<size_t>(static_cast<size_t>(info.st_size) + 1, reach);
    for (;;) {
      const size_t had = bytes.size();
      bytes.resize(target);
      const ssize_t got = read(file, bytes.data() + had, target - had);
      if (got < 0 && errno == EINTR) {
        bytes.resize(had);
        continue;
      }
      if (got < 0) {
        ok = false;
        break;
      }
      bytes.resize(had + static_cast<size_t>(got));
      if (got == 0 || bytes.size() > max_bytes) break;
      if (bytes.size() == target) target = std::min(reach, std::max<size_t>(target * 2, 4096));
    }
    ok = ok && bytes.size() <= max_bytes;
  }
  close(file);
  if (!ok) bytes.clear();
  return ok;
}

}  // namespace host
