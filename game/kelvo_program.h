#pragma once
// The program's main body: start-up, the main menu, the rounds and the close.

namespace kelvo {

// Runs the whole program once and returns its exit status: 0 after exit in
// the menu, after the quit question was answered Yes, or after the window was
// closed from outside; 1 when no window could be opened.
int RunKelvo();

}  // namespace kelvo
