/*
 * Renders the generator's voices into one float buffer at kSampleRate. AddTone and AddNoise each
 * add a voice from a start time and grow the buffer with zeros as needed, so overlapping voices
 * sum. The whole-buffer passes (AddEcho, HighPass, Fade, Normalise) then reshape the mix, and
 * ToPcm16 turns it into 16-bit samples last. Each voice starts its own oscillator phase and filter
 * state, so nothing carries over between calls.
 */
#include "tools/asset_generator/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvo::assets {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2 * kPi;

// Rounds a time to the nearest sample index and treats negative times as 0; for example, 0.1 s
// gives 4800.5, which truncates to 4800.
size_t SampleAt(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kSampleRate + 0.5f); }

// Only grows the buffer: one that is already longer keeps its length and contents.
void GrowTo(Samples& out, size_t size) {
  if (out.size() < size) out.resize(size, 0.0f);
}

// A jump of the naive saw or square smoothed over the samples around it
// (polynomial band-limited step), so high notes do not alias into whistles.
float BlepCorrection(float phase, float step) {
  // Just after the wrap (phase below one step), t runs from 0 to 1 and the correction -(1-t)^2
  // goes from -1 to 0.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  // Just before the wrap, t runs from -1 to 0 and the correction (t+1)^2 goes from 0 to 1. A saw
  // therefore reads 0 on both sides of its jump: at phase 0, naive -1 minus correction -1 gives 0.
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// phase is the position in one period, in [0,1). step is the phase advance per sample, and it sets
// how wide the smoothed region around each jump is.
float WaveSample(Wave wave, float phase, float step) {
  switch (wave) {
    case Wave::kSine: return std::sin(kTwoPi * phase);
    case Wave::kTriangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
    case Wave::kSaw: return 2.0f * phase - 1.0f - BlepCorrection(phase, step);
    case Wave::kSquare: {
      const float naive = phase < 0.5f ? 1.0f : -1.0f;
      // The square's falling edge at phase 0.5 is handled by measuring phase from that edge and
      // subtracting its correction, because that edge jumps the other way.
      const float shifted = std::fmod(phase + 0.5f, 1.0f);
      return naive + BlepCorrection(phase, step) - BlepCorrection(shifted, step);
    }
  }
  return 0.0f;
}

// A two-pole state-variable filter (the trapezoidal form, stable at any cutoff).
struct StateVariable {
  float low = 0, band = 0;
  // Returns the low-pass output; band holds the band-pass one.
  float Step(float input, float cutoff_hz, float q) {
    // g is the prewarped cutoff. Capping the cutoff at 0.45 of the sample rate (21,600 Hz) keeps
    // tan away from its pole at half the rate.
    const float g = std::tan(kPi * std::min(cutoff_hz, 0.45f * kSampleRate) / kSampleRate);
    // k is the damping, 1/Q. Q is floored at 0.1, so k is at most 10.
    const float k = 1.0f / std::max(q, 0.1f);
    const float high = (input - (k + g) * band - low) / (1.0f + g * (g + k));
    const float new_band = g * high + band;
    const float new_low = g * new_band + low;
    // Each integrator's state moves by twice the increment that produced this sample's output,
    // which is the trapezoidal update.
    band = new_band + g * high;
    low = new_low + g * new_band;
    return new_low;
  }
};

// Glides exponentially: from 200 Hz to 800 Hz at t = 0.5 gives 400 Hz, so equal steps of t give
// equal pitch ratios.
float Glide(float from, float to, float t) { return from * std::pow(to / from, t); }

// Attack, exponential decay and the closing release, at time t of a sound of length seconds.
float Envelope(float t, float seconds, float attack_s, float decay_s, float release_s) {
  // Rises linearly over attack_s, then decays from 1. For example, with attack 0.01 s and decay
  // 0.1 s, the level at t = 0.11 s is e^-1, about 0.37. decay_s is floored at 0.1 ms, so a zero
  // decay drops to silence without dividing by zero.
  float level = t < attack_s ? t / attack_s : std::exp(-(t - attack_s) / std::max(decay_s, 1e-4f));
  const float left = seconds - t;
  // Over the final release_s seconds the level is also ramped linearly to 0, so the voice ends
  // silent whatever the decay has reached.
  if (left < release_s) level *= std::max(left, 0.0f) / release_s;
  return level;
}

}  // namespace

void AddTone(Samples& out, float start_s, const Tone& tone) {
  // The start and the length are each rounded to whole samples separately.
  const size_t first = SampleAt(start_s);
  const size_t count = SampleAt(tone.seconds);
  GrowTo(out, first + count);
  float phase = 0, vibrato_phase = 0;
  StateVariable filter;
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // along runs from 0 to 1 over the tone and drives both the pitch glide and the filter's cutoff
    // glide.
    const float along = tone.seconds > 0 ? t / tone.seconds : 0;
    float hz = Glide(tone.start_hz, tone.end_hz, along);
    // Vibrato multiplies the glided pitch; for example, depth 0.02 swings 440 Hz between about 431
    // Hz and 449 Hz.
    hz *= 1.0f + tone.vibrato_depth * std::sin(kTwoPi * vibrato_phase);
    // The step is recomputed every sample, so the width of the smoothed jump follows the gliding
    // pitch.
    const float step = hz / kSampleRate;
    float sample = WaveSample(tone.wave, phase, step);
    // The filter runs only when bright_hz is positive, and its cutoff glides exponentially from
    // bright_hz to dull_hz over the tone.
    if (tone.bright_hz > 0) sample = filter.Step(sample, Glide(tone.bright_hz, tone.dull_hz, along), tone.resonance);
    out[first + i] += tone.gain * Envelope(t, tone.seconds, tone.attack_s, tone.decay_s, tone.release_s) * sample;
    phase += step;
    // Wrapping keeps the phase in [0,1), which WaveSample and its step correction assume.
    phase -= std::floor(phase);
    vibrato_phase += tone.vibrato_hz / kSampleRate;
  }
}

