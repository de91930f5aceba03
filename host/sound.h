#pragma once
// The game's sound effects: loaded once from a folder of WAV files, asked for
// by name, played by the backend (a mixer for people, a record for tests).
// Volume and mute apply to every effect; a muted program asks the backend for
// nothing.
#include <cstdint>
#include <string>

namespace host {

// Volumes in percent: 0 silent, kMaxSoundVolume full.
constexpr int32_t kDefaultSoundVolume = 70, kMaxSoundVolume = 100;
// More WAV files than this in the folder are left unloaded.
constexpr int32_t kMaxSounds = 32;

// Opens the audio output and loads every "NAME.wav" of folder as the effect
// NAME. Without a working audio output the program goes on silently, with
// one line on standard error saying why. False when no effect can be played.
bool OpenSound(const std::string& folder);
void CloseSound();
// Plays the effect on a channel of its own, beside the ones still playing;
// an unknown name, a muted program or a closed output plays nothing.
void PlaySound(const std::string& name);
// 0 (silent) to kMaxSoundVolume; values outside are taken as the nearer end.
void SetSoundVolume(int32_t percent);
int32_t SoundVolume();
// Muting also silences the effects that are playing.
void SetSoundMuted(bool muted);
bool SoundMuted();
void ToggleSoundMute();
// Back to the start: volume 70, not muted. For tests that start afresh.
void ResetSound();

}  // namespace host
