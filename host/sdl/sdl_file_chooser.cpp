#include "host/file_chooser.h"
#include "host/messages.h"

namespace host {
namespace {

// Keeps the program's window on the screen while the chooser is up. Input
// for the window is collected into the queue for later, and the chooser ends
// once no input can come any more (the window was closed from outside).
bool KeepWindowShown() {
  Message message;
  PeekMessage(message, kNoWindow, false);
  FlushDisplayedWindow();
  return !InputHasEnded();
}

}  // namespace

namespace backend {

FileChoice ChooseFile(const std::string& title_utf8) {
  const std::string& program = FileChooserProgram();
  return RunFileChooser(program, {program, "--file-selection", "--title=" + title_utf8}, KeepWindowShown);
}

}  // namespace backend
}  // namespace host
