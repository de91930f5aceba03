#pragma once
// The test side of the headless backend: a virtual screen and clock, scripted
// input at given times, message-box answers, and read-back of what was shown.
#include <cstdint>
#include <string>
#include <vector>

#include "host/display.h"
#include "host/file_chooser.h"
#include "host/launch.h"
#include "host/headless/script_types.h"

namespace headless {

// Forgets all script, boxes and windows state of the backend and sets the
// screen size and the clock. Tests call it first.
void Reset(int32_t screen_width = 1024, int32_t screen_height = 768, uint32_t start_ms = 1000);

// From now on the display opens no window and shows no box, as when the
// program cannot reach any display.
void RemoveDisplay();

// The virtual clock.
uint32_t Now();
void AdvanceClock(uint32_t milliseconds);
// For benchmarks: the clock follows the machine's monotonic clock (in ms, as
// the real program's does), sleeps and the 1 ms wait of a poll that finds
// nothing really wait, and scripted input comes when that clock reaches its
// time. Reset turns it off again.
void UseRealClock(bool on);
// Called whenever the window's picture is handed to the display, after the
// screen took the changed areas, with their bounds [x1, x2) x [y1, y2), empty
// when nothing changed; nullptr stops
// the calls, and Reset forgets the observer.
void SetPresentObserver(PresentObserver observer);
// Called once, with the clock at at_ms, when the clock reaches that time, be
// it by a sleep, a wait for input or AdvanceClock; a time already past calls
// it at once. The alarm may set the next one. nullptr clears it, and Reset
// forgets it. A wait for input with no scripted input left runs the clock on
// to a pending alarm before it gives up.
void SetClockAlarm(uint32_t at_ms, ClockAlarm alarm);

// Modifier keys held during one key or button event, besides those the script
// holds down with KeyDown (Shift 0x10, Ctrl 0x11, Alt 0x12).
struct Modifiers {
  bool shift = false;
  bool control = false;
  bool alt = false;
};

// Input due at a given clock time (ms). Times before Now() are due at once.
// Keys are named by the virtual-key code of their place on a US keyboard
// (number pad keys by 0x60..0x69 and 0x6E); the keyboard layout chosen with
// SetKeyboardLayout decides what their labels are. A key press is a key-down
// and a key-up; caps_lock is the Caps Lock state from then on.
void PressKey(uint32_t at_ms, uint32_t virtual_key, bool caps_lock = false);
void PressKeyWith(uint32_t at_ms, uint32_t virtual_key, Modifiers modifiers);
// Key down only, for keys held while others are polled.
void KeyDown(uint32_t at_ms, uint32_t virtual_key);
// Another key-down of a held key, as the system's key repeat sends.
void RepeatKey(uint32_t at_ms, uint32_t virtual_key);
void KeyUp(uint32_t at_ms, uint32_t virtual_key);
void MoveMouse(uint32_t at_ms, int32_t x, int32_t y);
// button: 1 left, 2 middle, 3 right.
void MouseButton(uint32_t at_ms, int32_t button, bool down, Modifiers modifiers = {});
void Click(uint32_t at_ms, int32_t x, int32_t y, int32_t button = 1, Modifiers modifiers = {});
// Game pads, named by the backend's number for them (any number, unique
// while plugged in); the host numbers pads 1, 2, ... as they are plugged in.
// A button press is a button-down and a button-up. The stick's position runs
// from -32768 to 32767, left and up negative.
void PlugPad(uint32_t at_ms, int32_t pad);
void UnplugPad(uint32_t at_ms, int32_t pad);
void PressPadButton(uint32_t at_ms, int32_t pad, host::display::PadButton button);
void PadButtonDown(uint32_t at_ms, int32_t pad, host::display::PadButton button);
void PadButtonUp(uint32_t at_ms, int32_t pad, host::display::PadButton button);
void MovePadStick(uint32_t at_ms, int32_t pad, int32_t x, int32_t y);
// Focus: false deactivates the window, true activates it.
void SetActive(uint32_t at_ms, bool active);
// The window is hidden (false) or shown again (true) by the window system.
void SetShown(uint32_t at_ms, bool shown);
// The window is closed from outside (the system close command).
void CloseFromOutside(uint32_t at_ms);
// Answers the next message boxes in order; a box without an answer queued
// gets OK (1) for OK boxes and otherwise fails the test. An OK box leaves a
// queued answer other than OK for the next box that offers it.
void AnswerMessageBox(int32_t answer);
// The answer that lets the box be answered from the scripted input instead,
// as a box on a screen is: keys and pad buttons coming while it shows (the
// clock runs on to each) move between its buttons and press one; other
// input is held back and dropped. Far from any answer number, which tests
// also queue out of range.
constexpr int32_t kAnswerFromInput = INT32_MIN;
void SetKeyboardLayout(const std::string& eight_hex_digits);
void SetCapsLock(bool on);
// Num Lock is on unless a test turns it off.
void SetNumLock(bool on);
size_t PendingInput();

// From now on the audio output cannot be opened, as on a machine without
// a sound device.
void RemoveAudio();
// Every effect played since the last Reset, in order.
const std::vector<PlayedSound>& PlayedSounds();

// What the program showed.
const std::vector<ShownMessageBox>& MessageBoxes();
void ClearMessageBoxes();
bool WindowOpen();
int32_t WindowWidth();
int32_t WindowHeight();
// Where the shown window's top-left corner is on the screen.
int32_t WindowX();
int32_t WindowY();
std::string WindowTitle();
// The window mode and scaling the program asked for (the virtual screen
// shows the window as it is, whatever they say).
host::ScreenSettings ScreenSettings();
// The window's pixel as last drawn (the window surface), kInvalidPixel outside.
host::Pixel WindowPixel(int32_t x, int32_t y);
// The pixel the screen shows: black until a present sends the changed area
// that holds it, as a real display would show it; kInvalidPixel outside.
host::Pixel ScreenPixel(int32_t x, int32_t y);
// The first pixel, row by row, where the screen differs from the window
// surface: something drawn that no present has sent. False when they agree.
bool FirstUnshownPixel(int32_t& x, int32_t& y);
// A PNG of the window surface; false on failure.
bool SaveScreenshot(const std::string& path);
host::CursorKind CursorKind();
// Every program start, folder opening and power operation asked for, in
// order; none of them is carried out.
const std::vector<host::Launch>& Launches();
// Answers the next file choosers in order: a path (UTF-8) chosen, a cancel or
// a chooser that failed. A chooser without an answer queued fails the test.
void AnswerFileChooser(host::ChooserOutcome outcome, const std::string& path = "");
// The titles (UTF-8) of the file choosers shown.
const std::vector<std::string>& FileChooserTitles();
const host::CursorImage& CursorImage();

// What happens when the program waits for input and the script holds nothing
// more, or a box needs an answer that was not queued: by default the reason is
// printed and the process aborts; tests may set their own. When the handler
// returns, waits behave as after the window was closed (an Escape key-down).
void SetExhaustedHandler(ExhaustedHandler handler);

}  // namespace headless
