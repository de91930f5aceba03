// The program's entry: the command line is read before any window opens.
#include <cstdio>

#include "game/command_line.h"
#include "game/kelvo_program.h"

int main(int argc, char** argv) {
  const kelvo::CommandLine line = kelvo::ParseCommandLine(argc, argv);
  if (line.outcome == kelvo::CommandLineOutcome::kHelp) {
    std::fputs(line.text.c_str(), stdout);
    return 0;
  }
  if (line.outcome == kelvo::CommandLineOutcome::kError) {
    std::fputs(line.text.c_str(), stderr);
    return 2;
  }
  kelvo::ApplyCommandLine(line.settings);
  return kelvo::RunKelvo();
}
