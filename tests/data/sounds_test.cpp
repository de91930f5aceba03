// The generator's sound effects: each one finished, short, quiet enough that
// four at once never clip, silent at both ends, and written as the WAV files
// the mixer loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tools/asset_generator/game_files.h"
#include "tools/asset_generator/sounds.h"
#include "tools/asset_generator/synth.h"
#include "tools/asset_generator/wav_writer.h"

namespace fs = std::filesystem;
namespace assets = kelvo::assets;

namespace {

int32_t Peak(const std::vector<int16_t>& samples) {
  int32_t peak = 0;
  for (const int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int32_t>(s)));
  return peak;
}

uint32_t Field(const std::string& bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

TEST(SoundsTest, EveryEffectIsShortAudibleAndLeavesRoomForThreeOthers) {
  const std::vector<assets::Sound> sounds = assets::MakeSounds();
  ASSERT_EQ(sounds.size(), assets::kSoundNames.size());
  std::vector<int32_t> peaks;
  size_t total_bytes = 0;
  for (size_t i = 0; i < sounds.size(); ++i) {
    const assets::Sound& sound = sounds[i];
    SCOPED_TRACE(sound.name);
    EXPECT_EQ(sound.name, assets::kSoundNames[i]);
    const double seconds = static_cast<double>(sound.samples.size()) / assets::kSampleRate;
    EXPECT_GE(seconds, 0.02);
    EXPECT_LE(seconds, 1.3);
    const int32_t peak = Peak(sound.samples);
    // Not a near-silent file, and no louder than a quarter of full scale.
    EXPECT_GE(peak, 32767 / 20);
    EXPECT_LE(peak, static_cast<int32_t>(assets::kLoudestPeak * 32767.0f + 0.5f));
    peaks.push_back(peak);
    // No click at either end: the first and last samples are all but silent.
    EXPECT_LE(std::abs(sound.samples.front()), 32767 / 200);
    EXPECT_EQ(sound.samples.back(), 0);
    total_bytes += assets::kWavHeaderBytes + 2 * sound.samples.size();
  }
  // The four loudest together stay inside the 16-bit range.
  std::sort(peaks.rbegin(), peaks.rend());
  EXPECT_LE(peaks[0] + peaks[1] + peaks[2] + peaks[3], 32767);
  EXPECT_LE(total_bytes, 500u * 1024u);
}

// A turn is heard four players at a time: shorter and quieter than the rest.
TEST(SoundsTest, TheTurnIsTheShortestAndQuietestOfThePlayEffects) {
  const std::vector<assets::Sound> sounds = assets::MakeSounds();
  auto find = [&](const char* name) {
    return *std::find_if(sounds.begin(), sounds.end(), [&](const assets::Sound& s) { return s.name == name; });
  };
  const assets::Sound turn = find("turn");
  EXPECT_LE(turn.samples.size(), static_cast<size_t>(assets::kSampleRate / 20));
  for (const char* other : {"round_start", "death", "winner", "all_lost", "pause_on", "remark"}) {
    EXPECT_LT(Peak(turn.samples), Peak(find(other).samples) / 1.5) << other;
    EXPECT_LT(turn.samples.size(), find(other).samples.size()) << other;
  }
}

TEST(SoundsTest, TheGameFolderHoldsEachEffectAsAMono48kHzWav) {
  test_support::ScratchFolder folder;
  ASSERT_TRUE(folder.Make("kelvo_sounds"));
  std::string error;
  ASSERT_TRUE(assets::WriteGameFiles(folder.Path().string(), error)) << error;
  for (const assets::Sound& sound : assets::MakeSounds()) {
    SCOPED_TRACE(sound.name);
    std::ifstream in(folder.Path() / assets::kSoundFolder / (sound.name + ".wav"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), assets::kWavHeaderBytes + 2 * sound.samples.size());
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(Field(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Field(bytes, 20, 2), 1u);      // integer PCM
    EXPECT_EQ(Field(bytes, 22, 2), 1u);      // mono
    EXPECT_EQ(Field(bytes, 24, 4), 48000u);  // samples a second
    EXPECT_EQ(Field(bytes, 28, 4), 96000u);  // bytes a second
    EXPECT_EQ(Field(bytes, 32, 2), 2u);
    EXPECT_EQ(Field(bytes, 34, 2), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(Field(bytes, 40, 4), 2 * sound.samples.size());
    // The samples little-endian, as made.
    const size_t middle = sound.samples.size() / 2;
    EXPECT_EQ(static_cast<int16_t>(Field(bytes, assets::kWavHeaderBytes + 2 * middle, 2)), sound.samples[middle]);
  }
}

// The synthesiser's pieces at their edges: fades end at silence, the
// normaliser hits its peak, and samples beyond full scale are held at it.
TEST(SoundsTest, FadesNormalisingAndConversionKeepToTheirLimits) {
  assets::Samples s(480, 1.0f);
  assets::Fade(s, 0.001f, 0.001f);
  EXPECT_FLOAT_EQ(s.front(), 0.0f);
  EXPECT_FLOAT_EQ(s.back(), 0.0f);
  EXPECT_FLOAT_EQ(s[240], 1.0f);
  EXPECT_LT(s[10], s[20]);
  assets::Normalise(s, 0.5f);
  EXPECT_FLOAT_EQ(*std::max_element(s.begin(), s.end()), 0.5f);
  const std::vector<int16_t> pcm = assets::ToPcm16({2.0f, -2.0f, 0.5f, 0.0f});
  EXPECT_EQ(pcm, (std::vector<int16_t>{32767, -32768, 16384, 0}));
}

}  // namespace
