#pragma once
// The benchmarks that run the whole program work in a copy of the game folder.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace bench_support {

// Copies the built game folder to a temporary folder and enters it, once for
// the whole benchmark program; false when there is no game folder.
inline bool EnterGameFolderCopy() {
  namespace fs = std::filesystem;
  static bool entered = false;
  if (entered) return true;
  std::string folder = (fs::temp_directory_path() / "kelvo_bench_XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return false;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(KELVO_BINARY_DIR) / "game-folder", ec)) {
    if (entry.path().filename() == "kelvo") continue;
    fs::copy(entry.path(), fs::path(folder) / entry.path().filename(), fs::copy_options::recursive, ec);
  }
  fs::current_path(folder, ec);
  entered = !ec && fs::exists("snake3.jpg");
  return entered;
}

}  // namespace bench_support
