#include "tools/asset_generator/sounds.h"

#include "tools/asset_generator/synth.h"

namespace kelvo::assets {
namespace {

// Equal-tempered pitches in Hz.
constexpr float kE4 = 329.63f, kF4 = 349.23f, kFSharp4 = 369.99f, kG4 = 392.0f, kC5 = 523.25f, kE5 = 659.26f,
                kG5 = 783.99f, kD6 = 1174.66f, kC6 = 1046.5f, kA5 = 880.0f;

// Closes an effect: no offset, no click at either end, the peak it is meant to have.
std::vector<int16_t> Finish(Samples& samples, float peak, float fade_in_s, float fade_out_s) {
  HighPass(samples, 25.0f);
  Fade(samples, fade_in_s, fade_out_s);
  Normalise(samples, peak);
  return ToPcm16(samples);
}

// A brass-like note: two slightly detuned saws whose brightness closes after the attack.
void AddBrass(Samples& out, float at_s, float hz, float seconds, float gain, float vibrato) {
  for (const float detune : {0.997f, 1.003f}) {
    AddTone(out, at_s,
            {.wave = Wave::kSaw, .start_hz = hz * detune, .end_hz = hz * detune, .seconds = seconds,
             .attack_s = 0.018f, .decay_s = seconds * 0.9f, .release_s = 0.04f, .gain = gain, .vibrato_hz = 5.5f,
             .vibrato_depth = vibrato, .bright_hz = 4200, .dull_hz = 1300, .resonance = 0.9f});
  }
}

// A small bell: a sine with a quieter partial above it.
void AddBell(Samples& out, float at_s, float hz, float seconds, float decay_s) {
  AddTone(out, at_s, {.start_hz = hz, .end_hz = hz, .seconds = seconds, .attack_s = 0.003f, .decay_s = decay_s});
  AddTone(out, at_s,
          {.start_hz = hz * 2.76f, .end_hz = hz * 2.76f, .seconds = seconds, .attack_s = 0.003f,
           .decay_s = decay_s * 0.5f, .gain = 0.25f});
}

// Two "ready" blips and a bright "go" chord with a soft rising swish under them.
std::vector<int16_t> RoundStart() {
  Samples s;
  AddNoise(s, 0.0f,
           {.seconds = 0.3f, .attack_s = 0.25f, .decay_s = 1.0f, .start_hz = 600, .end_hz = 3500,
            .resonance = 1.5f, .low_pass = false, .gain = 0.35f, .seed = 7});
  for (const float at : {0.0f, 0.14f}) {
    AddTone(s, at,
            {.wave = Wave::kSquare, .start_hz = kG5, .end_hz = kG5, .seconds = 0.085f, .attack_s = 0.004f,
             .decay_s = 0.05f, .gain = 0.5f, .bright_hz = 5000, .dull_hz = 1800});
  }
  for (const float hz : {kG5, kC6}) {
    AddTone(s, 0.28f,
            {.wave = Wave::kTriangle, .start_hz = hz, .end_hz = hz, .seconds = 0.27f, .attack_s = 0.005f,
             .decay_s = 0.14f, .release_s = 0.05f, .gain = 0.7f, .vibrato_hz = 6, .vibrato_depth = 0.004f});
  }
  AddEcho(s, 0.09f, 0.22f, 3000, 2);
  return Finish(s, 0.2f, 0.003f, 0.04f);
}

// A soft, short tick that falls in pitch: quiet, since four players turn often.
std::vector<int16_t> Turn() {
  Samples s;
  AddTone(s, 0.0f, {.start_hz = 1500, .end_hz = 950, .seconds = 0.045f, .attack_s = 0.002f, .decay_s = 0.011f});
  AddNoise(s, 0.0f,
           {.seconds = 0.02f, .decay_s = 0.004f, .start_hz = 3200, .end_hz = 3200, .resonance = 2, .low_pass = false,
            .gain = 0.5f, .seed = 3});
  return Finish(s, 0.07f, 0.001f, 0.006f);
}

// A crash: a burst of noise closing from bright to dull, a low thump, crackles
// and a falling zap.
std::vector<int16_t> Death() {
  Samples s;
  AddNoise(s, 0.0f,
           {.seconds = 0.6f, .attack_s = 0.002f, .decay_s = 0.16f, .start_hz = 7000, .end_hz = 250,
            .resonance = 0.8f, .seed = 11});
  AddTone(s, 0.0f,
          {.start_hz = 150, .end_hz = 40, .seconds = 0.35f, .attack_s = 0.002f, .decay_s = 0.1f, .gain = 1.1f});
  const float crackles[][2] = {{0.03f, 0.55f}, {0.075f, 0.4f}, {0.13f, 0.3f}, {0.21f, 0.18f}, {0.3f, 0.1f}};
  uint32_t seed = 20;
  for (const auto& c : crackles) {
    const float centre = 2800 + 300.0f * static_cast<float>(seed % 4);
    AddNoise(s, c[0],
             {.seconds = 0.04f, .decay_s = 0.008f, .start_hz = centre, .end_hz = centre, .resonance = 1.2f,
              .low_pass = false, .gain = c[1], .seed = seed++});
  }
  AddTone(s, 0.0f,
          {.wave = Wave::kSquare, .start_hz = 900, .end_hz = 110, .seconds = 0.32f, .attack_s = 0.003f,
           .decay_s = 0.12f, .gain = 0.25f, .bright_hz = 3000, .dull_hz = 400});
  return Finish(s, kLoudestPeak, 0.001f, 0.05f);
}

// A short brass fanfare: a rising arpeggio to a held chord with vibrato.
std::vector<int16_t> Winner() {
  Samples s;
  const float steps[] = {kG4, kC5, kE5};
  for (int i = 0; i < 3; ++i) AddBrass(s, 0.12f * static_cast<float>(i), steps[i], 0.11f, 0.8f, 0);
  AddBrass(s, 0.36f, kG5, 0.5f, 0.8f, 0.006f);
  AddBrass(s, 0.36f, kE5, 0.5f, 0.45f, 0.006f);
  AddBrass(s, 0.36f, kC5, 0.5f, 0.45f, 0.006f);
  AddEcho(s, 0.11f, 0.18f, 2500, 1);
  return Finish(s, kLoudestPeak, 0.003f, 0.06f);
}

// Everybody lost: a muted trombone falling by half steps, the last note wavering.
std::vector<int16_t> AllLost() {
  Samples s;
  const float steps[] = {kG4, kFSharp4, kF4};
  for (int i = 0; i < 3; ++i) {
    AddTone(s, 0.2f * static_cast<float>(i),
            {.wave = Wave::kSaw, .start_hz = steps[i], .end_hz = steps[i], .seconds = 0.18f, .attack_s = 0.02f,
             .decay_s = 0.3f, .release_s = 0.03f, .bright_hz = 1800, .dull_hz = 700, .resonance = 2});
  }
  AddTone(s, 0.6f,
          {.wave = Wave::kSaw, .start_hz = kE4, .end_hz = kE4 * 0.97f, .seconds = 0.45f, .attack_s = 0.02f,
           .decay_s = 0.5f, .release_s = 0.12f, .vibrato_hz = 6, .vibrato_depth = 0.018f, .bright_hz = 1900,
           .dull_hz = 450, .resonance = 2.5f});
  return Finish(s, 0.22f, 0.003f, 0.08f);
}

// Two bells, falling when the game pauses and rising when it goes on.
std::vector<int16_t> Pause(bool on) {
  Samples s;
  AddBell(s, 0.0f, on ? kA5 : kE5, 0.12f, 0.05f);
  AddBell(s, 0.075f, on ? kE5 : kA5, 0.13f, 0.06f);
  return Finish(s, 0.14f, 0.002f, 0.02f);
}

// The pointer comes to a button: a faint high tick.
std::vector<int16_t> ButtonEnter() {
  Samples s;
  AddTone(s, 0.0f, {.start_hz = 2500, .end_hz = 2000, .seconds = 0.03f, .attack_s = 0.001f, .decay_s = 0.006f});
  AddNoise(s, 0.0f,
           {.seconds = 0.012f, .decay_s = 0.002f, .start_hz = 5000, .end_hz = 5000, .low_pass = false, .gain = 0.4f,
            .seed = 5});
  return Finish(s, 0.06f, 0.0005f, 0.005f);
}

// A button pressed: a click and a short low knock.
std::vector<int16_t> ButtonPress() {
  Samples s;
  AddNoise(s, 0.0f,
           {.seconds = 0.02f, .decay_s = 0.004f, .start_hz = 2500, .end_hz = 2500, .resonance = 1.5f,
            .low_pass = false, .gain = 0.6f, .seed = 9});
  AddTone(s, 0.0f, {.start_hz = 520, .end_hz = 260, .seconds = 0.09f, .attack_s = 0.001f, .decay_s = 0.025f});
  return Finish(s, 0.14f, 0.0005f, 0.01f);
}

// A box comes up: two rising triangle notes with a short echo.
std::vector<int16_t> BoxOpen() {
  Samples s;
  const float notes[][2] = {{0.0f, kG5}, {0.07f, kD6}};
  for (const auto& n : notes) {
    AddTone(s, n[0],
            {.wave = Wave::kTriangle, .start_hz = n[1], .end_hz = n[1], .seconds = 0.16f, .attack_s = 0.004f,
             .decay_s = 0.06f});
  }
  AddEcho(s, 0.07f, 0.25f, 2500, 1);
  return Finish(s, 0.14f, 0.002f, 0.02f);
}

// A new remark: three quick gliding blips, like a voice chattering.
std::vector<int16_t> Remark() {
  Samples s;
  const float blips[][3] = {{0.0f, 900, 1300}, {0.07f, 1300, 1000}, {0.14f, 1100, 1500}};
  for (const auto& b : blips) {
    AddTone(s, b[0],
            {.wave = Wave::kTriangle, .start_hz = b[1], .end_hz = b[2], .seconds = 0.065f, .attack_s = 0.004f,
             .decay_s = 0.035f, .bright_hz = 4000, .dull_hz = 2000});
  }
  return Finish(s, 0.12f, 0.002f, 0.015f);
}

}  // namespace

std::vector<Sound> MakeSounds() {
  return {{"round_start", RoundStart()}, {"turn", Turn()},          {"death", Death()},
          {"winner", Winner()},          {"all_lost", AllLost()},   {"pause_on", Pause(true)},
          {"pause_off", Pause(false)},   {"button_enter", ButtonEnter()}, {"button_press", ButtonPress()},
          {"box_open", BoxOpen()},       {"remark", Remark()}};
}

}  // namespace kelvo::assets
