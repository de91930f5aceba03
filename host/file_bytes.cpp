#include "host/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "host/file_paths.h"

namespace host {

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t max_bytes) {
  // Not blocking: opening a pipe with no writer would otherwise wait for one.
  const int file = open(ResolvePathIgnoringCase(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    bytes.clear();
    return false;
  }
  struct stat info;
  bool ok = fstat(file, &info) == 0 && S_ISREG(info.st_mode) && static_cast<uint64_t>(info.st_size) <= max_bytes;
  size_t have = 0;
  if (ok) {
    // The size is a first guess: a file that grows while it is read is read
    // to its end. One byte beyond the limit shows that the file holds more.
    // The vector only grows, so a buffer read into again is not cleared first.
    const size_t reach = max_bytes == kNoFileSizeLimit ? max_bytes : max_bytes + 1;
    size_t target = std::min<size_t>(static_cast<size_t>(info.st_size) + 1, reach);
    for (;;) {
      if (bytes.size() < target) bytes.resize(target);
      const ssize_t got = read(file, bytes.data() + have, target - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        ok = false;
        break;
      }
      have += static_cast<size_t>(got);
      if (got == 0 || have > max_bytes) break;
      if (have == target) target = std::min(reach, std::max<size_t>(target * 2, 4096));
    }
    ok = ok && have <= max_bytes;
  }
  close(file);
  bytes.resize(ok ? have : 0);
  return ok;
}

}  // namespace host
