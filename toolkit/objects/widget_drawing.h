#pragma once
// Painting objects of the object table onto the main window: one drawing
// operation per object type, a dispatch by type, whole screens, and the
// window background.
//
// Button state digits: "1" normal, "2" hover, "3" pressed or checked,
// "4" clicked (caption buttons, drawn like "1") or toggled on.
#include <cstdint>
#include <string>

#include "toolkit/platform/colour.h"

namespace revarovid::objects {

using platform::Colour;

struct WidgetDrawingState {
  Colour label_colour = 0x00FFFFFF;  // labels and comments are always written in it
  std::string active_window;         // NAME of the active WINDOW object; empty for none
};

const WidgetDrawingState& WidgetDrawingView();
// White labels and no active window, as after InitObjects.
void ResetWidgetDrawing();

Colour LabelColour();
// Sets the label colour when type_word is "COMMENT" or "LABEL" (any letter
// case); any other word changes nothing.
void SetLabelColour(Colour colour, const std::string& type_word);
const std::string& ActiveWindow();
void SetActiveWindow(const std::string& name);

// The object at index by its type; index 0, unknown indexes, DATA and LAYER
// objects draw nothing.
void DrawObject(int32_t index);
// The first object (lowest index) of that name; a status row when none.
void DrawObjectNamed(const std::string& name);
// Every object, in index order, whose OWNINGWINDOW is name (any letter case).
void DrawWindowContents(const std::string& name);
// Objects 1..ObjectCount in index order; later ones paint over earlier ones.
void DrawAllObjects();

// A grey button with a bevel and a centred caption; state "3" sunken, others
// raised, "2" with its caption in yellow. Leaves the text colour white.
void DrawCaptionButton(const std::string& state, const std::string& caption, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2);
// Skin picture "btn" + "l"/"s" + state; size is "LARGE" or "SMALL", state "1".."3".
void DrawSkinButton(const std::string& size, const std::string& state, int32_t x, int32_t y);
// Skin picture "chk" + "l"/"s" + state, on a black box of its size.
void DrawCheckButton(const std::string& size, const std::string& state, int32_t x, int32_t y);
// base + "0" for state "1"; base + "1" for "2", "3" and "4"; nothing otherwise.
void DrawPictureButton(const std::string& state, const std::string& base, int32_t x, int32_t y);
// A framed black box with the percentage text centred and a red bar; text
// that is no number fills nothing, anything above 100 fills as 100. y2 is not used.
void DrawProgressBar(const std::string& percent, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// A framed black box one text row high with the text in the current text
// colour. y2 is not used: the height follows the font.
void DrawTextBox(const std::string& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The same box with one "*" per character.
void DrawPasswordBox(const std::string& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The text in the label colour; the text colour is kept.
void DrawLabelText(const std::string& text, int32_t x, int32_t y);
// The picture above a light caption plate. Leaves the text colour white.
void DrawIcon(const std::string& picture, const std::string& caption, int32_t x, int32_t y);
// A window framed with the skin's pieces, rounded down to whole tiles, its
// title cut with ".." when it does not fit; active = 1 uses the active
// pieces. A piece of no size is not repeated.
void DrawWindowFrame(const std::string& title, int32_t active, int32_t x, int32_t y, int32_t width, int32_t height);

// 3: bands from black towards blue downwards; 1: the desktop picture;
// 0: cleared to the background colour; any other mode: nothing.
void PaintBackground(int32_t mode);
// A blue frame 5 pixels wide along the window's edges.
void FrameWindow();

}  // namespace revarovid::objects
