#pragma once
// WAV files of the generator's sounds: mono 16-bit PCM at 48 kHz.
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::assets {

constexpr int32_t kWavHeaderBytes = 44;

// The whole file: the 44-byte header and the samples, little-endian.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int32_t sample_rate);
// False when the file cannot be written.
bool WriteWavFile(const std::string& path, const std::vector<int16_t>& samples, int32_t sample_rate);

}  // namespace kelvo::assets
