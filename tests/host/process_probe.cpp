// A program for the process tests: writes down how it was started (its
// arguments, working directory, standard input and open descriptors) into
// the file named by KELVO_PROBE_OUT, written whole and then renamed, so a
// reader never sees half of it.
#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const char* out = std::getenv("KELVO_PROBE_OUT");
  if (out == nullptr) return 2;
  std::string report = "argc=" + std::to_string(argc) + "\n";
  for (int i = 0; i < argc; ++i) report += std::string("arg:") + argv[i] + "\n";
  char cwd[PATH_MAX];
  report += std::string("cwd:") + (getcwd(cwd, sizeof cwd) != nullptr ? cwd : "?") + "\n";
  char target[PATH_MAX];
  const ssize_t length = readlink("/proc/self/fd/0", target, sizeof target - 1);
  report += std::string("stdin:") + (length > 0 ? std::string(target, static_cast<size_t>(length)) : "?") + "\n";
  report += "fds:";
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      if (std::atoi(entry->d_name) == dirfd(dir)) continue;
      report += std::string(" ") + entry->d_name;
    }
    closedir(dir);
  }
  report += "\n";
  const std::string partial = std::string(out) + ".part";
  FILE* file = std::fopen(partial.c_str(), "w");
  if (file == nullptr) return 3;
  std::fputs(report.c_str(), file);
  std::fclose(file);
  return std::rename(partial.c_str(), out) == 0 ? 0 : 4;
}
