#pragma once
// Command lines split into words the way the original system's programs
// split theirs, so that a command line means the same program and arguments
// here. No word is ever given to a shell.
#include <string>
#include <vector>

namespace host {

// Words are separated by blanks and tabs outside double quotes.
// The first word, the program, ends at the first blank or tab outside quotes;
// its quotes are dropped and backslashes are kept as they are.
// In the other words: 2n backslashes before a quote give n backslashes and the
// quote opens or closes a quoted part; 2n + 1 backslashes before a quote give
// n backslashes and a plain quote; other backslashes stay; two quotes inside a
// quoted part give one plain quote. "" alone is an empty word.
std::vector<std::string> SplitCommandLine(const std::string& command_line);

}  // namespace host
