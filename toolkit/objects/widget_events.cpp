#include "toolkit/objects/widget_events.h"

#include <algorithm>
#include <iterator>

#include "host/sound.h"
#include "toolkit/objects/cursor_table.h"
#include "toolkit/objects/object_table.h"
#include "toolkit/objects/screen_coordinates.h"
#include "toolkit/objects/text_editing.h"
#include "toolkit/objects/widget_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/keyboard_mouse.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"

namespace revarovid::objects {
namespace {

using platform::MakeColour;
using platform::UpperCase;

constexpr platform::Colour kWhite = 0x00FFFFFF;

WidgetEventState& State() {
  static WidgetEventState state;
  return state;
}

void ShowCursor(const char* name) { platform::SetCursorShape(CursorFile(name)); }

bool Contains(const ObjectRecord& r, int32_t x, int32_t y) {
  return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
}

// Depths worth reading: those used so far, at most the map's 100.
int32_t UsedDepths() { return std::min(MapDepth(), kMapDepths); }

// Objects that take the focus; labels, comments, windows, layers, progress
// bars, DATA and emptied records never do.
bool Focusable(const ObjectRecord& r) {
  if (r.type_code == kTypeData) return false;
  const std::string type = UpperCase(r.type);
  return type != "LABEL" && type != "COMMENT" && type != "WINDOW" && type != "LAYER" && type != "PROGRESSBAR" &&
         type != "DATA";
}

void DrawStateLook(const ObjectRecord& r, const std::string& state) {
  switch (r.type_code) {
    case kTypePictureButton: DrawPictureButton(state, r.extra1, r.x1, r.y1); break;
    case kTypeButtonLarge: DrawSkinButton("large", state, r.x1, r.y1); break;
    case kTypeButton: DrawSkinButton("small", state, r.x1, r.y1); break;
    case kTypeCheckBoxLarge: DrawCheckButton("large", state, r.x1, r.y1); break;
    case kTypeCheckBox: DrawCheckButton("small", state, r.x1, r.y1); break;
    case kTypeCaptionButton: DrawCaptionButton(state, r.extra1, r.x1, r.y1, r.x2, r.y2); break;
    default: break;
  }
}

void DrawBoxInColour(const ObjectRecord& r, platform::Colour colour) {
  platform::SetTextColour(colour);
  if (r.type_code == kTypePasswordBox) DrawPasswordBox(r.value, r.x1, r.y1, r.x2, r.y2);
  else DrawTextBox(r.value, r.x1, r.y1, r.x2, r.y2);
  platform::SetTextColour(kWhite);
}

// After a text box edit: the focus moves on until it reaches a text box, whose
// top-left corner the pointer then goes to. One round of the table at most.
void AdvanceToNextTextBox(int32_t start) {
  WidgetEventState& s = State();
  for (;;) {
    const int32_t before = s.focused_object;
    FocusNext();
    if (s.focused_object == before || s.focused_object == start) return;
    const ObjectRecord& next = Object(s.focused_object);
    if (UpperCase(next.type) == "TEXTBOX") {
      platform::MoveCursor(Clamp32(int64_t{next.x1} + 1), Clamp32(int64_t{next.y1} + 1));
      s.hovered_object = s.focused_object;
      s.previous_hovered = 0;
      return;
    }
  }
}

void EditTextBox(int32_t i) {
  WidgetEventState& s = State();
  const ObjectRecord& r = Object(i);
  platform::SetTextColour(kWhite);
  DrawTextBox("", r.x1, r.y1, r.x2, r.y2);
  const int32_t bottom = Clamp32(int64_t{r.y1} + 8 + platform::TextHeight("A"));
  platform::SetPen(1, 1, 4);
  platform::DrawBox(r.x1, r.y1, r.x2, bottom, 0, 0);
  platform::DrawFrame(r.x1, r.y1, r.x2, bottom, MakeColour(255, 255, 0));
  platform::SetPen(1, 1, 1);
  platform::SetTextCursor(Clamp32(int64_t{r.x1} + 4), Clamp32(int64_t{r.y1} + 4));
  SetObjectValue(i, EditText(r.value));
  s.focused_object = i;
  if (s.auto_advance == 1) AdvanceToNextTextBox(i);
  s.previous_hovered = 0;
}

void ActivateWindow(int32_t i) {
  const std::string name = Object(i).name;
  const std::string old = ActiveWindow();
  if (old.empty()) {
    CornerDot(MakeColour(255, 57, 240));
    SetActiveWindow(name);
    DrawObjectNamed(name);
    DrawWindowContents(name);
    SetObjectExtra2(i, 1);
  } else if (UpperCase(old) != UpperCase(name)) {
    CornerDot(MakeColour(252, 255, 39));
    SetActiveWindow(name);
    DrawObjectNamed(old);
    DrawWindowContents(old);
    DrawObjectNamed(name);
    DrawWindowContents(name);
    SetObjectExtra2(i, 1);
    SetObjectAttribute(old, "extra2", "", 0);
  }
}

// Entering actions, run once when the pointer comes to an object.

void EnterButton(int32_t i) {
  const ObjectRecord& r = Object(i);
  ShowCursor("SELECT");
  host::PlaySound("button_enter");
  if (r.value == "1") DrawStateLook(r, "2");
}

void EnterTextBox(int32_t i) {
  ShowCursor("TYPE");
  DrawBoxInColour(Object(i), MakeColour(0, 0, 255));
}

void EnterLabel(int32_t i) {
  const ObjectRecord& r = Object(i);
  platform::SetTextColour(MakeColour(0, 0, 255));
  DrawLabelText(r.value, r.x1, r.y1);
  platform::SetTextColour(kWhite);
}

void EnterByRedrawing(int32_t i) { DrawObject(i); }

void EnterWindow(int32_t) {
  const int32_t previous = State().previous_hovered;
  if (previous != 0 && UpperCase(Object(previous).type) != "WINDOW") DrawObject(previous);
  ShowCursor("ARROW");
}

// Click actions. Those that end in FocusClicked leave the object focused and
// its hover look to be drawn again when the pointer next comes to it.

void FocusClicked(int32_t i) {
  WidgetEventState& s = State();
  s.focused_object = i;
  s.previous_hovered = 0;
}

void ClickButton(int32_t i) {
  host::PlaySound("button_press");
  const ObjectRecord& r = Object(i);
  const std::string next = r.value == "1" ? "3" : r.value == "3" ? "1" : r.value;
  SetObjectValue(i, next);
  DrawStateLook(r, next);
  FocusClicked(i);
}

// Shown pressed for 100 ms, then left in "4" until the program re-arms it.
void ClickCaptionButton(int32_t i) {
  host::PlaySound("button_press");
  const ObjectRecord& r = Object(i);
  std::string next = r.value == "1" ? "3" : r.value == "4" ? "3" : r.value == "3" ? "1" : r.value;
  SetObjectValue(i, next);
  DrawStateLook(r, next);
  platform::Delay(100);
  next = r.value == "1" ? "3" : r.value == "3" ? "4" : r.value;
  SetObjectValue(i, next);
  DrawStateLook(r, next);
  FocusClicked(i);
}

void ClickTextBox(int32_t i) { EditTextBox(i); }

void ClickPasswordBox(int32_t i) {
  EditTextBox(i);
  const ObjectRecord& r = Object(i);
  DrawPasswordBox(r.value, r.x1, r.y1, r.x2, r.y2);
}

void ClickLabel(int32_t i) {
  const ObjectRecord& r = Object(i);
  platform::SetTextColour(MakeColour(255, 0, 0));
  DrawLabelText(r.value, r.x1, r.y1);
  platform::SetTextColour(kWhite);
  FocusClicked(i);
}

void ClickToggle(int32_t i) {
  const std::string& value = Object(i).value;
  SetObjectValue(i, value == "1" ? "4" : value == "4" ? "1" : value);
  FocusClicked(i);
}

void ClickWindow(int32_t i) {
  ActivateWindow(i);
  State().focused_object = i;
}

// What a hovered object of each type does when the pointer comes to it and
// when it is clicked, by type code; null does nothing (comments and progress
// bars ignore clicks).
struct HoverActions {
  void (*enter)(int32_t i);
  void (*click)(int32_t i);
};

constexpr HoverActions kHoverActions[] = {
    {nullptr, nullptr},                  // kTypeData
    {EnterWindow, ClickWindow},          // kTypeWindow
    {nullptr, ClickToggle},              // kTypeLayer
    {EnterTextBox, ClickTextBox},        // kTypeTextBox
    {EnterByRedrawing, nullptr},         // kTypeComment
    {EnterLabel, ClickLabel},            // kTypeLabel
    {nullptr, nullptr},                  // kTypeProgressBar
    {EnterButton, ClickButton},          // kTypeCheckBoxLarge
    {EnterButton, ClickButton},          // kTypeCheckBox
    {EnterButton, ClickButton},          // kTypeButton
    {EnterButton, ClickCaptionButton},   // kTypeCaptionButton
    {EnterButton, ClickButton},          // kTypeButtonLarge
    {EnterByRedrawing, ClickToggle},     // kTypeIcon
    {EnterTextBox, ClickPasswordBox},    // kTypePasswordBox
    {EnterButton, ClickButton},          // kTypePictureButton
};
static_assert(std::size(kHoverActions) == kTypePictureButton + 1, "one row for every type code");

const HoverActions& ActionsOf(int32_t i) {
  const int32_t type = Object(i).type_code;
  const bool known = type >= 0 && type < static_cast<int32_t>(std::size(kHoverActions));
  return kHoverActions[known ? type : kTypeData];
}

// The hover look and cursor of the hovered object i, once when the pointer
// has just come to it: every hovered object counts as entered from then on.
void EnterHovered(int32_t i) {
  WidgetEventState& s = State();
  if (s.previous_hovered == i) return;
  if (ActionsOf(i).enter != nullptr) ActionsOf(i).enter(i);
  s.previous_hovered = i;
}

void ClickHovered(int32_t i) {
  if (ActionsOf(i).click != nullptr) ActionsOf(i).click(i);
}

// The key for keyboard navigation: one that arrived while an earlier pass
// waited for a mouse message (the pointer resting on an object makes passes
// wait there most of the time), else one polled now.
std::string NavigationKey() {
  const int32_t code = platform::LastKeyCode();
  if (code == platform::kNoEvent) return platform::PollKey();
  platform::ForgetLastKey();
  return platform::KeyName(code);
}

}  // namespace

const WidgetEventState& WidgetEventsView() { return State(); }

void ResetWidgetStep() {
  WidgetEventState& s = State();
  const int32_t navigation = s.keyboard_navigation;
  s = WidgetEventState{};
  s.keyboard_navigation = navigation;
}

void ResetWidgetEvents() { State() = WidgetEventState{}; }

bool WidgetStep() {
  if (platform::InputHasEnded()) return false;
  WidgetEventState& s = State();
  const bool moved = UpdateHover();
  if (!moved && s.keyboard_navigation == 1) {
    const std::string key = UpperCase(NavigationKey());
    if (key == "TAB") FocusNext();
    else if (key == " " || key == "ENTER") ClickObject(FocusedName());
  }
  const int32_t i = s.hovered_object;
  if (i != 0) {
    if (s.previous_hovered != 0 && s.previous_hovered != i) DrawObject(s.previous_hovered);
    // The hover look comes before the press is asked for, which waits for a
    // message: a pointer that comes to rest on the object shows it at once.
    EnterHovered(i);
    // A requested click needs no mouse message; otherwise the press is asked
    // for whatever the type, so every pass takes its share of messages.
    if (s.click_request != 0 || PressedMouseButton() == 1) ClickHovered(i);
  } else {
    if (s.previous_hovered != 0) {
      if (UpperCase(Object(s.previous_hovered).type) != "WINDOW") DrawObject(s.previous_hovered);
      ShowCursor("ARROW");
      s.previous_hovered = 0;
    }
    // A pointer resting over empty space still waits for the next message (a
    // left click there is dropped), instead of spinning without input. With
    // keyboard navigation on, that message may be a key for the next pass's
    // poll, so the pass only waits until input is there, not taking it.
    if (!moved) {
      if (s.keyboard_navigation != 1) platform::MouseButtonEvent(1);
      else WaitForWidgetInput();
    }
  }
  s.click_request = 0;
  return !platform::InputHasEnded();
}

bool UpdateHover() {
  WidgetEventState& s = State();
  const int32_t x = platform::CursorX();
  const int32_t y = platform::CursorY();
  if (x == s.last_pointer_x && y == s.last_pointer_y) return false;
  s.previous_hovered = s.hovered_object;
  bool taken = false;
  const int32_t top = UsedDepths();
  for (int32_t d = 1; d <= top && !taken; ++d) {
    const int32_t o = MapCell(x, d);
    if (o == 0 || !Contains(Object(o), x, y)) continue;
    s.hovered_object = o;
    taken = true;
    // A window gives way to any other object at the point.
    if (UpperCase(Object(o).type) == "WINDOW" && ObjectsAtPoint(x, y) > 1) {
      s.hovered_object = s.previous_hovered;
      taken = false;
    }
    CornerDot(MakeColour(255, 0, 0));
  }
  if (!taken) {
    s.hovered_object = 0;
    CornerDot(MakeColour(0, 255, 0));
  }
  s.last_pointer_x = x;
  s.last_pointer_y = y;
  if (s.hovered_object == 0) platform::MouseButtonEvent(1);
  return true;
}

void WaitForWidgetInput() {
  const WidgetEventState& s = State();
  if (s.click_request != 0) return;
  if (s.keyboard_navigation == 1 && platform::LastKeyCode() != platform::kNoEvent) return;
  // A pass may take a pointer move while it waits for a button; the next
  // pass shows what the pointer is over now.
  if (platform::CursorX() != s.last_pointer_x || platform::CursorY() != s.last_pointer_y) return;
  platform::WaitForInput(platform::kWaitForever);
}

int32_t ObjectsAtPoint(int32_t x, int32_t y) {
  int32_t count = 0;
  const int32_t top = UsedDepths();
  for (int32_t d = 1; d <= top; ++d) count += HitAtDepth(d, x, y);
  return count;
}

int32_t HitAtDepth(int32_t d, int32_t x, int32_t y) {
  const int32_t o = MapCell(x, d);
  return o != 0 && Contains(Object(o), x, y) ? 1 : 0;
}

int32_t FocusNext() {
  WidgetEventState& s = State();
  const int32_t count = ObjectCount();
  const int32_t previous = s.focused_object;
  int32_t f = previous;
  for (int32_t step = 0; step < count; ++step) {
    f = f >= count || f < 0 ? 1 : f + 1;
    if (!Focusable(Object(f))) continue;
    s.focused_object = f;
    DrawObject(previous);
    DrawFocusMark();
    return f;
  }
  return previous;
}

void DrawFocusMark() {
  const WidgetEventState& s = State();
  if (s.focused_object < 1 || s.focused_object > ObjectCount()) return;
  const ObjectRecord& r = Object(s.focused_object);
  const platform::Colour colour = MakeColour(255, 255, 50);
  // Pixels off the window would not show; the loops keep to it.
  const int32_t x_first = std::max(r.x1, -1), x_last = std::min(r.x2, platform::WindowWidth() + 1);
  const int32_t y_first = std::max(r.y1, -1), y_last = std::min(r.y2, platform::WindowHeight() + 1);
  const int32_t x_inner = Clamp32(int64_t{r.x2} - 1), y_inner = Clamp32(int64_t{r.y2} - 1);
  for (int32_t x = x_first; x <= x_last; ++x) {
    if (x % 2 != 0) platform::PutPixel(x, r.y1, colour);
    else platform::PutPixel(x, y_inner, colour);
  }
  for (int32_t y = y_first; y <= y_last; ++y) {
    if (y % 2 != 0) platform::PutPixel(r.x1, y, colour);
    else platform::PutPixel(x_inner, y, colour);
  }
}

void ClickObject(const std::string& name) {
  if (name.empty()) return;
  WidgetEventState& s = State();
  s.last_pointer_x = platform::CursorX();
  s.last_pointer_y = platform::CursorY();
  const std::string upper = UpperCase(name);
  const int32_t count = ObjectCount();
  int32_t i = 1;
  while (i <= count && UpperCase(Object(i).name) != upper) ++i;
  if (i > count) {
    platform::WriteStatusRow("REACHES END+1 PROBLEM!!");
    return;
  }
  s.click_request = i;
  const int32_t previous = s.hovered_object;
  s.hovered_object = i;
  DrawObject(previous);
}

std::string FocusedName() { return Object(State().focused_object).name; }

std::string HoveredName() { return Object(State().hovered_object).name; }

void ResetHover() {
  WidgetEventState& s = State();
  s.hovered_object = 0;
  s.previous_hovered = 0;
}

void SetAutoAdvance(int32_t on) { State().auto_advance = on == 1 ? 1 : 0; }

void SetKeyboardNavigation(int32_t on) { State().keyboard_navigation = on == 1 ? 1 : 0; }

int32_t KeyboardNavigation() { return State().keyboard_navigation; }

void SetButtonState(const std::string& name, int32_t state) {
  const int32_t i = FindObject(name);
  if (i < 1) return;
  const int32_t type = Object(i).type_code;
  if (type != kTypeCaptionButton && type != kTypeLayer && type != kTypePictureButton) return;
  if (state == 0) SetObjectValue(i, "1");
  else if (state == 1 && type == kTypeCaptionButton) SetObjectValue(i, "4");
  else SetObjectValue(i, "3");
}

int32_t PressedMouseButton() {
  for (int32_t button = 1; button <= 3; ++button) {
    if (platform::MouseButtonEvent(button) == 1) return button;
  }
  return 0;
}

void CornerDot(platform::Colour colour) {
  const int32_t w = platform::WindowWidth();
  const int32_t h = platform::WindowHeight();
  platform::PutPixel(w - 5, h - 5, colour);
  platform::PutPixel(w - 6, h - 5, colour);
  platform::PutPixel(w - 5, h - 6, colour);
  platform::PutPixel(w - 6, h - 6, colour);
}

void InitObjects(int32_t reset_pictures) {
  ResetObjectTable();
  RememberProgramDirectory();
  ResetWidgetStep();
  ResetWidgetDrawing();
  if (reset_pictures == 1) pictures::ResetPictures();
  platform::ResetMouseButtons();
}

}  // namespace revarovid::objects
