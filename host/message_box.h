#pragma once
#include <cstdint>
#include <string>

namespace host {

// Answers, as the original system numbers them.
enum MessageBoxAnswer : int32_t {
  kAnswerNone = 0, kAnswerOk = 1, kAnswerCancel = 2, kAnswerAbort = 3, kAnswerRetry = 4,
  kAnswerIgnore = 5, kAnswerYes = 6, kAnswerNo = 7,
};

// Style: buttons 0..5 in the low 4 bits, icon 16/32/48/64, modality 0/4096/8192.
// A box with only an OK button and no icon.
constexpr uint32_t kPlainStyle = 0;
// The style of every warning and error the program reports: an exclamation
// icon and an OK button.
constexpr uint32_t kWarningStyle = 48;
// The style of every yes-or-no question: Yes and No buttons, a question icon.
constexpr uint32_t kQuestionStyle = 36;
// The modality bit of a box that stays in front of every window.
constexpr uint32_t kSystemModal = 4096;

// Caption and text are Windows-1253 bytes. Shows a modal box and returns the
// answer; 0 when no box can be shown, and then caption and text go to
// standard error instead.
int32_t MessageBox(const std::string& caption, const std::string& text, uint32_t style);

// With nobody there to answer (true), a box with only OK is not shown: its
// caption and text go to standard error and MessageBox returns kAnswerOk at
// once. Boxes that ask a question are shown as before.
void SetUnattended(bool unattended);

}  // namespace host
