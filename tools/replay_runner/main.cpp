// kelvo_replay: plays the whole game on the headless backend from a replay
// script, writing the script's screenshots and a log of the message boxes,
// and on request a log of the sound effects and their mix as a WAV file.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "game/kelvo_program.h"
#include "tools/asset_generator/game_files.h"
#include "tools/replay_runner/audio_render.h"
#include "tools/replay_runner/replay_run.h"
#include "tools/replay_runner/replay_script.h"

namespace fs = std::filesystem;

namespace {

// Prints the usage to standard error and returns 2, the same status used for a bad script or
// folder.
int Usage() {
  std::fprintf(stderr,
               "usage: kelvo_replay [--folder GAME_FOLDER] [--boxes LOG_FILE] [--sounds LOG_FILE]\n"
               "                    [--audio WAV_FILE] SCRIPT\n"
               "  Runs the game in a temporary copy of GAME_FOLDER (default: the current\n"
               "  directory), so that folder's options.ini is never changed. Screenshot\n"
               "  paths are taken from the current directory; the boxes go to LOG_FILE,\n"
               "  or to the standard output. --sounds writes the effects played, one a line\n"
               "  (time, name, volume); --audio mixes them into a WAV file from the start.\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = ".";
  std::string box_file;
  std::string sound_file;
  std::string audio_file;
  std::string script_file;
  // The first argument not starting with '-' is the script. A second such argument, an unknown
  // option or an option without its value gives the usage.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--folder" && i + 1 < argc) {
      folder = argv[++i];
    } else if (arg == "--boxes" && i + 1 < argc) {
      box_file = argv[++i];
    } else if (arg == "--sounds" && i + 1 < argc) {
      sound_file = argv[++i];
    } else if (arg == "--audio" && i + 1 < argc) {
      audio_file = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && script_file.empty()) {
      script_file = arg;
    } else {
      return Usage();
    }
  }
  if (script_file.empty()) return Usage();

  replay::Script script;
  std::string error;
  // The script is read before any copying, so a bad script leaves no temporary folder behind.
  if (!replay::ReadScriptFile(script_file, script, error)) {
    std::fprintf(stderr, "kelvo_replay: %s: %s\n", script_file.c_str(), error.c_str());
    return 2;
  }

  std::error_code ec;
  // The starting directory is kept because the run changes into the copy, and output paths are
  // resolved against it.
  const fs::path start = fs::current_path(ec);
  std::string copy_template = (fs::temp_directory_path(ec) / "kelvo_replay_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the string's own buffer, so copy_template becomes the folder's
  // path.
  if (ec || mkdtemp(copy_template.data()) == nullptr) {
    std::fprintf(stderr, "kelvo_replay: cannot make a temporary folder\n");
    return 2;
  }
  const fs::path copy = copy_template;
  // Symbolic links are copied as links, not followed.
  fs::copy(folder, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
  if (ec) {
    std::fprintf(stderr, "kelvo_replay: cannot copy %s: %s\n", folder.c_str(), ec.message().c_str());
    fs::remove_all(copy, ec);
    return 2;
  }
  fs::current_path(copy, ec);
  if (ec) {
    std::fprintf(stderr, "kelvo_replay: cannot enter %s\n", copy.c_str());
    fs::remove_all(copy, ec);
    return 2;
  }

  // The script's screenshot paths are resolved against the starting directory.
  const replay::Outcome outcome = replay::RunScript(script, kelvo::RunKelvo, start.string());
  fs::current_path(start, ec);
  // The process returns to the starting directory before the copy is removed, so the log and WAV
  // paths below resolve against it.
  fs::remove_all(copy, ec);

  const std::string log = replay::BoxLog(outcome.boxes);
  if (box_file.empty()) {
    std::fputs(log.c_str(), stdout);
  } else {
    // Joining with start keeps an absolute path as it is and puts a relative one under the
    // starting directory.
    std::ofstream out(fs::path(start) / box_file, std::ios::binary);
    out << log;
    if (!out) std::fprintf(stderr, "kelvo_replay: cannot write %s\n", box_file.c_str());
  }
  if (!sound_file.empty()) {
    std::ofstream out(fs::path(start) / sound_file, std::ios::binary);
    out << replay::SoundLog(outcome.sounds);
    if (!out) std::fprintf(stderr, "kelvo_replay: cannot write %s\n", sound_file.c_str());
  }
  if (!audio_file.empty()) {
    // Effects are read from the original folder, because the copy is already gone.
    const std::string sounds = (fs::path(folder) / kelvo::assets::kSoundFolder).string();
    if (!replay::RenderAudio(outcome.sounds, sounds, (fs::path(start) / audio_file).string(), error)) {
      std::fprintf(stderr, "kelvo_replay: no audio: %s\n", error.c_str());
    }
  }
  int status = outcome.exit_status;
  for (const auto& shot : outcome.shots) {
    if (!shot.written) {
      std::fprintf(stderr, "kelvo_replay: no screenshot %s at %u ms (the program ended at %u ms)\n", shot.path.c_str(),
                   shot.at, outcome.ended_at);
      // A missing screenshot makes an otherwise successful run return 3; a failure status from the
      // program itself is kept.
      if (status == 0) status = 3;
    }
  }
  // Running out of script is reported but leaves the status unchanged, and so does a failed audio
  // render.
  if (!outcome.ran_out.empty()) {
    std::fprintf(stderr, "kelvo_replay: the script ran out at %u ms: %s\n", outcome.ended_at, outcome.ran_out.c_str());
  }
  return status;
}
