/*
 * Asks for one file by running the external chooser program in file-selection mode with the given
 * title.
 */
#include "host/file_chooser.h"

namespace host::backend {

FileChoice ChooseFile(const std::string& title_utf8, KeepGoing keep_going) {
  const std::string& program = FileChooserProgram();
  return RunFileChooser(program, {program, "--file-selection", "--title=" + title_utf8}, keep_going);
}

}  // namespace host::backend