void AddNoise(Samples& out, float start_s, const NoiseBurst& burst) {
  const size_t first = SampleAt(start_s);
  const size_t count = SampleAt(burst.seconds);
  GrowTo(out, first + count);
  // The seed fixes the starting state, so bursts with equal seeds sound identical; seed 0 starts
  // from state 1.
  uint32_t state = burst.seed * 2654435761u + 1u;
  StateVariable filter;
  for (size_t i = 0; i < count; ++i) {
    // A 32-bit linear congruential step; the unsigned arithmetic wraps modulo 2^32.
    state = state * 1664525u + 1013904223u;
    // The top 24 bits, divided by 2^23 and shifted down by 1, give white noise in [-1, 1).
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    const float t = static_cast<float>(i) / kSampleRate;
    const float centre = Glide(burst.start_hz, burst.end_hz, burst.seconds > 0 ? t / burst.seconds : 0);
    const float low = filter.Step(white, centre, burst.resonance);
    // A single filter step gives both outputs; the band-pass reads the band state that this step
    // just updated.
    const float shaped = burst.low_pass ? low : filter.band;
    // A fixed 5 ms release closes every burst.
    out[first + i] += burst.gain * Envelope(t, burst.seconds, burst.attack_s, burst.decay_s, 0.005f) * shaped;
  }
}

void AddEcho(Samples& out, float delay_s, float feedback, float damp_hz, int32_t repeats) {
  // The delay is at least one sample, because a zero delay would feed each sample back into
  // itself.
  const size_t delay = std::max<size_t>(SampleAt(delay_s), 1);
  const size_t dry = out.size();
  // The tail is repeats delays' worth of zeros; for example, 0.25 s with 3 repeats adds 3 x 12,000
  // samples. Negative repeats add nothing.
  GrowTo(out, dry + delay * static_cast<size_t>(std::max(repeats, 0)));
  // One-pole low-pass coefficient: a higher damp_hz gives a smaller a, so the echoes stay
  // brighter.
  const float a = std::exp(-kTwoPi * damp_hz / kSampleRate);
  float damped = 0;
  // Each sample past the delay hears the damped sample one delay before it,
  // which itself holds the echoes before that.
  for (size_t i = delay; i < out.size(); ++i) {
    // damped is one running filter across the whole buffer, so each later echo passes through it
    // again and grows duller as well as quieter by feedback.
    damped = (1.0f - a) * out[i - delay] + a * damped;
    out[i] += feedback * damped;
  }
}

void HighPass(Samples& out, float cutoff_hz) {
  // Uses the same coefficient form as AddEcho's damping. Each output is a times the previous
  // output plus the input's change, so a constant input decays toward 0 by a factor of a per
  // sample.
  const float a = std::exp(-kTwoPi * cutoff_hz / kSampleRate);
  float previous_in = 0, previous_out = 0;
  for (float& sample : out) {
    const float filtered = a * (previous_out + sample - previous_in);
    previous_in = sample;
    previous_out = filtered;
    sample = filtered;
  }
}

void Fade(Samples& out, float in_s, float out_s) {
  // Each fade is capped at the buffer's length; on a short buffer the two fades overlap and both
  // apply.
  const size_t in_count = std::min(SampleAt(in_s), out.size());
  const size_t out_count = std::min(SampleAt(out_s), out.size());
  for (size_t i = 0; i < in_count; ++i) {
    // The fade-in is exactly 0 on the first sample and approaches 1 without reaching it.
    out[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / static_cast<float>(in_count));
  }
  for (size_t i = 0; i < out_count; ++i) {
    // The last sample is silent: the closing ramp reaches zero on it.
    const float t = static_cast<float>(i) / static_cast<float>(std::max<size_t>(out_count - 1, 1));
    // i counts back from the last sample. t = 0 there gives silence, and t = 1 leaves the earliest
    // sample of the fade unchanged; a one-sample fade just silences the last sample.
    out[out.size() - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * t);
  }
}

void Normalise(Samples& out, float peak) {
  float largest = 0;
  for (const float sample : out) largest = std::max(largest, std::fabs(sample));
  // A silent buffer is left as it is, which avoids a division by zero.
  if (largest <= 0) return;
  const float scale = peak / largest;
  // Quiet mixes are scaled up just as loud ones are scaled down.
  for (float& sample : out) sample *= scale;
}

std::vector<int16_t> ToPcm16(const Samples& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // Full scale 1.0 maps to 32767.
    const float scaled = std::round(samples[i] * 32767.0f);
    // Clamping before the cast keeps values beyond ±1 saturated at the 16-bit limits.
    pcm[i] = static_cast<int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
  }
  return pcm;
}

}  // namespace kelvo::assets
