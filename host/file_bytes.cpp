#include "host/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "host/file_paths.h"

namespace host {
namespace {

bool GrowBuffer(std::vector<uint8_t>& bytes, size_t size) {
  try {
    bytes.resize(size);
  } catch (const std::bad_alloc&) {
    return false;
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

}  // namespace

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
      // A buffer that cannot be had makes the file unreadable, not the process end.
      if (bytes.size() < target && !GrowBuffer(bytes, target)) {
        ok = false;
        break;
      }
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
  if (ok) {
    bytes.resize(have);
  } else {
    std::vector<uint8_t>().swap(bytes);
  }
  return ok;
}

bool FileLargerThan(const std::string& path, size_t max_bytes) {
  struct stat info;
  return stat(ResolvePathIgnoringCase(path).c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         static_cast<uint64_t>(info.st_size) > max_bytes;
}

}  // namespace host
