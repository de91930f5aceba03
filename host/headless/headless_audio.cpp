// The audio functions without a sound device: every effect asked for is
// recorded with the virtual clock's time and the volume, and nothing is heard.
#include "host/audio_output.h"
#include "host/headless/headless_state.h"

namespace host::audio_output {

using headless::State;

bool Open(std::string& error) {
  if (State().no_audio) {
    error = "no audio device";
    return false;
  }
  State().audio_open = true;
  return true;
}

void Close() { State().audio_open = false; }

// The files are the replay runner's to read when it renders a run's audio.
bool Load(int32_t, const std::string&, const std::string&, std::string&) { return true; }

void Play(int32_t, const std::string& name) {
  auto& s = State();
  if (!s.audio_open) return;
  headless::FollowRealClock();
  s.sounds.push_back({name, static_cast<uint32_t>(s.now), s.audio_volume});
}

void SetVolume(int32_t percent) { State().audio_volume = percent; }

}  // namespace host::audio_output
