// A program for the process tests: writes down how it was started (its
// arguments, working directory, standard input and open descriptors) into
// the file named by KELVO_PROBE_OUT, written whole and then renamed, so a
// reader never sees half of it. As a stand-in file chooser it then sleeps
// KELVO_PROBE_SLEEP_MS, prints KELVO_PROBE_PRINT repeated
// KELVO_PROBE_REPEAT times and a line end, and exits with KELVO_PROBE_EXIT.
#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

int ActAsChooser() {
  usleep(static_cast<useconds_t>(Setting("KELVO_PROBE_SLEEP_MS", 0)) * 1000);
  if (const char* print = std::getenv("KELVO_PROBE_PRINT")) {
    for (int i = Setting("KELVO_PROBE_REPEAT", 1); i > 0; --i) std::fputs(print, stdout);
    std::fputs("\n", stdout);
  }
  return Setting("KELVO_PROBE_EXIT", 0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = std::getenv("KELVO_PROBE_OUT");
  if (out == nullptr) return ActAsChooser();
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
