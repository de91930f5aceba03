#pragma once
// The file chooser: a program of the desktop that shows the open-file dialog
// and prints the chosen file's path.
#include <cstdint>
#include <string>
#include <vector>

namespace host {

enum class ChooserOutcome : uint8_t { kChosen, kCancelled, kFailed };

struct FileChoice {
  ChooserOutcome outcome = ChooserOutcome::kFailed;
  std::string path;  // kChosen: the file's path as printed (UTF-8), less its final line end
};

// The program run as the chooser: "zenity", found on PATH when it runs.
const std::string& FileChooserProgram();

// Called about every 20 ms while a chooser runs; false ends the chooser and
// the choice counts as cancelled.
using KeepGoing = bool (*)();

// Runs program with arguments (its name first), reading all it prints, and
// answers by its exit status: 0 chosen, 1 cancelled, anything else failed,
// as is a program that cannot be started.
FileChoice RunFileChooser(const std::string& program, const std::vector<std::string>& arguments,
                          KeepGoing keep_going);

// Shows the open-file dialog with the title (Windows-1253) and waits for the
// user's choice; the program's window stays on the screen meanwhile.
FileChoice ChooseFile(const std::string& title);

namespace backend {

// One of the backends' four seams (host/README.md): the SDL backend runs
// the chooser program, asking keep_going in between; the headless one answers
// from the test's script at once.
FileChoice ChooseFile(const std::string& title_utf8, KeepGoing keep_going);

}  // namespace backend
}  // namespace host
