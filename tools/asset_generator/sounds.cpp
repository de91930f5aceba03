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
    Tone t;
    t.wave = Wave::kSaw;
    t.start_hz = t.end_hz = hz * detune;
    t.seconds = seconds;
    t.attack_s = 0.018f;
    t.decay_s = seconds * 0.9f;
    t.release_s = 0.04f;
    t.gain = gain;
    t.bright_hz = 4200;
    t.dull_hz = 1300;
    t.resonance = 0.9f;
    t.vibrato_hz = 5.5f;
    t.vibrato_depth = vibrato;
    AddTone(out, at_s, t);
  }
}

// A small bell: a sine with a quieter partial above it.
void AddBell(Samples& out, float at_s, float hz, float seconds, float decay_s) {
  Tone t;
  t.start_hz = t.end_hz = hz;
  t.seconds = seconds;
  t.attack_s = 0.003f;
  t.decay_s = decay_s;
  AddTone(out, at_s, t);
  t.start_hz = t.end_hz = hz * 2.76f;
  t.gain = 0.25f;
  t.decay_s = decay_s * 0.5f;
  AddTone(out, at_s, t);
}

// Two "ready" blips and a bright "go" chord with a soft rising swish under them.
std::vector<int16_t> RoundStart() {
  Samples s;
  NoiseBurst swish;
  swish.seconds = 0.3f;
  swish.attack_s = 0.25f;
  swish.decay_s = 1.0f;
  swish.start_hz = 600;
  swish.end_hz = 3500;
  swish.low_pass = false;
  swish.resonance = 1.5f;
  swish.gain = 0.35f;
  swish.seed = 7;
  AddNoise(s, 0.0f, swish);
  for (const float at : {0.0f, 0.14f}) {
    Tone blip;
    blip.wave = Wave::kSquare;
    blip.start_hz = blip.end_hz = kG5;
    blip.seconds = 0.085f;
    blip.attack_s = 0.004f;
    blip.decay_s = 0.05f;
    blip.gain = 0.5f;
    blip.bright_hz = 5000;
    blip.dull_hz = 1800;
    AddTone(s, at, blip);
  }
  for (const float hz : {kG5, kC6}) {
    Tone go;
    go.wave = Wave::kTriangle;
    go.start_hz = go.end_hz = hz;
    go.seconds = 0.27f;
    go.attack_s = 0.005f;
    go.decay_s = 0.14f;
    go.release_s = 0.05f;
    go.gain = 0.7f;
    go.vibrato_hz = 6;
    go.vibrato_depth = 0.004f;
    AddTone(s, 0.28f, go);
  }
  AddEcho(s, 0.09f, 0.22f, 3000, 2);
  return Finish(s, 0.2f, 0.003f, 0.04f);
}

// A soft, short tick that falls in pitch: quiet, since four players turn often.
std::vector<int16_t> Turn() {
  Samples s;
  Tone tick;
  tick.start_hz = 1500;
  tick.end_hz = 950;
  tick.seconds = 0.045f;
  tick.attack_s = 0.002f;
  tick.decay_s = 0.011f;
  AddTone(s, 0.0f, tick);
  NoiseBurst grain;
  grain.seconds = 0.02f;
  grain.decay_s = 0.004f;
  grain.start_hz = grain.end_hz = 3200;
  grain.low_pass = false;
  grain.resonance = 2;
  grain.gain = 0.5f;
  grain.seed = 3;
  AddNoise(s, 0.0f, grain);
  return Finish(s, 0.07f, 0.001f, 0.006f);
}

