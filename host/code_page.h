#pragma once
// The Windows-1253 (Greek) code page, the one all texts of the program use.
#include <cstdint>
#include <string>

namespace host {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The Unicode code point of one Windows-1253 byte; the code page's unassigned
// bytes (0xAA, 0xD2) give kReplacementCharacter.
char32_t Cp1253ToCodePoint(uint8_t byte);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t code_point);

// Windows-1253 bytes to UTF-8; the code page's two unassigned bytes become U+FFFD.
std::string Cp1253ToUtf8(const std::string& text);

// A UTF-8 text in Windows-1253 bytes: a character the code page lacks, or a
// byte that is not UTF-8, becomes "?".
std::string Utf8ToCp1253(const std::string& text);

}  // namespace host
