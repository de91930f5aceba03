/*
 * Draws the objects of the object table from their records. DrawObject picks a drawing routine by
 * numeric type, and the by-name, per-window and all-objects variants walk records 1..ObjectCount
 * and call it. The shared state holds the label colour for comments and labels and the name of the
 * active window, which chooses between a frame's active and inactive skin pieces. Skin buttons,
 * check buttons and window frames draw pictures stored under the skin piece names, so the skin
 * must be loaded first; caption buttons, boxes and bars are built from lines and boxes. Coordinate
 * sums are worked out in 64 bits and brought back with Clamp32.
 */
#include "toolkit/objects/widget_drawing.h"

#include <algorithm>

#include "toolkit/objects/object_table.h"
#include "toolkit/objects/screen_coordinates.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"
#include "toolkit/platform/text_output.h"
#include "toolkit/platform/window_setup.h"

namespace revarovid::objects {
namespace {

using platform::MakeColour;
using platform::UpperCase;

constexpr Colour kBlack = 0;
constexpr Colour kWhite = 0x00FFFFFF;
// Grey face plus lighter and darker edge greys give caption buttons their raised or pressed look.
const Colour kFace = MakeColour(192, 192, 192);
const Colour kLightEdge = MakeColour(223, 223, 223);
const Colour kDarkEdge = MakeColour(128, 128, 128);
const Colour kBoxFrame = MakeColour(44, 0, 255);
const Colour kBarRed = MakeColour(255, 0, 0);
const Colour kPlate = MakeColour(208, 219, 241);
const Colour kHoverCaption = MakeColour(255, 230, 23);

// One state for the whole program, created on first call; ResetWidgetDrawing sets the label colour
// to white and clears the active window.
WidgetDrawingState& State() {
  static WidgetDrawingState state;
  return state;
}

// Accepts only a single digit from '1' to last, so "", "0" and "12" are all rejected.
bool IsStateDigit(const std::string& state, char last) {
  return state.size() == 1 && state[0] >= '1' && state[0] <= last;
}

// "l" for "LARGE", "s" for "SMALL"; the error row and "s" otherwise.
std::string SizeLetter(const std::string& size, const char* error) {
  const std::string word = UpperCase(size);
  if (word == "LARGE") return "l";
  if (word == "SMALL") return "s";
  platform::WriteStatusRow(error);
  return "s";
}

// Any state other than "1".."3" is reported and drawn as "1". Picture names such as "btns1" or
// "chkl3" are therefore always built from one of the skin's loaded pieces.
std::string SkinState(const std::string& state, const char* error) {
  if (IsStateDigit(state, '3')) return state;
  platform::WriteStatusRow(error);
  return "1";
}

// A number of percent: blanks, an optional sign and digits, nothing else;
// 0 when the text is no number, and any run of digits above 100 is 100.
int32_t Percent(const std::string& text) {
  // Examples: " 45" gives 45, "-5" gives 0, "250" gives 100, "4x" gives 0.
  size_t p = 0;
  while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
  // A text made only of blanks, or a lone sign, is no number and gives 0.
  if (p == text.size()) return 0;
  int32_t value = 0;
  for (; p < text.size(); ++p) {
    if (text[p] < '0' || text[p] > '9') return 0;
    // Capping at 101 keeps value from overflowing however long the run of digits is; the final min
    // turns 101 into 100.
    value = std::min(value * 10 + (text[p] - '0'), 101);
  }
  return negative ? 0 : std::min(value, 100);
}

// The black box with its frame that text boxes and progress bars share.
void FramedBox(int32_t x1, int32_t y1, int32_t x2) {
  // The box's height is always one text row plus 8 pixels, which is why callers pass no bottom
  // edge.
  const int32_t bottom = Clamp32(int64_t{y1} + 8 + platform::TextHeight("A"));
  platform::SetPen(1, 1, 4);
  platform::DrawBox(x1, y1, x2, bottom, kBlack, kBlack);
  platform::DrawFrame(x1, y1, x2, bottom, kBoxFrame);
}

struct PieceSize {
  int32_t x = 0, y = 0;
};
PieceSize SizeOf(const std::string& picture) {
  return {pictures::PictureInfo(picture, "SIZEX"), pictures::PictureInfo(picture, "SIZEY")};
}

// How many tiles of size step fit in length; 0 for a piece of no size, never
// negative.
int64_t TileCount(int64_t length, int32_t step) {
  // Example: length 100 with step 30 gives 3 tiles, and the remaining 10 pixels stay uncovered.
  if (step <= 0 || length <= 0) return 0;
  return length / step;
}

// count copies of picture, the first at (x, y), each step further along x
// (horizontal) or y. Copies wholly off the window are skipped, so a huge
// count costs no more than the window's width.
void DrawTiles(const std::string& picture, int64_t x, int64_t y, int64_t count, int32_t step, bool horizontal) {
  if (count <= 0 || step <= 0) return;
  const int64_t start = horizontal ? x : y;
  const int64_t edge = horizontal ? platform::WindowWidth() : platform::WindowHeight();
  // A copy reaches at most step + 1 cells past its position; earlier copies
  // end before the window starts.
  int64_t k = std::max<int64_t>(0, (-start - step - 1) / step);
  // Example: start -100, step 30: k begins at (100 - 31) / 30 = 2, the copy at -40, so the copies
  // at -100 and -70 are never drawn. A start at 0 or above makes the division negative, and max
  // turns it into 0.
  for (; k < count; ++k) {
    const int64_t at = start + k * step;
    // Copy positions increase with k, so the first copy past the window's far edge ends the loop.
    if (at > edge) break;
    pictures::DrawPicture(picture, Clamp32(horizontal ? at : x), Clamp32(horizontal ? y : at));
  }
}

}  // namespace

const WidgetDrawingState& WidgetDrawingView() { return State(); }

void ResetWidgetDrawing() {
  WidgetDrawingState& s = State();
  s.label_colour = kWhite;
  s.active_window.clear();
}

Colour LabelColour() { return State().label_colour; }

// Only the type words COMMENT and LABEL, in any letter case, change the colour; any other word
// leaves it as it is.
void SetLabelColour(Colour colour, const std::string& type_word) {
  const std::string word = UpperCase(type_word);
  if (word == "COMMENT" || word == "LABEL") State().label_colour = colour;
}

const std::string& ActiveWindow() { return State().active_window; }

void SetActiveWindow(const std::string& name) { State().active_window = name; }

// Indexes outside 1..ObjectCount are ignored, and DATA and unknown codes draw nothing. A window is
// drawn active when its name matches ActiveWindow() ignoring case; its extra2 is not consulted.
// The frame's width and height are x2 - x1 and y2 - y1.
void DrawObject(int32_t index) {
  if (index < 1 || index > ObjectCount()) return;
  const ObjectRecord& r = Object(index);
  switch (r.type_code) {
    case kTypeWindow: {
      const int32_t active = UpperCase(r.name) == UpperCase(ActiveWindow()) ? 1 : 0;
      DrawWindowFrame(r.value, active, r.x1, r.y1, Clamp32(int64_t{r.x2} - r.x1), Clamp32(int64_t{r.y2} - r.y1));
      break;
    }
    case kTypeTextBox: DrawTextBox(r.value, r.x1, r.y1, r.x2, r.y2); break;
    case kTypeComment:
    case kTypeLabel: DrawLabelText(r.value, r.x1, r.y1); break;
    case kTypeProgressBar: DrawProgressBar(r.value, r.x1, r.y1, r.x2, r.y2); break;
    case kTypeCheckBoxLarge: DrawCheckButton("large", r.value, r.x1, r.y1); break;
    case kTypeCheckBox: DrawCheckButton("small", r.value, r.x1, r.y1); break;
    case kTypeButton: DrawSkinButton("small", r.value, r.x1, r.y1); break;
    case kTypeCaptionButton: DrawCaptionButton(r.value, r.extra1, r.x1, r.y1, r.x2, r.y2); break;
    case kTypeButtonLarge: DrawSkinButton("large", r.value, r.x1, r.y1); break;
    case kTypeIcon: DrawIcon(r.extra1, r.icon_caption, r.x1, r.y1); break;
    case kTypePasswordBox: DrawPasswordBox(r.value, r.x1, r.y1, r.x2, r.y2); break;
    case kTypePictureButton: DrawPictureButton(r.value, r.extra1, r.x1, r.y1); break;
    default: break;
  }
}

// Draws only the first record carrying the name, searching from index 1; when none matches it
// writes a status row and draws nothing.
void DrawObjectNamed(const std::string& name) {
  const std::string upper = UpperCase(name);
  for (int32_t i = 1; i <= ObjectCount(); ++i) {
    if (UpperCase(Object(i).name) == upper) {
      DrawObject(i);
      return;
    }
  }
  platform::WriteStatusRow("REACHES END+1 PROBLEM!!");
}

// Every object whose owning window matches is drawn, in table order, so later records cover
// earlier ones.
void DrawWindowContents(const std::string& name) {
  const std::string upper = UpperCase(name);
  for (int32_t i = 1; i <= ObjectCount(); ++i) {
    if (UpperCase(Object(i).owning_window) == upper) DrawObject(i);
  }
}

void DrawAllObjects() {
  for (int32_t i = 1; i <= ObjectCount(); ++i) DrawObject(i);
}

// State "3" draws the pressed look: black outer and dark inner edges all round, with the caption
// one pixel further right. Any other state draws the raised look: white and light edges top-left,
// dark and black edges bottom-right.
void DrawCaptionButton(const std::string& state, const std::string& caption, int32_t x1, int32_t y1, int32_t x2,
                       int32_t y2) {
  // "4" is a valid state here, unlike for skin buttons, and is drawn raised with a black caption.
  const bool valid = IsStateDigit(state, '4');
  if (!valid) platform::WriteStatusRow("Error in value of button !");
  const int32_t w = Clamp32(int64_t{x2} - x1);
  const int32_t h = Clamp32(int64_t{y2} - y1);
  const int32_t right = Clamp32(int64_t{x1} + w);
  const int32_t bottom = Clamp32(int64_t{y1} + h);
  auto line = [](int64_t ax, int64_t ay, int64_t bx, int64_t by, Colour c) {
    platform::DrawLine(Clamp32(ax), Clamp32(ay), Clamp32(bx), Clamp32(by), c);
  };
  const Colour background = platform::ReadBackgroundColour();
  platform::DrawBox(x1, y1, right, bottom, background, background);
  platform::DrawBox(x1, y1, right, bottom, kFace, kFace);
  // Centres the caption: a 100-wide button with a 40-wide caption gives room 60 and offset 30. A
  // caption wider than the button starts at x1.
  const int32_t room = Clamp32(int64_t{w} - platform::TextWidth(caption));
  const int32_t c = room <= 0 ? 0 : room / 2;
  if (state == "3") {
    line(x1, y1, right, y1, kBlack);
    line(x1, int64_t{y1} + 1, right, int64_t{y1} + 1, kDarkEdge);
    line(x1, int64_t{bottom} - 1, right, int64_t{bottom} - 1, kDarkEdge);
    line(x1, bottom, right, bottom, kBlack);
    line(x1, y1, x1, bottom, kBlack);
    line(int64_t{x1} + 1, int64_t{y1} + 1, int64_t{x1} + 1, int64_t{bottom} - 1, kDarkEdge);
    line(int64_t{right} - 1, int64_t{y1} + 1, int64_t{right} - 1, int64_t{bottom} - 1, kDarkEdge);
    line(right, y1, right, bottom, kBlack);
    platform::SetTextColour(kBlack);
    platform::WriteText(Clamp32(int64_t{x1} + c + 1), Clamp32(int64_t{y1} + 2), caption);
  } else {
    line(x1, y1, right, y1, kWhite);
    line(int64_t{x1} + 1, int64_t{y1} + 1, int64_t{right} - 2, int64_t{y1} + 1, kLightEdge);
    line(int64_t{x1} + 1, int64_t{bottom} - 1, int64_t{right} - 1, int64_t{bottom} - 1, kDarkEdge);
    line(x1, bottom, right, bottom, kBlack);
    line(x1, y1, x1, int64_t{bottom} - 1, kWhite);
    line(int64_t{x1} + 1, int64_t{y1} + 1, int64_t{x1} + 1, int64_t{bottom} - 2, kLightEdge);
    line(int64_t{right} - 1, int64_t{y1} + 1, int64_t{right} - 1, int64_t{bottom} - 2, kDarkEdge);
    line(right, y1, right, bottom, kBlack);
    // An unknown state keeps the caller's text colour.
    if (state == "2") platform::SetTextColour(kHoverCaption);
    else if (valid) platform::SetTextColour(kBlack);
    platform::WriteText(Clamp32(int64_t{x1} + c), Clamp32(int64_t{y1} + 2), caption);
  }
  // The text colour is left white afterwards, not restored to what the caller had.
  platform::SetTextColour(kWhite);
}

// The piece's area is painted black before the piece is drawn, so its transparent cells show black
// instead of whatever was drawn there before.
void DrawSkinButton(const std::string& size, const std::string& state, int32_t x, int32_t y) {
  const std::string letter = SizeLetter(size, "Error in size of button !");
  const std::string picture = "btn" + letter + SkinState(state, "Error in value of button !");
  pictures::FillPictureArea(picture, x, y, kBlack);
  pictures::DrawPicture(picture, x, y);
}

// Same order as skin buttons, except the black box is sized from the piece's SIZEX and SIZEY.
void DrawCheckButton(const std::string& size, const std::string& state, int32_t x, int32_t y) {
  const std::string letter = SizeLetter(size, "Error in size of check-button !");
  const std::string picture = "chk" + letter + SkinState(state, "Error in value of check-button !");
  const PieceSize s = SizeOf(picture);
  platform::DrawBox(x, y, Clamp32(int64_t{x} + s.x), Clamp32(int64_t{y} + s.y), kBlack, kBlack);
  pictures::DrawPicture(picture, x, y);
}

// State "1" draws base + "0" and "2".."4" draw base + "1": base "ok" with state "3" draws "ok1".
// Any other state draws nothing.
void DrawPictureButton(const std::string& state, const std::string& base, int32_t x, int32_t y) {
  if (state == "1") {
    pictures::DrawPictureBuffered(base + "0", x, y);
  } else if (state == "2" || state == "3" || state == "4") {
    pictures::DrawPictureBuffered(base + "1", x, y);
  }
}

// The fill runs from x1 + 4 to x1 + (x2 - x1) * p / 100 - 4, so x1 0, x2 200 and "50" end it at
// 96. The percent text is written before the fill and again after it, so it stays on top of the
// red; y2 is not used.
void DrawProgressBar(const std::string& percent, int32_t x1, int32_t y1, int32_t x2, int32_t) {
  const Colour saved = platform::TextColour();
  platform::SetTextColour(kWhite);
  FramedBox(x1, y1, x2);
  const std::string text = percent + "%";
  const int32_t text_x = Clamp32(int64_t{x1} + 4 + (int64_t{x2} - x1 - platform::TextWidth(text)) / 2);
  const int32_t text_y = Clamp32(int64_t{y1} + 4);
  platform::WriteText(text_x, text_y, text);
  platform::SetPen(1, 1, 1);
  const int32_t p = Percent(percent);
  const int64_t end = int64_t{x1} + (int64_t{x2} - x1) * p / 100 - 4;
  // No fill is drawn for 0, for a text that is no number, or when the end would not pass the left
  // margin.
  if (p > 0 && end > int64_t{x1} + 4) {
    platform::DrawBox(Clamp32(int64_t{x1} + 4), Clamp32(int64_t{y1} + 3), Clamp32(end),
                      Clamp32(int64_t{y1} + 4 + platform::TextHeight("A")), kBarRed, kBarRed);
  }
  platform::Delay(1);
  platform::WriteText(text_x, text_y, text);
  platform::Delay(1);
  platform::SetTextColour(saved);
}

void DrawTextBox(const std::string& text, int32_t x1, int32_t y1, int32_t x2, int32_t) {
  FramedBox(x1, y1, x2);
  platform::SetPen(1, 1, 1);
  platform::WriteText(Clamp32(int64_t{x1} + 4), Clamp32(int64_t{y1} + 4), text);
}

// One "*" is drawn per byte of text, spaced one "A" width apart; drawing stops at the window's
// right edge.
void DrawPasswordBox(const std::string& text, int32_t x1, int32_t y1, int32_t x2, int32_t) {
  FramedBox(x1, y1, x2);
  platform::SetPen(1, 1, 1);
  const int64_t step = platform::TextWidth("A");
  const int64_t right_edge = platform::WindowWidth();
  for (size_t i = 0; i < text.size(); ++i) {
    const int64_t at = int64_t{x1} + 4 + static_cast<int64_t>(i) * step;
    if (at > right_edge) break;  // the rest would not show
    platform::WriteText(Clamp32(at), Clamp32(int64_t{y1} + 4), "*");
  }
}

void DrawLabelText(const std::string& text, int32_t x, int32_t y) {
  const Colour saved = platform::TextColour();
  platform::SetTextColour(LabelColour());
  platform::WriteText(x, y, text);
  platform::SetTextColour(saved);
}

// The picture is placed at x plus half the difference between the padded caption's width and the
// picture's SIZEY. The caption plate, padded by a blank on each side, starts 5 pixels below the
// picture.
void DrawIcon(const std::string& picture, const std::string& caption, int32_t x, int32_t y) {
  const std::string text = " " + caption + " ";
  platform::SetTextColour(kBlack);
  const int64_t text_width = platform::TextWidth(text);
  const int32_t height = pictures::PictureInfo(picture, "SIZEY");
  pictures::DrawPicture(picture, Clamp32(x + (text_width - height) / 2), y);
  const int64_t plate_top = int64_t{y} + 5 + height;
  platform::DrawBox(x, Clamp32(plate_top), Clamp32(x + text_width), Clamp32(plate_top + platform::TextHeight("A")),
                    kPlate, kPlate);
  platform::WriteText(x, Clamp32(plate_top), text);
  platform::SetTextColour(kWhite);
}

void DrawWindowFrame(const std::string& title, int32_t active, int32_t x, int32_t y, int32_t width,
                     int32_t height) {
  // Only active == 1 selects the active pieces; any other value selects the "2" variants such as
  // "up2middle".
  const bool on = active == 1;
  const std::string m = on ? "upmiddle" : "up2middle";
  const std::string l = on ? "middleleft" : "middle2left";
  const std::string j = on ? "uptransection" : "up2transection";
  const std::string bl = on ? "downleft" : "down2left";
  const std::string tl = on ? "upleft" : "up2left";
  const PieceSize sm = SizeOf(m), sl = SizeOf(l), sj = SizeOf(j), sbl = SizeOf(bl), stl = SizeOf(tl);
  const PieceSize su = SizeOf("upmiddle2"), sur = SizeOf("upright"), smr = SizeOf("middleright");
  const PieceSize sdr = SizeOf("downright"), sdm = SizeOf("downmiddle");
  const PieceSize smin = SizeOf("btnminimize"), smax = SizeOf("btnmaximize");

  // Counts of tiles; a piece of no size is repeated 0 times and a window
  // smaller than its fixed pieces gets none, rather than a negative count.
  const int64_t n = su.x > 0 ? (int64_t{smin.x} + 2 * int64_t{smax.x}) / su.x + 3 : 0;
  // space is the title-bar room left for "upmiddle" tiles after the top-left, join and top-right
  // pieces and the n "upmiddle2" tiles that hold the buttons. Example: width 400, pieces 10, 8 and
  // 10 wide, and n 5 with 16-wide tiles give space 292, which at 20 pixels per tile is 14 tiles.
  const int64_t space = int64_t{width} - stl.x - sj.x - sur.x - n * su.x;
  const int64_t n_m = TileCount(space, sm.x);
  const int64_t n_r = TileCount(int64_t{height} - sur.y - sdr.y, smr.y);
  // The left side gets three tiles beyond what the height needs, starting below the top-left
  // piece; the bottom-left piece is drawn after it.
  const int64_t n_l = sl.y > 0 ? std::max<int64_t>(0, (int64_t{height} - sur.y - sdr.y - sbl.y) / sl.y + 3) : 0;

  // The size actually drawn: the request rounded down to whole tiles.
  const int64_t w = int64_t{stl.x} + n_m * sm.x + sj.x + n * su.x + sur.x;
  // w and h are rounded down to whole tiles, so the frame can end short of the request: space 292
  // with 20-wide tiles draws 280, 12 pixels less.
  const int64_t h = int64_t{sur.y} + n_r * smr.y + sdr.y;
  const int64_t n_b = TileCount(w - sbl.x - sdr.x, sdm.x);

  std::string shown = title;
  const int64_t title_width = platform::TextWidth(title);
  // A title wider than space loses one character per "A" width of overflow plus two for "..".
  // Example: 40 characters overflowing by 30 pixels with a 6-pixel "A" cut 5 and keep 33. If at
  // most one character would remain, only ".." is shown.
  if (title_width > space) {
    // The minimum of 1 keeps the division defined when "A" has no width.
    const int64_t letter = std::max(1, platform::TextWidth("A"));
    const int64_t cut = (title_width - space) / letter;
    const int64_t keep = static_cast<int64_t>(title.size()) - cut - 2;
    shown = keep <= 1 ? ".." : title.substr(0, static_cast<size_t>(keep)) + "..";
  }

  const int64_t left = x, top = y;
  // The inner plate is drawn before any piece, so the frame pieces drawn afterwards lie over its
  // edges.
  platform::DrawBox(Clamp32(left + sl.x + 2), Clamp32(top + stl.y + 1), Clamp32(left + w - smr.x),
                    Clamp32(top + h - sdm.y), kPlate, kPlate);

  pictures::DrawPicture(tl, x, y);
  DrawTiles(m, left + stl.x, top, n_m, sm.x, true);
  platform::WriteText(Clamp32(left + stl.x + 1), Clamp32(top + (int64_t{sm.y} - platform::TextHeight("A")) / 2),
                      shown);
  const int64_t join_x = left + stl.x + n_m * sm.x;
  pictures::DrawPicture(j, Clamp32(join_x), y);
  DrawTiles("upmiddle2", join_x + sj.x, top, n, su.x, true);
  pictures::DrawPicture("upright", Clamp32(left + w - sur.x), y);

  DrawTiles("middleright", left + w - smr.x, top + sur.y, n_r, smr.y, false);
  DrawTiles(l, left, top + stl.y, n_l, sl.y, false);

  pictures::DrawPicture(bl, x, Clamp32(top + h - sbl.y));
  DrawTiles("downmiddle", left + sbl.x, top + h - sdm.y, n_b, sdm.x, true);
  pictures::DrawPicture("downright", Clamp32(left + w - sdr.x), Clamp32(top + h - sdr.y));

  // The three title-bar buttons start 2 pixels right of the join piece, over the "upmiddle2"
  // tiles. Each follows the previous one by its width plus 2 and is centred on that strip's
  // height.
  int64_t c = int64_t{stl.x} + n_m * sm.x + sj.x + 2;
  const char* const buttons[] = {"btnminimize", "btnmaximize", "btnexit"};
  for (const char* button : buttons) {
    const PieceSize sb = SizeOf(button);
    pictures::DrawPicture(button, Clamp32(left + c), Clamp32(top + (int64_t{su.y} - sb.y) / 2));
    c += int64_t{sb.x} + 2;
  }
}

// Mode 3 paints horizontal blue bands, mode 1 shows the desktop after putting the text cursor at
// 0, 0, and mode 0 clears the window; any other mode does nothing.
void PaintBackground(int32_t mode) {
  const int64_t w = platform::WindowWidth();
  const int64_t h = platform::WindowHeight();
  if (mode == 3) {
    // Band height grows with the window: 768 rows give 768 / 256 + 10 = 13 pixels per band.
    const int32_t s = Clamp32(h / 256 + 10);
    platform::SetPen(1, 1, s);
    // Bands run from y 0 downward until one starts at or below the bottom edge; each line also
    // reaches s pixels past both sides.
    for (int64_t k = 1;; ++k) {
      const int64_t y = (k - 1) * s;
      platform::DrawLine(-s, Clamp32(y), Clamp32(w + s), Clamp32(y),
                         MakeColour(0, 0, static_cast<int32_t>((256 + k) & 0xFF)));
      if (y >= h) break;
    }
    platform::SetPen(1, 1, 1);
  } else if (mode == 1) {
    platform::SetTextCursor(0, 0);
    platform::ShowDesktop();
  } else if (mode == 0) {
    platform::ClearWindow();
  }
}

void FrameWindow() {
  const int32_t w = platform::WindowWidth();
  const int32_t h = platform::WindowHeight();
  const Colour blue = MakeColour(0, 0, 255);
  platform::SetPen(1, 1, 5);
  platform::DrawLine(1, 1, w, 1, blue);
  // The right and bottom lines lie 4 pixels inside the window's size, while the top and left lines
  // lie on row and column 1.
  platform::DrawLine(w - 4, 1, w - 4, h, blue);
  platform::DrawLine(w, h - 4, 1, h - 4, blue);
  platform::DrawLine(1, h, 1, 1, blue);
  platform::SetPen(1, 1, 1);
}

}  // namespace revarovid::objects