// A crash: a burst of noise closing from bright to dull, a low thump, crackles
// and a falling zap.
std::vector<int16_t> Death() {
  Samples s;
  NoiseBurst crash;
  crash.seconds = 0.6f;
  crash.attack_s = 0.002f;
  crash.decay_s = 0.16f;
  crash.start_hz = 7000;
  crash.end_hz = 250;
  crash.resonance = 0.8f;
  crash.seed = 11;
  AddNoise(s, 0.0f, crash);
  Tone thump;
  thump.start_hz = 150;
  thump.end_hz = 40;
  thump.seconds = 0.35f;
  thump.attack_s = 0.002f;
  thump.decay_s = 0.1f;
  thump.gain = 1.1f;
  AddTone(s, 0.0f, thump);
  const float crackles[][2] = {{0.03f, 0.55f}, {0.075f, 0.4f}, {0.13f, 0.3f}, {0.21f, 0.18f}, {0.3f, 0.1f}};
  uint32_t seed = 20;
  for (const auto& c : crackles) {
    NoiseBurst crackle;
    crackle.seconds = 0.04f;
    crackle.decay_s = 0.008f;
    crackle.start_hz = crackle.end_hz = 2800 + 300.0f * static_cast<float>(seed % 4);
    crackle.low_pass = false;
    crackle.resonance = 1.2f;
    crackle.gain = c[1];
    crackle.seed = seed++;
    AddNoise(s, c[0], crackle);
  }
  Tone zap;
  zap.wave = Wave::kSquare;
  zap.start_hz = 900;
  zap.end_hz = 110;
  zap.seconds = 0.32f;
  zap.attack_s = 0.003f;
  zap.decay_s = 0.12f;
  zap.gain = 0.25f;
  zap.bright_hz = 3000;
  zap.dull_hz = 400;
  AddTone(s, 0.0f, zap);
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
    Tone t;
    t.wave = Wave::kSaw;
    t.start_hz = t.end_hz = steps[i];
    t.seconds = 0.18f;
    t.attack_s = 0.02f;
    t.decay_s = 0.3f;
    t.release_s = 0.03f;
    t.bright_hz = 1800;
    t.dull_hz = 700;
    t.resonance = 2;
    AddTone(s, 0.2f * static_cast<float>(i), t);
  }
  Tone last;
  last.wave = Wave::kSaw;
  last.start_hz = kE4;
  last.end_hz = kE4 * 0.97f;
  last.seconds = 0.45f;
  last.attack_s = 0.02f;
  last.decay_s = 0.5f;
  last.release_s = 0.12f;
  last.bright_hz = 1900;
  last.dull_hz = 450;
  last.resonance = 2.5f;
  last.vibrato_hz = 6;
  last.vibrato_depth = 0.018f;
  AddTone(s, 0.6f, last);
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
  Tone tick;
  tick.start_hz = 2500;
  tick.end_hz = 2000;
  tick.seconds = 0.03f;
  tick.attack_s = 0.001f;
  tick.decay_s = 0.006f;
  AddTone(s, 0.0f, tick);
  NoiseBurst air;
  air.seconds = 0.012f;
  air.decay_s = 0.002f;
  air.start_hz = air.end_hz = 5000;
  air.low_pass = false;
  air.gain = 0.4f;
  air.seed = 5;
  AddNoise(s, 0.0f, air);
  return Finish(s, 0.06f, 0.0005f, 0.005f);
}

// A button pressed: a click and a short low knock.
std::vector<int16_t> ButtonPress() {
  Samples s;
  NoiseBurst click;
  click.seconds = 0.02f;
  click.decay_s = 0.004f;
  click.start_hz = click.end_hz = 2500;
  click.low_pass = false;
  click.resonance = 1.5f;
  click.gain = 0.6f;
  click.seed = 9;
  AddNoise(s, 0.0f, click);
  Tone knock;
  knock.start_hz = 520;
  knock.end_hz = 260;
  knock.seconds = 0.09f;
  knock.attack_s = 0.001f;
  knock.decay_s = 0.025f;
  AddTone(s, 0.0f, knock);
  return Finish(s, 0.14f, 0.0005f, 0.01f);
}

// A box comes up: two rising triangle notes with a short echo.
std::vector<int16_t> BoxOpen() {
  Samples s;
  const float notes[][2] = {{0.0f, kG5}, {0.07f, kD6}};
  for (const auto& n : notes) {
    Tone t;
    t.wave = Wave::kTriangle;
    t.start_hz = t.end_hz = n[1];
    t.seconds = 0.16f;
    t.attack_s = 0.004f;
    t.decay_s = 0.06f;
    AddTone(s, n[0], t);
  }
  AddEcho(s, 0.07f, 0.25f, 2500, 1);
  return Finish(s, 0.14f, 0.002f, 0.02f);
}

// A new remark: three quick gliding blips, like a voice chattering.
std::vector<int16_t> Remark() {
  Samples s;
  const float blips[][3] = {{0.0f, 900, 1300}, {0.07f, 1300, 1000}, {0.14f, 1100, 1500}};
  for (const auto& b : blips) {
    Tone t;
    t.wave = Wave::kTriangle;
    t.start_hz = b[1];
    t.end_hz = b[2];
    t.seconds = 0.065f;
    t.attack_s = 0.004f;
    t.decay_s = 0.035f;
    t.bright_hz = 4000;
    t.dull_hz = 2000;
    AddTone(s, b[0], t);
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
