#include "toolkit/platform/file_dialog.h"

#include <cstdint>

#include "host/code_page.h"
#include "host/file_chooser.h"
#include "host/message_box.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::platform {

namespace {

// The original dialog's file-name buffer: a path needs room for its end mark.
constexpr size_t kFileNameBufferBytes = 256;

// The dialog's extended error codes.
constexpr uint32_t kNoError = 0;
constexpr uint32_t kInitialisationFailed = 2;
constexpr uint32_t kBufferTooSmall = 0x3003;

const char* ErrorRow(uint32_t code) {
  switch (code) {
    case kBufferTooSmall: return "BUFFFFFFFER";
    case 9: return "MEMALOC";
    case 10: return "MEMLOCK";
    case 1: return "STRUCTSIZE";
    case kInitialisationFailed: return "INIT";
    default: return "????????";
  }
}

}  // namespace

std::string OpenFileDialog() {
  host::MessageBox("Revarovid ", "Function not implemented fully yet !", host::kPlainStyle);
  const host::FileChoice choice = host::ChooseFile("Open File");
  std::string file_name;
  uint32_t error = kNoError;
  switch (choice.outcome) {
    case host::ChooserOutcome::kChosen:
      file_name = host::Utf8ToCp1253(choice.path);
      // A path the buffer cannot hold is the dialog's own failure, never a cut path.
      if (file_name.size() >= kFileNameBufferBytes) {
        file_name.clear();
        error = kBufferTooSmall;
      }
      break;
    case host::ChooserOutcome::kCancelled: break;
    case host::ChooserOutcome::kFailed:
      host::MessageBox("Orvan`s Graphic System Error", "The file chooser could not be started !",
                       host::kWarningStyle);
      error = kInitialisationFailed;
      break;
  }
  if (choice.outcome == host::ChooserOutcome::kChosen && error == kNoError) {
    host::MessageBox("Revarovid ", "Success!", host::kPlainStyle);
  }
  WriteStatusRow(file_name);
  WriteStatusRow(ErrorRow(error));
  return "";
}

}  // namespace revarovid::platform
