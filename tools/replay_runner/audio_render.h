#pragma once
// A run's effects mixed into one WAV file, as the mixer of the real program
// would have played them: each effect from its own time, at the volume it was
// played with, added with the same clamping.
#include <string>
#include <vector>

#include "host/headless/script.h"

namespace replay {

// Mixes sounds (times in ms from the program's start) from the folder's
// "NAME.wav" files into a mono 16-bit 48 kHz WAV at wav_path, from the
// program's start to the end of the last effect. False with the reason in
// error when an effect cannot be read or the file cannot be written.
bool RenderAudio(const std::vector<headless::PlayedSound>& sounds, const std::string& sound_folder,
                 const std::string& wav_path, std::string& error);

// The effects as text, one line each: the time in ms from the start, the
// name and the volume, separated by tabs.
std::string SoundLog(const std::vector<headless::PlayedSound>& sounds);

}  // namespace replay
