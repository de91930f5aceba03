// Reads arbitrary bytes as "options.ini": whatever the file holds, the game
// must go on with a player count and speed in range and leave a file behind
// that reads back cleanly.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/game_state.h"
#include "game/options_file.h"
#include "host/headless/script.h"
#include "toolkit/platform/window_setup.h"

namespace {

struct Setup {
  int home = -1;  // the starting folder, where libFuzzer writes its findings
  std::string folder;
};

Setup* g_setup = nullptr;

const char* const kFileNames[] = {"options.ini", "options.ini.bad", "options.ini.new"};

void RemoveFolder() {
  for (const char* name : kFileNames) unlink((g_setup->folder + "/" + name).c_str());
  rmdir(g_setup->folder.c_str());
}

Setup& Prepare() {
  static Setup* setup = [] {
    auto* s = new Setup;
    g_setup = s;
    headless::Reset(1024, 768);
    revarovid::platform::OpenMainWindow("KelvoGame", 0, 0, 0);
    // Saves flush to the disk; in memory-backed /dev/shm that costs nothing.
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string folder = std::string(base) + "/kelvo_options_fuzz_XXXXXX";
      if (mkdtemp(folder.data()) != nullptr) {
        s->folder = folder;
        break;
      }
    }
    if (s->folder.empty()) std::abort();
    std::atexit(RemoveFolder);
    s->home = open(".", O_RDONLY | O_DIRECTORY);
    return s;
  }();
  return *setup;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup& s = Prepare();
  if (chdir(s.folder.c_str()) != 0) std::abort();
  for (const char* name : kFileNames) unlink(name);
  FILE* file = std::fopen("options.ini", "wb");
  if (file == nullptr) std::abort();
  if (size > 0) std::fwrite(data, 1, size, file);
  std::fclose(file);

  kelvo::SetDefaults();
  headless::ClearMessageBoxes();
  kelvo::ReadOptionsFile();
  const kelvo::GameState& g = kelvo::Game();
  Check(g.CurrentPlayers >= 1 && g.CurrentPlayers <= kelvo::kMaxPlayers);
  Check(g.PlaySpeed >= 10 && g.PlaySpeed <= 1000);
  Check(headless::MessageBoxes().size() <= 1);

  // Whatever happened, the file now in place is whole and holds memory's values.
  const kelvo::GameState after = g;
  headless::ClearMessageBoxes();
  kelvo::ReadOptionsFile();
  Check(headless::MessageBoxes().empty());
  Check(g.CurrentPlayers == after.CurrentPlayers && g.PlaySpeed == after.PlaySpeed);
  for (int32_t p = 1; p <= kelvo::kMaxPlayers; ++p) {
    Check(g.PlayerNames[p] == after.PlayerNames[p]);
    Check(g.Players[p].direction == after.Players[p].direction);
  }
  for (int32_t k = 1; k <= kelvo::kPlayerKeyCount; ++k) Check(g.PlayerKeys[k] == after.PlayerKeys[k]);

  if (fchdir(s.home) != 0) std::abort();
  return 0;
}
