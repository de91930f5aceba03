#include "host/file_replace.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace host {
namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

bool FileMayBeWritten(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return errno == ENOENT;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  if (path.empty() || !FileMayBeWritten(path)) return false;
  struct stat old_file;
  const bool replacing = stat(path.c_str(), &old_file) == 0;
  const std::string temporary = path + ".new";
  // A leftover of an earlier save goes first, and the new file is made
  // afresh: a link left in its place must not lead the save into another file.
  if (unlink(temporary.c_str()) != 0 && errno != ENOENT) return false;
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, bytes);
  if (replacing) {
    // Owner first, since a change of owner may clear mode bits. Only a
    // privileged process may give the file to another owner: being refused
    // that is no failure, the new file is then simply ours.
    struct stat new_file;
    ok = ok && fstat(fd, &new_file) == 0;
    if (ok && (new_file.st_uid != old_file.st_uid || new_file.st_gid != old_file.st_gid)) {
      ok = fchown(fd, old_file.st_uid, old_file.st_gid) == 0 || errno == EPERM;
    }
    ok = ok && fchmod(fd, old_file.st_mode & 07777) == 0;
  }
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (!ok || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return false;
  }
  // The rename itself must reach the disk before the caller counts on it.
  int dir = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace host
