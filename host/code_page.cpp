/*
 * Converts between Windows-1253 bytes and UTF-8 through a 256-entry code point table. The table is
 * built on first use from iconv and kept in a function-local static that every call shares.
 * Cp1253ToCodePoint looks bytes up in it. Cp1253ToUtf8 maps each byte and encodes the result with
 * AppendUtf8. Utf8ToCp1253 decodes UTF-8 by hand and searches the table's upper half for each
 * non-ASCII code point.
 */
#include "host/code_page.h"

#include <iconv.h>

#include <array>

namespace host {
namespace {

struct CodePageState {
  bool built = false;
  std::array<char32_t, 256> code_points{};
};

CodePageState& State() {
  static CodePageState state;
  return state;
}

// Converts one byte at a time so that an unassigned byte costs only itself,
// never the rest of a text.
void BuildTable(CodePageState& s) {
  iconv_t cd = iconv_open("WCHAR_T", "WINDOWS-1253");
  // If neither name opens, bytes below 0x80 map to themselves and all the others to U+FFFD.
  if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("WCHAR_T", "CP1253");
  for (int b = 0; b < 256; ++b) {
    char32_t cp = b < 0x80 ? static_cast<char32_t>(b) : kReplacementCharacter;
    if (cd != reinterpret_cast<iconv_t>(-1)) {
      char in = static_cast<char>(b);
      wchar_t out = 0;
      char* in_ptr = &in;
      size_t in_left = 1;
      char* out_ptr = reinterpret_cast<char*>(&out);
      size_t out_left = sizeof out;
      // Resetting the conversion state before each byte keeps one byte's failure from carrying
      // into the next.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // A byte counts only when it was consumed whole and filled exactly one wchar_t; anything
      // else keeps the default chosen above.
      if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<size_t>(-1) && in_left == 0 &&
          out_left == 0) {
        cp = static_cast<char32_t>(out);
      }
    }
    s.code_points[static_cast<size_t>(b)] = cp;
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  s.built = true;
}

}  // namespace

char32_t Cp1253ToCodePoint(uint8_t byte) {
  CodePageState& s = State();
  if (!s.built) BuildTable(s);
  return s.code_points[byte];
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Code points beyond U+10FFFF or in the surrogate range have no UTF-8 form, so they become
  // U+FFFD.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf8ToCp1253(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t k = 0;
  while (k < text.size()) {
    const uint8_t lead = static_cast<uint8_t>(text[k]);
    // The lead byte fixes the length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4; a
    // continuation byte or 0xF8 and above gives 0.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length != 0 && k + length <= text.size();
    for (size_t i = 1; valid && i < length; ++i) {
      const uint8_t next = static_cast<uint8_t>(text[k + i]);
      valid = (next & 0xC0) == 0x80;
      cp = cp << 6 | (next & 0x3F);
    }
    // An invalid or cut-short sequence costs one '?' and resumes at the very next byte, which is
    // then tried as a lead byte.
    if (!valid) {
      out += '?';
      ++k;
      continue;
    }
    k += length;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
      continue;
    }
    char byte = '?';
    // The search skips U+FFFD, so it never maps back to an unassigned byte; a code point with no
    // byte keeps '?'.
    for (int b = 0x80; b < 256 && cp != kReplacementCharacter; ++b) {
      if (Cp1253ToCodePoint(static_cast<uint8_t>(b)) == cp) {
        byte = static_cast<char>(b);
        break;
      }
    }
    out += byte;
  }
  return out;
}

std::string Cp1253ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) AppendUtf8(out, Cp1253ToCodePoint(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace host
