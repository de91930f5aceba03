#pragma once
// The widget event loop: one pass at a time over the object table, giving the
// object under the pointer its hover look and cursor and performing its click
// action. The caller runs WidgetStep in its own loop and learns about clicks
// by reading VALUE texts by name (ObjectValue), then re-arms buttons with
// SetButtonState.
//
// What a pass does to a button's state digit in VALUE:
//
//   type                        VALUE   pointer enters      click (left button or ClickObject)
//   --------------------------  ------  ------------------  -------------------------------------
//   BUTTON, BUTTONL,            "1"     drawn as "2"        -> "3", drawn pressed
//   CHECKBOX, CHECKBOXL,        "3"     not redrawn         -> "1", drawn plain
//   BUTTONAPS                   other   not redrawn         unchanged, redrawn
//   BUTTONC                     "1"     drawn as "2"        -> "3" (drawn), 100 ms, -> "4" (drawn plain)
//                               "4"     not redrawn         -> "3" (drawn), 100 ms, -> "4" (drawn plain)
//                               "3"     not redrawn         -> "1" (drawn), 100 ms, -> "3" (drawn pressed)
//   LAYER                       "1"/"4" -                   -> "4"/"1", nothing drawn
//   ICON                        "1"/"4" redrawn             -> "4"/"1", nothing drawn
//   TEXTBOX, TEXTBOX-PASSWORD   text    drawn in blue       modal edit; Enter keeps, Escape restores
//   LABEL                       text    redrawn             redrawn; never changes
//   COMMENT                     text    redrawn             nothing
//   PROGRESSBAR                 text    -                   nothing
//   WINDOW                      -       arrow cursor        becomes the active window
//
// A click on any of them but a comment or a progress bar makes it the
// focused object.
//
// "2" is a look only and never stored. The pointer leaving an object redraws
// it in the look of its stored digit. So a caption button clicked once ends in
// "4" and stays there (a second click passes through "3" back to "4") until
// the caller puts it back with SetButtonState(name, 0); the menus watch for
// "4" on caption buttons and "3" on picture buttons.
#include <cstdint>
#include <string>

#include "toolkit/platform/colour.h"

namespace revarovid::objects {

struct WidgetEventState {
  // Object indexes; 0 for none.
  int32_t hovered_object = 0;
  int32_t previous_hovered = 0;  // redrawn plain when the pointer leaves it
  int32_t focused_object = 0;
  int32_t last_pointer_x = 0, last_pointer_y = 0;
  int32_t click_request = 0;  // treated as clicked in the next pass
  int32_t auto_advance = 0;
  int32_t keyboard_navigation = 0;
};

const WidgetEventState& WidgetEventsView();
// Forgets pointer, hover, focus and automatic advance, as InitObjects does;
// keyboard navigation stays as set.
void ResetWidgetStep();
// Everything as at program start, keyboard navigation off.
void ResetWidgetEvents();

// One pass. Returns false once no input can arrive again (the window was
// closed from outside, or the display has no input left); such a pass
// returns at once without waiting, so `while (WidgetStep()) {...}` ends.
bool WidgetStep();

// Recomputes the hovered object from the pointer; true when the pointer moved.
bool UpdateHover();
// How many objects contain (x, y) (bounds inclusive).
int32_t ObjectsAtPoint(int32_t x, int32_t y);
// 1 when object map cell (x, d) holds an object containing (x, y), else 0.
int32_t HitAtDepth(int32_t d, int32_t x, int32_t y);
// Moves the focus to the next object that can take it (buttons, check boxes,
// text boxes, icons), marks it and returns it; after one round of the table
// without one the focus stays where it was.
int32_t FocusNext();
// A dotted yellow frame around the focused object.
void DrawFocusMark();
// The named object (first of that name) is hovered now and clicked in the
// next pass; a status row when there is none, nothing for the empty name.
void ClickObject(const std::string& name);
// Names of the focused and hovered objects; empty for none.
std::string FocusedName();
std::string HoveredName();
void ResetHover();
// on = 1: after a text box edit the focus and the pointer move on to the next text box.
void SetAutoAdvance(int32_t on);
// on = 1: Tab moves the focus (FocusNext), Space and Enter click the focused
// object, in passes where the pointer did not move; a key that came while a
// pass waited for the mouse counts too. Off at start.
void SetKeyboardNavigation(int32_t on);
int32_t KeyboardNavigation();
// For BUTTONC, LAYER and BUTTONAPS objects: state 0 puts VALUE back to "1";
// 1 on a BUTTONC sets "4"; anything else "3". Not redrawn.
void SetButtonState(const std::string& name, int32_t state);
// 1, 2 or 3 for the first of left, middle and right whose pending event is a
// press, asking in that order (each ask consumes that button's event and may
// wait for one message); 0 when none.
int32_t PressedMouseButton();
// Four pixels near the window's bottom-right corner that show what the last
// pass found.
void CornerDot(platform::Colour colour);

// Empties the object table and map, forgets hover, focus, the active window
// and the label colour, remembers the current directory as the program
// directory and forgets pending mouse button events. reset_pictures = 1 also
// empties the picture store.
void InitObjects(int32_t reset_pictures);

}  // namespace revarovid::objects
