#include "tools/asset_generator/aps_writer.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "toolkit/platform/colour.h"

namespace kelvo::assets {

namespace platform = revarovid::platform;

namespace {

// Bytes an "i" argument can hold: not the separator, not a command letter or
// the end mark that would cut it short, not Ctrl-Z (read as the end of the
// file after a command), and no line-break or zero bytes, so that the files
// survive tools that treat them as text.
constexpr bool IsSumByte(int32_t b) {
  return b >= 1 && b <= 255 && b != '\n' && b != '\r' && b != 26 && b != ',' && b != 'c' && b != 'i' &&
         b != 'p' && b != '}';
}

// value as a run of bytes whose values add up to it, fewest bytes first.
void AppendByteSum(std::string& out, int32_t value) {
  while (value > 0) {
    int32_t b = value < 255 ? value : 255;
    while (!IsSumByte(b)) --b;
    out.push_back(static_cast<char>(static_cast<uint8_t>(b)));
    value -= b;
  }
}

std::string ColourFields(Colour c) {
  return std::to_string(platform::RedOf(c)) + "," + std::to_string(platform::GreenOf(c)) + "," +
         std::to_string(platform::BlueOf(c));
}

}  // namespace

Colour MostFrequentColour(const Picture& picture) {
  std::unordered_map<Colour, int64_t> counts;
  Colour best = picture.pixels.empty() ? 0 : picture.pixels.front();
  int64_t best_count = 0;
  for (Colour c : picture.pixels) {
    const int64_t n = ++counts[c];
    if (n > best_count) {
      best_count = n;
      best = c;
    }
  }
  // The loop above prefers whichever colour reached the top count first;
  // settle ties by the first pixel of each colour instead.
  for (Colour c : picture.pixels) {
    if (counts[c] == best_count) return c;
  }
  return best;
}

std::string EncodeApsPicture(const Picture& picture) {
  const Colour background = MostFrequentColour(picture);
  std::string out = "*version=aps2*";
  out += "[BK(" + ColourFields(background) + ")]";
  out += "[LENGTH(" + std::to_string(picture.width) + ")]";
  out += "[WIDTH(" + std::to_string(picture.height) + ")]";
  out += "&";

  // Colours in the order their first pixel is met, column by column.
  std::vector<Colour> order;
  std::unordered_map<Colour, std::vector<std::pair<int32_t, int32_t>>> cells;
  for (int32_t x = 0; x < picture.width; ++x) {
    for (int32_t y = 0; y < picture.height; ++y) {
      const Colour c = picture.At(x, y);
      if (c == background) continue;
      auto [it, added] = cells.try_emplace(c);
      if (added) order.push_back(c);
      it->second.emplace_back(x + 1, y + 1);
    }
  }
  for (Colour c : order) {
    out += "c" + ColourFields(c);
    for (const auto& [x, y] : cells[c]) {
      out += "i";
      AppendByteSum(out, x);
      out += ",";
      AppendByteSum(out, y);
    }
  }
  out += "}";
  return out;
}

bool WriteApsFile(const std::string& path, const Picture& picture) {
  const std::string bytes = EncodeApsPicture(picture);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace kelvo::assets
