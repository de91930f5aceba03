/*
 * Tests keyboard-layout detection, input-language selection and Greek upper-casing of single-byte
 * text, using the headless host to set the layout. Detection and selection are checked to stay
 * independent of each other.
 */
#include "toolkit/platform/input_language.h"

#include <gtest/gtest.h>

#include "host/headless/script.h"

namespace rp = revarovid::platform;

namespace {

// Layouts ending in 409 report "english" and those ending in 408 report "greek". Any other layout
// string is returned unchanged, so an empty layout gives an empty result. The headless reset gives
// each case a fresh host.
TEST(InputLanguageTest, DetectsTheLayoutByItsLastThreeDigits) {
  struct Case {
    const char* layout;
    const char* result;
  };
  const Case cases[] = {
      {"00000409", "english"}, {"00010409", "english"}, {"00000408", "greek"},
      {"00000407", "00000407"}, {"0000040C", "0000040C"}, {"", ""},
  };
  for (const Case& c : cases) {
    headless::Reset();
    headless::SetKeyboardLayout(c.layout);
    rp::SetInputLanguage("english");
    EXPECT_EQ(rp::DetectKeyboardLayout(), c.result) << c.layout;
    EXPECT_EQ(rp::InputLanguage(), "english");  // detection does not switch the language
  }
}

// Only "greek" matched in any case selects Greek; everything else, including "greek " with a
// trailing space, stores "english".
TEST(InputLanguageTest, OnlyTheWordGreekSelectsGreek) {
  struct Case {
    const char* word;
    const char* stored;
  };
  const Case cases[] = {{"Greek", "greek"}, {"GREEK", "greek"}, {"greek", "greek"}, {"french", "english"},
                        {"", "english"},    {"ENGLISH", "english"}, {"greek ", "english"}};
  for (const Case& c : cases) {
    rp::SetInputLanguage(c.word);
    EXPECT_EQ(rp::InputLanguage(), c.stored) << c.word;
  }
}

TEST(InputLanguageTest, GreekUpperCaseOnWindows1253Bytes) {
  struct Case {
    std::string text;
    std::string upper;
  };
  const Case cases[] = {
      {"\xE1\xE2\xE3", "\xC1\xC2\xC3"},  // αβγ
      {"\xF2", "\xD3"},                  // final sigma
      {"a\xE2", "A\xE2"},                // Latin letters raised, Greek kept
      {"\xDE", "\xB9"},                  // ή
      {"\xDC\xDD\xDF\xFC\xFD\xFE", "\xA2\xB8\xBA\xBC\xBE\xBF"},
      {"\xF1\xF3\xF9", "\xD1\xD3\xD9"},  // ρ σ ω
      {"\xFA\xFB\xC0\xE0", "\xFA\xFB\xC0\xE0"},  // ϊ ϋ ΐ ΰ stay
      {"12 ,.\xC1", "12 ,.\xC1"},
      {"", ""},
      {"ABC", "ABC"},
  };
  for (const Case& c : cases) EXPECT_EQ(rp::GreekUpperCase(c.text), c.upper) << c.text;
  // Every Greek small letter from alpha to omega, final sigma included, is raised.
  for (int b = 0xE1; b <= 0xF9; ++b) {
    const std::string upper = rp::GreekUpperCase(std::string(1, static_cast<char>(b)));
    EXPECT_EQ(static_cast<uint8_t>(upper[0]), b == 0xF2 ? 0xD3 : b - 0x20) << b;
  }
}

}  // namespace
