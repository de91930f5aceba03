#pragma once
// The game's sound effects, synthesised from the generator's oscillators,
// envelopes, noise and filters. Each is mono 16-bit at 48 kHz, starts and
// ends at silence, and peaks at a quarter of full scale or less, so four
// effects playing at once never clip.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::assets {

// The loudest peak an effect may have, as a fraction of full scale.
constexpr float kLoudestPeak = 0.25f;

constexpr std::array<const char*, 11> kSoundNames = {
    "round_start", "turn", "death", "winner", "all_lost", "pause_on",
    "pause_off", "button_enter", "button_press", "box_open", "remark"};

struct Sound {
  std::string name;
  std::vector<int16_t> samples;
};

// Every effect of kSoundNames, in that order.
std::vector<Sound> MakeSounds();

}  // namespace kelvo::assets
