// The audio functions for people: SDL_mixer mixes the effects, each on a
// channel of its own, into a small device buffer so that an effect is heard
// close to the moment it is asked for.
#include <SDL.h>
#include <SDL_mixer.h>

#include "host/audio_output.h"
#include "host/sound.h"

namespace host::audio_output {
namespace {

constexpr int kRate = 48000;
constexpr int kOutputChannels = 2;
// 512 frames at 48 kHz: 10.7 ms a buffer, so an effect waits at most that
// long for the mixer. SDL's audio thread wakes 94 times a second for it.
constexpr int kBufferFrames = 512;
// Four players turning, a death and a remark at once still find a free channel.
constexpr int kMixChannels = 16;

struct AudioState {
  bool open = false;
  Mix_Chunk* chunks[kMaxSounds] = {};
};

AudioState& State() {
  static AudioState state;
  return state;
}

}  // namespace

bool Open(std::string& error) {
  AudioState& s = State();
  if (s.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  // The device may differ in rate or format; SDL converts to it.
  if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kMixChannels);
  s.open = true;
  return true;
}

void Close() {
  AudioState& s = State();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  for (Mix_Chunk*& chunk : s.chunks) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
    chunk = nullptr;
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool Load(int32_t index, const std::string&, const std::string& path, std::string& error) {
  AudioState& s = State();
  if (!s.open || index < 0 || index >= kMaxSounds) return false;
  if (s.chunks[index] != nullptr) Mix_FreeChunk(s.chunks[index]);
  s.chunks[index] = Mix_LoadWAV(path.c_str());
  if (s.chunks[index] == nullptr) error = Mix_GetError();
  return s.chunks[index] != nullptr;
}

void Play(int32_t index, const std::string&) {
  const AudioState& s = State();
  if (!s.open || index < 0 || index >= kMaxSounds || s.chunks[index] == nullptr) return;
  // With every channel busy the effect is left out: the ones playing are as recent.
  Mix_PlayChannel(-1, s.chunks[index], 0);
}

void SetVolume(int32_t percent) {
  if (State().open) Mix_Volume(-1, (percent * MIX_MAX_VOLUME + 50) / 100);
}

}  // namespace host::audio_output
