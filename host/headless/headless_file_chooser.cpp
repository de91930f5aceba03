/*
 * Records each chooser title, then hands back the first queued answer. With none queued, it
 * reports the failure and, if that report returns, answers cancelled with an empty path.
 */
#include "host/file_chooser.h"
#include "host/headless/headless_state.h"

namespace host::backend {

FileChoice ChooseFile(const std::string& title_utf8, KeepGoing) {
  headless::HeadlessState& s = headless::State();
  s.chooser_titles.push_back(title_utf8);
  if (s.chooser_answers.empty()) {
    headless::Fail("a file chooser came up with no answer queued");
    return FileChoice{ChooserOutcome::kCancelled, ""};
  }
  const FileChoice answer = s.chooser_answers.front();
  s.chooser_answers.pop_front();
  return answer;
}

}  // namespace host::backend
