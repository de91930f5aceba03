/*
 * Keeps the sound settings and the loaded effects' names in one function-local state, and passes
 * everything else to audio_output. OpenSound opens the output, then loads the folder's WAV files
 * in sorted order; each effect's number is its index in names. PlaySound finds a name by linear
 * search and plays that index. Volume and mute are stored even while the output is closed, and
 * ApplyVolume pushes them to the output once it is open.
 */
#include "host/sound.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "host/audio_output.h"

namespace host {
namespace {

namespace fs = std::filesystem;

struct SoundState {
  bool open = false;
  int32_t volume = kDefaultSoundVolume;
  bool muted = false;
  // The loaded effects' names; an effect's number is its place here.
  std::string names[kMaxSounds];
  int32_t count = 0;
};

SoundState& State() {
  static SoundState state;
  return state;
}

void Say(const std::string& line) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, line.c_str());
  std::fflush(stderr);
}

void ApplyVolume() {
  const SoundState& s = State();
  // A volume or mute set while closed is only stored; OpenSound calls this after opening, so the
  // stored value takes effect then.
  if (s.open) audio_output::SetVolume(s.muted ? 0 : s.volume);
}

// The folder's "*.wav" files, sorted by name so every run numbers them alike.
std::vector<fs::path> WavFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With the error_code overload, a missing or unreadable folder ends the loop with no files
  // instead of throwing.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".wav" && entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

bool OpenSound(const std::string& folder) {
  SoundState& s = State();
  // Reopening closes first, so loading starts again from effect number 0.
  if (s.open) CloseSound();
  std::string error;
  if (!audio_output::Open(error)) {
    Say("no sound (" + error + "); the game plays silently");
    return false;
  }
  s.open = true;
  std::string first_failure;
  int32_t failures = 0;
  for (const fs::path& file : WavFiles(folder)) {
    // Files beyond kMaxSounds are neither loaded nor counted as failures.
    if (s.count == kMaxSounds) break;
    const std::string name = file.stem().string();
    if (audio_output::Load(s.count, name, file.string(), error)) {
      s.names[s.count++] = name;
    } else if (failures++ == 0) {
      first_failure = file.string() + ": " + error;
    }
  }
  if (s.count == 0 && failures == 0) {
    Say("no sound: no effects in the folder " + folder);
  } else if (failures > 0) {
    Say("sound: " + std::to_string(failures) + " effects could not be loaded (" + first_failure + ")");
  }
  ApplyVolume();
  return s.count > 0;
}

void CloseSound() {
  SoundState& s = State();
  if (s.open) audio_output::Close();
  s.open = false;
  // Volume and mute survive a close; only ResetSound puts them back to their defaults.
  s.count = 0;
}

void PlaySound(const std::string& name) {
  const SoundState& s = State();
  if (!s.open || s.muted) return;
  for (int32_t i = 0; i < s.count; ++i) {
    if (s.names[i] == name) {
      audio_output::Play(i, name);
      return;
    }
  }
}

void SetSoundVolume(int32_t percent) {
  // For example, 150 becomes 100 and -5 becomes 0.
  State().volume = std::clamp(percent, 0, kMaxSoundVolume);
  ApplyVolume();
}

int32_t SoundVolume() { return State().volume; }

void SetSoundMuted(bool muted) {
  State().muted = muted;
  ApplyVolume();
}

bool SoundMuted() { return State().muted; }

void ToggleSoundMute() { SetSoundMuted(!State().muted); }

void ResetSound() {
  CloseSound();
  State() = SoundState{};
}

}  // namespace host
