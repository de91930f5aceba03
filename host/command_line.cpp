/*
 * Splits a command line into words with two hand-run scanners. The first reads the program name,
 * where quotes only toggle grouping. The second reads each argument and also counts each run of
 * backslashes before deciding what a following quote means.
 */
#include "host/command_line.h"

namespace host {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& command_line) {
  std::vector<std::string> words;
  const size_t n = command_line.size();
  size_t k = 0;

  // The program: quotes only group, nothing is escaped.
  while (k < n && IsBlank(command_line[k])) ++k;
  // A blank or empty line yields no words at all, not even an empty program.
  if (k == n) return words;
  std::string program;
  bool quoted = false;
  for (; k < n; ++k) {
    const char c = command_line[k];
    if (c == '"') {
      quoted = !quoted;
    } else if (IsBlank(c) && !quoted) {
      break;
    } else {
      program += c;
    }
  }
  words.push_back(program);

  for (;;) {
    while (k < n && IsBlank(command_line[k])) ++k;
    if (k == n) break;
    std::string word;
    quoted = false;
    while (k < n) {
      const char c = command_line[k];
      if (c == '\\') {
        size_t backslashes = 0;
        while (k < n && command_line[k] == '\\') {
          ++backslashes;
          ++k;
        }
        if (k < n && command_line[k] == '"') {
          // Three backslashes and a quote give one backslash and a literal quote; four give two
          // backslashes and leave the quote to toggle quoting.
          word.append(backslashes / 2, '\\');
          if (backslashes % 2 == 1) {
            word += '"';
            ++k;
          }
          // An even count leaves the quote to open or close a quoted part.
        } else {
          word.append(backslashes, '\\');
        }
      } else if (c == '"') {
        // Inside quotes, a doubled quote is one literal quote and the word stays quoted.
        if (quoted && k + 1 < n && command_line[k + 1] == '"') {
          word += '"';
          k += 2;
        } else {
          quoted = !quoted;
          ++k;
        }
      } else if (IsBlank(c) && !quoted) {
        break;
      } else {
        word += c;
        ++k;
      }
    }
    words.push_back(word);
  }
  return words;
}

}  // namespace host
