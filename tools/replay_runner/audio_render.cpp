/*
 * Builds a mix of a run's effects. Each distinct effect file is loaded once and converted to mono
 * 16-bit at kSampleRate, and the mix length comes from the latest end of any effect. Every play is
 * then added into a zeroed buffer with SDL's mixer, and the buffer is written as a WAV. SoundLog
 * gives the same plays as text.
 */
#include "tools/replay_runner/audio_render.h"

#include <SDL.h>

#include <cstdint>
#include <map>

#include "tools/asset_generator/synth.h"
#include "tools/asset_generator/wav_writer.h"

namespace replay {
namespace {

// An effect's samples in the render's format, read once.
bool LoadEffect(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
  SDL_AudioSpec wav_format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &wav_format, &buffer, &length) == nullptr) {
    error = path + ": " + SDL_GetError();
    return false;
  }
  SDL_AudioCVT cvt{};
  // A negative result is an error, 0 means the file already has the target format, and a positive
  // result means conversion is needed.
  const int built = SDL_BuildAudioCVT(&cvt, wav_format.format, wav_format.channels, wav_format.freq, AUDIO_S16SYS, 1,
                                      kelvo::assets::kSampleRate);
  if (built < 0) {
    error = path + ": " + SDL_GetError();
    SDL_FreeWAV(buffer);
    return false;
  }
  // SDL converts in place, so the buffer needs room for len_mult times the input.
  std::vector<Uint8> converted(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::copy(buffer, buffer + length, converted.begin());
  SDL_FreeWAV(buffer);
  cvt.buf = converted.data();
  cvt.len = static_cast<int>(length);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = path + ": " + SDL_GetError();
    return false;
  }
  const size_t bytes = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
  // The division drops any odd trailing byte.
  samples.resize(bytes / sizeof(int16_t));
  SDL_memcpy(samples.data(), converted.data(), samples.size() * sizeof(int16_t));
  return true;
}

}  // namespace

bool RenderAudio(const std::vector<headless::PlayedSound>& sounds, const std::string& sound_folder,
                 const std::string& wav_path, std::string& error) {
  std::map<std::string, std::vector<int16_t>> effects;
  size_t length = 0;
  // First pass: load any effects not yet cached and find the mix length. Any unreadable effect
  // ends the render before anything is written.
  for (const auto& sound : sounds) {
    auto found = effects.find(sound.name);
    if (found == effects.end()) {
      std::vector<int16_t> samples;
      if (!LoadEffect(sound_folder + "/" + sound.name + ".wav", samples, error)) return false;
      found = effects.emplace(sound.name, std::move(samples)).first;
    }
    // Converts milliseconds to samples; for example, 1500 ms gives 72,000.
    const size_t start = static_cast<size_t>(sound.at) * kelvo::assets::kSampleRate / 1000;
    length = std::max(length, start + found->second.size());
  }
  std::vector<int16_t> mix(length, 0);
  for (const auto& sound : sounds) {
    const std::vector<int16_t>& samples = effects[sound.name];
    const size_t start = static_cast<size_t>(sound.at) * kelvo::assets::kSampleRate / 1000;
    // The mixer's own scale, as the program sets its channels.
    const int volume = (sound.volume * SDL_MIX_MAXVOLUME + 50) / 100;
    // Adds with clamping at the 16-bit limits. The first pass made mix long enough for every play.
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(mix.data() + start), reinterpret_cast<const Uint8*>(samples.data()),
                       AUDIO_S16SYS, static_cast<Uint32>(samples.size() * sizeof(int16_t)), volume);
  }
  if (!kelvo::assets::WriteWavFile(wav_path, mix, kelvo::assets::kSampleRate)) {
    error = "cannot write " + wav_path;
    return false;
  }
  return true;
}

std::string SoundLog(const std::vector<headless::PlayedSound>& sounds) {
  std::string log;
  for (const auto& sound : sounds) {
    log += std::to_string(sound.at) + "\t" + sound.name + "\t" + std::to_string(sound.volume) + "\n";
  }
  return log;
}

}  // namespace replay
