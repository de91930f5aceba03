#pragma once
// The audio contract: what a backend defines to play the game's effects.
// host/sdl/ mixes them with SDL_mixer; host/headless/ records each one with
// the clock's time. Only host/sound.cpp calls these. One of the backends'
// four seams (host/README.md).
#include <cstdint>
#include <string>

namespace host::audio_output {

// Opens the output; false, with the reason in error, when there is none.
bool Open(std::string& error);
// Frees the effects and closes the output.
void Close();
// Loads the WAV file at path as effect number index (0..kMaxSounds-1).
bool Load(int32_t index, const std::string& name, const std::string& path, std::string& error);
// Starts effect index on a free channel.
void Play(int32_t index, const std::string& name);
// 0..100 for every channel, those playing included.
void SetVolume(int32_t percent);

}  // namespace host::audio_output
