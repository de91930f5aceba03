/*
 * Builds a PCM WAV with a 44-byte header in memory and writes it out. The file is one RIFF chunk
 * holding a 16-byte fmt chunk and a data chunk, with each sample stored as two little-endian
 * bytes.
 */
#include "tools/asset_generator/wav_writer.h"

#include <fstream>

#include "tools/asset_generator/little_endian.h"

namespace kelvo::assets {
namespace {

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int32_t sample_rate) {
  constexpr uint32_t kChannels = 1, kBytesPerSample = 2;
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size()) * kBytesPerSample;
  std::vector<uint8_t> out;
  out.reserve(kWavHeaderBytes + data_bytes);
  PutTag(out, "RIFF");
  // The RIFF size counts everything after this field, which is the file length minus 8.
  PutU32(out, kWavHeaderBytes - 8 + data_bytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, kChannels);
  PutU32(out, static_cast<uint32_t>(sample_rate));
  // Byte rate; for example, 48000 x 1 x 2 = 96,000.
  PutU32(out, static_cast<uint32_t>(sample_rate) * kChannels * kBytesPerSample);
  PutU16(out, kChannels * kBytesPerSample);
  PutU16(out, kBytesPerSample * 8);
  PutTag(out, "data");
  PutU32(out, data_bytes);
  // The cast keeps each sample's two's-complement bit pattern.
  for (const int16_t sample : samples) PutU16(out, static_cast<uint16_t>(sample));
  return out;
}

bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int32_t sample_rate) {
  const std::vector<uint8_t> bytes = WavBytes(samples, sample_rate);
  // trunc replaces any existing file. The returned state reports whether both the open and the
  // write succeeded.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace kelvo::assets
