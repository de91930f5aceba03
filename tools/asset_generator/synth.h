#pragma once
// The generator's sound building blocks: oscillators with pitch glides,
// envelopes, noise and filters, all working on one floating-point buffer of
// mono samples at 48 kHz. Effects are built by adding voices into a buffer.
#include <cstdint>
#include <vector>

namespace kelvo::assets {

constexpr int32_t kSampleRate = 48000;

using Samples = std::vector<float>;

enum class Wave { kSine, kTriangle, kSaw, kSquare };

// A tone: its wave, pitch (gliding exponentially from start_hz to end_hz over
// the tone), an attack and an exponential decay, and a slow vibrato.
struct Tone {
  Wave wave = Wave::kSine;
  float start_hz = 440;
  float end_hz = 440;
  float seconds = 0.1f;
  float attack_s = 0.005f;
  float decay_s = 0.1f;     // time for the level to fall to 1/e after the attack
  float release_s = 0.01f;  // fade to silence at the tone's end
  float gain = 1;
  float vibrato_hz = 0;
  float vibrato_depth = 0;  // as a fraction of the pitch
  // A saw or square loses its brightness this fast: the cutoff of a
  // two-pole low-pass starts at bright_hz and falls to dull_hz.
  float bright_hz = 0;  // 0 for no filter
  float dull_hz = 0;
  float resonance = 0.7f;  // the filter's Q
};

// Adds the tone into out from start_s on, growing out as needed.
void AddTone(Samples& out, float start_s, const Tone& tone);

// A burst of noise: white noise from a fixed seed, through a band of a
// two-pole state-variable filter whose centre glides from start_hz to
// end_hz, shaped by an attack and an exponential decay.
struct NoiseBurst {
  float seconds = 0.1f;
  float attack_s = 0.001f;
  float decay_s = 0.05f;
  float start_hz = 2000;
  float end_hz = 2000;
  float resonance = 0.7f;
  bool low_pass = true;  // low-pass, or band-pass around the centre
  float gain = 1;
  uint32_t seed = 1;
};
void AddNoise(Samples& out, float start_s, const NoiseBurst& burst);

// A feedback echo: each repeat delay_s later and feedback times as loud, dulled
// by a one-pole low-pass at damp_hz; the buffer grows by the tail.
void AddEcho(Samples& out, float delay_s, float feedback, float damp_hz, int32_t repeats);

// Removes a constant offset and the lowest rumble with a one-pole high-pass.
void HighPass(Samples& out, float cutoff_hz);

// Raised-cosine fades over the first and last samples, so the effect starts
// and ends at silence without a click.
void Fade(Samples& out, float in_s, float out_s);

// Scales the samples so the largest magnitude is peak (0..1 of full scale).
void Normalise(Samples& out, float peak);

// 16-bit samples, rounded, limited to the 16-bit range.
std::vector<int16_t> ToPcm16(const Samples& samples);

}  // namespace kelvo::assets
