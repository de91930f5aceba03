/*
 * Lays out, paints and runs one message box drawn into a pixel buffer, then lays that box over the
 * caller's picture. OpenBox resets the single static BoxState, wraps the text and places the icon,
 * text, buttons and close cross, then Paint renders them on a temporary surface and copies the
 * result into the view. BoxInput hands keys and pad buttons to the shared BoxFocus logic, does its
 * own hit testing for the pointer, and repaints with fresh fonts when the look changed.
 * DrawBoxOver saves what the box covers the first time it draws, and PutBackBeneath restores that
 * copy; CloseBox discards it, so restoring has to come first.
 */
#include "host/drawn_message_box.h"

#include <algorithm>
#include <cstddef>

#include "host/box_keys.h"
#include "host/message_box.h"
#include "host/messages.h"
#include "host/text_render.h"

namespace host::drawn_box {
namespace {

// Red goes in the low byte and blue in the third, so Rgb(255, 64, 64) is 0x4040FF; the top byte
// stays zero, which keeps every colour distinct from kClear.
constexpr Pixel Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

// The menu buttons' plate and label colours.
constexpr Pixel kPlateTop = Rgb(28, 34, 66);
constexpr Pixel kPlateBottom = Rgb(10, 12, 28);
constexpr Pixel kCaptionBar = Rgb(40, 48, 92);
constexpr Pixel kLabel = Rgb(222, 226, 240);
constexpr Pixel kShadow = Rgb(0, 0, 0);
constexpr Pixel kPushedPlate = Rgb(60, 72, 130);
constexpr Pixel kDisabled = Rgb(90, 96, 120);
// A pixel of the box picture that leaves the picture beneath as it is (the
// rounded corners); real pixels never have the top byte set.
constexpr Pixel kClear = 0xFF000000u;

// Bits 0x10 to 0x40 of the style (masked by 0xF0) pick an accent and a glyph; any other value
// keeps kPlainAccent and no glyph, so no icon is drawn and the text moves left.
struct IconLook {
  uint32_t style_bits;
  Pixel accent;
  const char* glyph;
};

constexpr IconLook kIconLooks[] = {
    {0x10, Rgb(255, 64, 64), "X"},
    {0x20, Rgb(90, 170, 255), "?"},
    {0x30, Rgb(245, 215, 40), "!"},
    {0x40, Rgb(90, 170, 255), "i"},
};
constexpr Pixel kPlainAccent = Rgb(150, 160, 200);

constexpr int32_t kMargin = 16;
constexpr int32_t kCaptionHeight = 28;
constexpr int32_t kIconSize = 32;
constexpr int32_t kButtonHeight = 30;
constexpr int32_t kButtonMinWidth = 88;
constexpr int32_t kButtonGap = 10;
constexpr int32_t kMinBoxWidth = 240;
constexpr int32_t kMaxTextWidth = 600;
constexpr int32_t kTextCellHeight = 17;
constexpr int32_t kButtonCellHeight = 16;
constexpr int32_t kCornerRadius = 4;
// How far each of the first rows of a rounded corner stands in.
constexpr int32_t kCornerInset[kCornerRadius] = {3, 1, 1, 0};

struct BoxState {
  BoxView view;
  std::vector<std::string> lines;
  std::string caption;
  Pixel accent = kPlainAccent;
  const char* glyph = nullptr;
  PixelArea text_area;
  PixelArea icon_area;
  BoxFocus keys;  // the focus and what keys and pad buttons do, shared with every backend's box
  bool pointer_held = false;  // the left button went down on a button of the box
  // Index of the button the left press began on, -1 when none is held.
  int32_t held_button = -1;
  bool close_held = false;
  std::vector<Pixel> beneath;  // what the box covers, kept by DrawBoxOver
  // True from the first DrawBoxOver until PutBackBeneath, while beneath holds the covered pixels.
  bool beneath_kept = false;
};

// A function-local static, so there is one box at a time; OpenBox and CloseBox replace it
// wholesale.
BoxState& State() {
  static BoxState state;
  return state;
}

// Interpolates each of the three low bytes linearly; the top byte of the result is always zero.
// Blending 28 toward 10 with weight 5 of 10 gives 28 + (-18) * 5 / 10 = 19. A total of zero, as
// FillRounded passes for a one-row area, returns a.
Pixel Mix(Pixel a, Pixel b, int32_t weight_of_b, int32_t total) {
  if (total <= 0) return a;
  Pixel out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int32_t ca = static_cast<int32_t>((a >> shift) & 0xFF);
    const int32_t cb = static_cast<int32_t>((b >> shift) & 0xFF);
    out |= static_cast<Pixel>(ca + (cb - ca) * weight_of_b / total) << shift;
  }
  return out;
}

// Half-open: x2 and y2 lie outside.
bool Contains(const PixelArea& a, int32_t x, int32_t y) { return x >= a.x1 && x < a.x2 && y >= a.y1 && y < a.y2; }

PixelArea Offset(const PixelArea& a, int32_t dx, int32_t dy) { return {a.x1 + dx, a.y1 + dy, a.x2 + dx, a.y2 + dy}; }

// Uses the distance to the nearer of the top and bottom rows, so both ends are rounded; with
// height 30, rows 0 and 29 stand in 3 pixels and rows 1, 2, 27 and 28 stand in 1.
int32_t Inset(int32_t row, int32_t height) {
  const int32_t from_edge = std::min(row, height - 1 - row);
  return from_edge < kCornerRadius ? kCornerInset[from_edge] : 0;
}

// Fills a box with rounded corners, top to bottom from one colour to another.
void FillRounded(SurfaceHandle s, const PixelArea& a, Pixel top, Pixel bottom) {
  // Each row is a one-pixel strip narrowed by its inset, stepping from top at row 0 to bottom at
  // the last row.
  const int32_t h = a.y2 - a.y1;
  for (int32_t r = 0; r < h; ++r) {
    const int32_t in = Inset(r, h);
    FillRectangle(s, a.x1 + in, a.y1 + r, a.x2 - in, a.y1 + r + 1, Mix(top, bottom, r, h - 1));
  }
}

// A rounded plate with a frame of the given thickness.
void DrawPlate(SurfaceHandle s, const PixelArea& a, Pixel frame, int32_t thickness, Pixel top, Pixel bottom) {
  // The whole area is filled in the frame colour first, and the shrunken interior drawn over it
  // leaves a ring thickness pixels wide.
  FillRounded(s, a, frame, frame);
  FillRounded(s, {a.x1 + thickness, a.y1 + thickness, a.x2 - thickness, a.y2 - thickness}, top, bottom);
}

// Centres by the measured size; text wider than the area starts left of a.x1.
void DrawCentred(SurfaceHandle s, FontHandle font, const PixelArea& a, const std::string& text, Pixel colour) {
  int32_t w = 0, h = 0;
  MeasureText(font, text, w, h);
  SetSurfaceTextColour(s, colour);
  DrawText(s, font, a.x1 + (a.x2 - a.x1 - w) / 2, a.y1 + (a.y2 - a.y1 - h) / 2, text);
}

FontHandle GameFont(int32_t cell_height, int32_t weight) {
  FontDescription d;
  d.face_name = "ARIAL";
  d.char_set = 161;  // Greek, so Windows-1253 bytes draw as Greek letters
  d.height = cell_height;
  d.weight = weight;
  return CreateFont(d);
}

// The box's three fonts: its text, its caption and its buttons' labels.
struct BoxFonts {
  FontHandle text = kNoFont;
  FontHandle bold = kNoFont;
  FontHandle button = kNoFont;
  bool Made() const { return text != kNoFont && bold != kNoFont && button != kNoFont; }
};

BoxFonts MakeFonts() {
  return {GameFont(kTextCellHeight, 400), GameFont(kTextCellHeight, 700), GameFont(kButtonCellHeight, 700)};
}

void DeleteFonts(const BoxFonts& fonts) {
  DeleteFont(fonts.text);
  DeleteFont(fonts.bold);
  DeleteFont(fonts.button);
}

int32_t TextWidth(FontHandle font, const std::string& text) {
  int32_t w = 0, h = 0;
  MeasureText(font, text, w, h);
  return w;
}

// Splits the text at its line ends and wraps each line at blanks so that none
// is wider than max_width; a word wider than that is broken between letters.
std::vector<std::string> WrapText(FontHandle font, const std::string& text, int32_t max_width) {
  std::vector<std::string> lines;
  std::string paragraph;
  const auto wrap = [&](const std::string& p) {
    std::string line;
    size_t k = 0;
    // Running to p.size() inclusive gives an empty paragraph one empty word, so a blank line still
    // becomes a line of its own.
    while (k <= p.size()) {
      const size_t blank = std::min(p.find(' ', k), p.size());
      const std::string word = p.substr(k, blank - k);
      const std::string joined = line.empty() ? word : line + " " + word;
      // The first word of a line is always taken, even when too wide; the loop below then breaks
      // it.
      if (line.empty() || TextWidth(font, joined) <= max_width) {
        line = joined;
      } else {
        lines.push_back(line);
        line = word;
      }
      // Cuts off the longest prefix that fits, but at least one letter, and always leaves at least
      // one, so each pass shortens the line.
      while (TextWidth(font, line) > max_width && line.size() > 1) {
        size_t fit = 1;
        while (fit + 1 < line.size() && TextWidth(font, line.substr(0, fit + 1)) <= max_width) ++fit;
        lines.push_back(line.substr(0, fit));
        line.erase(0, fit);
      }
      // When no blank was left, blank is p.size() and k passes it, ending the loop.
      k = blank + 1;
    }
    lines.push_back(line);
  };
  // CR LF counts as one line end, a lone CR or LF as one each; tabs become blanks.
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c == '\r' || c == '\n') {
      wrap(paragraph);
      paragraph.clear();
      if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    } else {
      paragraph += c == '\t' ? ' ' : c;
    }
  }
  // The last paragraph is wrapped even when empty, so text ending in a line end gets a final empty
  // line.
  wrap(paragraph);
  // The line kept last takes " ..." and may then be wider than max_width.
  if (static_cast<int32_t>(lines.size()) > kMaxLines) {
    lines.resize(kMaxLines);
    lines.back() += " ...";
  }
  return lines;
}

// Draws the whole box picture from the layout and the buttons' states.
void Paint(const BoxFonts& fonts) {
  const FontHandle text_font = fonts.text, bold_font = fonts.bold, button_font = fonts.button;
  BoxState& s = State();
  BoxView& v = s.view;
  const int32_t w = v.area.x2 - v.area.x1;
  const int32_t h = v.area.y2 - v.area.y1;
  const SurfaceHandle surface = CreateSurface(w, h);
  // On failure view.pixels keeps what it had; right after OpenBox's reset that is nothing, so the
  // open fails.
  if (surface == kNoSurface) return;
  SetSurfaceBackgroundMode(surface, kTransparentMode);
  // Subtracting the box's origin turns picture coordinates into the surface's.
  const int32_t dx = -v.area.x1, dy = -v.area.y1;

  DrawPlate(surface, {0, 0, w, h}, s.accent, 2, kPlateTop, kPlateBottom);
  // The bar's first row stands in by the corner inset of row 2 (1 pixel) inside the 2-pixel frame,
  // so it starts at x = 3 and follows the inner rounding.
  FillRectangle(surface, 2 + kCornerInset[2], 2, w - 2 - kCornerInset[2], 3, kCaptionBar);
  FillRectangle(surface, 2, 3, w - 2, kCaptionHeight, kCaptionBar);
  // An accent line under the caption bar.
  FillRectangle(surface, 2, kCaptionHeight, w - 2, kCaptionHeight + 1, s.accent);
  SetSurfaceTextColour(surface, kLabel);
  // Puts the caption's cell at y = (28 - 17) / 2 + 1 = 6.
  DrawText(surface, bold_font, 10, (kCaptionHeight - kTextCellHeight) / 2 + 1, s.caption);

  const PixelArea cross = Offset(v.close_button, dx, dy);
  // The cross is greyed when Escape has no answer, as Pointer then refuses to hold it.
  const Pixel cross_colour = v.escape_answer != kAnswerNone ? kLabel : kDisabled;
  if (s.close_held) FillRectangle(surface, cross.x1, cross.y1, cross.x2, cross.y2, kPushedPlate);
  // Two diagonals, each two pixels thick; for the 22-pixel-wide cross OpenBox places, i runs from
  // 4 to 17.
  for (int32_t i = 4; i < cross.x2 - cross.x1 - 4; ++i) {
    for (int32_t t = 0; t < 2; ++t) {
      SetPixel(surface, cross.x1 + i + t, cross.y1 + i, cross_colour);
      SetPixel(surface, cross.x2 - 1 - i - t, cross.y1 + i, cross_colour);
    }
  }

  if (s.glyph != nullptr) {
    const PixelArea icon = Offset(s.icon_area, dx, dy);
    const int32_t r = kIconSize / 2;
    for (int32_t y = 0; y < kIconSize; ++y) {
      for (int32_t x = 0; x < kIconSize; ++x) {
        // Doubled offsets from the icon's centre keep to integers: with kIconSize 32, x = 0 gives
        // ex = -31, and the test is a circle of radius 16 through the pixels' centres.
        const int32_t ex = 2 * x + 1 - kIconSize, ey = 2 * y + 1 - kIconSize;
        if (ex * ex + ey * ey <= 4 * r * r) SetPixel(surface, icon.x1 + x, icon.y1 + y, s.accent);
      }
    }
    DrawCentred(surface, bold_font, icon, s.glyph, kPlateBottom);
  }

  SetSurfaceTextColour(surface, kLabel);
  const PixelArea text = Offset(s.text_area, dx, dy);
  int32_t line_height = 0, unused = 0;
  // Measured as OpenBox measures it, so the lines fill text_area exactly.
  MeasureText(text_font, "Ay", unused, line_height);
  for (size_t i = 0; i < s.lines.size(); ++i) {
    DrawText(surface, text_font, text.x1, text.y1 + static_cast<int32_t>(i) * line_height, s.lines[i]);
  }

  for (int32_t i = 0; i < v.button_count; ++i) {
    const PixelArea b = Offset(v.buttons[i].area, dx, dy);
    const bool focused = i == v.focus;
    const bool pushed = i == v.pushed;
    const Pixel top = pushed ? kPushedPlate : kPlateTop;
    // The focused button takes a 2-pixel label-coloured frame; a pushed one runs its gradient from
    // kPushedPlate down to kPlateTop, a lighter plate than the usual one.
    DrawPlate(surface, b, focused ? kLabel : s.accent, focused ? 2 : 1, top, pushed ? kPlateTop : kPlateBottom);
    const int32_t shift = pushed ? 1 : 0;
    DrawCentred(surface, button_font, Offset(b, shift, shift), v.buttons[i].label, kLabel);
  }

  // The corners outside the rounding show the picture beneath.
  const Pixel* pixels = SurfacePixels(surface);
  v.pixels.assign(pixels, pixels + static_cast<size_t>(w) * h);
  // On each row the pixels left and right of the rounding become kClear, so DrawBoxOver shows the
  // picture beneath there.
  for (int32_t r = 0; r < h; ++r) {
    const int32_t in = Inset(r, h);
    for (int32_t c = 0; c < in; ++c) {
      v.pixels[static_cast<size_t>(r) * w + c] = kClear;
      v.pixels[static_cast<size_t>(r) * w + (w - 1 - c)] = kClear;
    }
  }
  DeleteSurface(surface);
}

// Fonts are made for each repaint and deleted after; if they cannot be had, the previous picture
// stays.
void Repaint() {
  const BoxFonts fonts = MakeFonts();
  if (fonts.Made()) Paint(fonts);
  DeleteFonts(fonts);
}

// Takes picture coordinates; -1 when no button is under the point.
int32_t ButtonAt(int32_t x, int32_t y) {
  const BoxView& v = State().view;
  for (int32_t i = 0; i < v.button_count; ++i) {
    if (Contains(v.buttons[i].area, x, y)) return i;
  }
  return -1;
}

// Keeps the shared key state and the view's focus in step and asks for a redraw only on a change.
void SetFocus(int32_t index, bool& redraw) {
  BoxState& s = State();
  if (index == s.keys.focused) return;
  s.keys.focused = index;
  s.view.focus = index;
  redraw = true;
}

int32_t Key(const display::InputEvent& e, bool& redraw) {
  BoxState& s = State();
  const int32_t answer = BoxKey(s.keys, e, redraw);
  s.view.focus = s.keys.focused;
  // While the pointer holds a button its pushed look wins over the keys'.
  if (!s.pointer_held) s.view.pushed = s.keys.pressing ? s.keys.focused : -1;
  return answer;
}

int32_t Pointer(const display::InputEvent& e, bool& redraw) {
  BoxState& s = State();
  BoxView& v = s.view;
  // Button 1 is the left button. A press on a button holds it and focuses it; a press on the cross
  // holds the cross only when Escape has an answer.
  if (e.kind == display::InputKind::kButtonDown && e.button == 1) {
    const int32_t index = ButtonAt(e.x, e.y);
    if (index >= 0) {
      s.pointer_held = true;
      s.held_button = index;
      SetFocus(index, redraw);
      v.pushed = index;
      redraw = true;
    } else if (Contains(v.close_button, e.x, e.y) && v.escape_answer != kAnswerNone) {
      s.close_held = true;
      redraw = true;
    }
    return kAnswerNone;
  }
  // Moving off the held button lets it out in the picture, and moving back pushes it in again.
  if (e.kind == display::InputKind::kPointerMove && s.pointer_held) {
    const int32_t pushed = ButtonAt(e.x, e.y) == s.held_button ? s.held_button : -1;
    if (pushed != v.pushed) {
      v.pushed = pushed;
      redraw = true;
    }
    return kAnswerNone;
  }
  // A release answers only over the very button or cross it was pressed on; any release ends the
  // hold.
  if (e.kind == display::InputKind::kButtonUp && e.button == 1) {
    int32_t answer = kAnswerNone;
    if (s.pointer_held && ButtonAt(e.x, e.y) == s.held_button) answer = v.buttons[s.held_button].answer;
    if (s.close_held && Contains(v.close_button, e.x, e.y)) answer = v.escape_answer;
    if (s.pointer_held || s.close_held) redraw = true;
    s.pointer_held = false;
    s.close_held = false;
    s.held_button = -1;
    v.pushed = -1;
    return answer;
  }
  return kAnswerNone;
}

// The part of the box that lies on a picture of width x height.
PixelArea OnPicture(const PixelArea& box, int32_t width, int32_t height) {
  return {std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, width), std::min(box.y2, height)};
}

}  // namespace

bool OpenBox(const std::string& caption, const std::string& text, uint32_t style, int32_t width, int32_t height) {
  BoxState& s = State();
  // Reset first, so a failed open leaves nothing open.
  s = BoxState{};
  const BoxFonts fonts = MakeFonts();
  if (!fonts.Made() || width < 1 || height < 1) {
    DeleteFonts(fonts);
    return false;
  }
  const FontHandle text_font = fonts.text, bold_font = fonts.bold, button_font = fonts.button;

  BoxView& v = s.view;
  s.keys = StartBoxFocus(style);
  const BoxButtons& set = s.keys.buttons;
  v.button_count = set.count;
  v.escape_answer = set.escape_answer;
  v.focus = s.keys.focused;
  for (const IconLook& look : kIconLooks) {
    if ((style & 0xF0u) == look.style_bits) {
      s.accent = look.accent;
      s.glyph = look.glyph;
    }
  }
  s.caption = caption;

  const bool icon = s.glyph != nullptr;
  const int32_t text_left = kMargin + (icon ? kIconSize + kMargin : 0);
  // For an 800-wide picture with an icon, text_left is 64 and 800 - 64 - 16 - 8 = 712, so the 600
  // limit applies; the next line keeps at least 40.
  const int32_t widest = std::min(kMaxTextWidth, width - text_left - kMargin - 8);
  s.lines = WrapText(text_font, text, std::max(widest, 40));
  v.line_count = static_cast<int32_t>(s.lines.size());
  int32_t text_width = 0, line_height = 0, unused = 0;
  MeasureText(text_font, "Ay", unused, line_height);
  for (const std::string& line : s.lines) text_width = std::max(text_width, TextWidth(text_font, line));
  const int32_t text_height = line_height * v.line_count;

  int32_t buttons_width = 0;
  int32_t button_widths[kMaxButtons] = {};
  for (int32_t i = 0; i < set.count; ++i) {
    v.buttons[i].answer = set.answers[i];
    v.buttons[i].label = set.labels[i];
    // Each button is its label's width plus 24, but no less than 88; buttons_width adds the gaps
    // between them.
    button_widths[i] = std::max(kButtonMinWidth, TextWidth(button_font, v.buttons[i].label) + 24);
    buttons_width += button_widths[i] + (i > 0 ? kButtonGap : 0);
  }

  const int32_t body_height = std::max(text_height, icon ? kIconSize : 0);
  // The caption term leaves kCaptionHeight pixels for the close cross.
  int32_t w = std::max({kMinBoxWidth, text_left + text_width + kMargin, buttons_width + 2 * kMargin,
                        TextWidth(bold_font, caption) + 20 + kCaptionHeight});
  int32_t h = kCaptionHeight + kMargin + body_height + kMargin + kButtonHeight + kMargin;
  // Clamping to the picture keeps the box on it, even when that clips its contents.
  w = std::min(w, width);
  h = std::min(h, height);
  const int32_t x = (width - w) / 2, y = (height - h) / 2;
  v.area = {x, y, x + w, y + h};
  // The cross takes the caption bar's right end: 22 pixels wide and 24 high.
  v.close_button = {x + w - kCaptionHeight + 2, y + 3, x + w - 4, y + kCaptionHeight - 1};
  const int32_t body_top = y + kCaptionHeight + kMargin;
  s.icon_area = {x + kMargin, body_top, x + kMargin + kIconSize, body_top + kIconSize};
  // Text shorter than the icon is centred against it.
  const int32_t text_top = body_top + (body_height - text_height) / 2;
  s.text_area = {x + text_left, text_top, x + text_left + text_width, text_top + text_height};
  int32_t bx = x + (w - buttons_width) / 2;
  const int32_t by = y + h - kMargin - kButtonHeight;
  for (int32_t i = 0; i < set.count; ++i) {
    v.buttons[i].area = {bx, by, bx + button_widths[i], by + kButtonHeight};
    bx += button_widths[i] + kButtonGap;
  }
  Paint(fonts);
  DeleteFonts(fonts);
  // Open only when Paint produced a picture.
  v.open = !v.pixels.empty();
  return v.open;
}

// Also drops the saved picture beneath, after which PutBackBeneath returns an empty area.
void CloseBox() { State() = BoxState{}; }

const BoxView& Box() { return State().view; }

// A closed box answers nothing and never asks for a redraw.
int32_t BoxInput(const display::InputEvent& event, bool& redraw) {
  redraw = false;
  if (!State().view.open) return kAnswerNone;
  int32_t answer = kAnswerNone;
  switch (event.kind) {
    case display::InputKind::kKeyDown:
    case display::InputKind::kKeyUp:
    case display::InputKind::kPadButtonDown:
    case display::InputKind::kPadButtonUp: answer = Key(event, redraw); break;
    case display::InputKind::kPointerMove:
    case display::InputKind::kButtonDown:
    case display::InputKind::kButtonUp: answer = Pointer(event, redraw); break;
    default: break;
  }
  if (redraw) Repaint();
  return answer;
}

PixelArea DrawBoxOver(Pixel* picture, int32_t width, int32_t height) {
  BoxState& s = State();
  const BoxView& v = s.view;
  const PixelArea a = OnPicture(v.area, width, height);
  if (!v.open || picture == nullptr || a.Empty()) return PixelArea{};
  const int32_t bw = v.area.x2 - v.area.x1;
  const int32_t aw = a.x2 - a.x1;
  // Saved only once, so drawing again over a picture that already shows the box does not save the
  // box itself.
  if (!s.beneath_kept) {
    s.beneath.resize(static_cast<size_t>(aw) * (a.y2 - a.y1));
    for (int32_t y = a.y1; y < a.y2; ++y) {
      const Pixel* row = picture + static_cast<size_t>(y) * width + a.x1;
      std::copy(row, row + aw, s.beneath.begin() + static_cast<ptrdiff_t>(y - a.y1) * aw);
    }
    s.beneath_kept = true;
  }
  for (int32_t y = a.y1; y < a.y2; ++y) {
    // Starts at the clipped area's offset within the box, since the box may hang over the
    // picture's edge.
    const Pixel* from = v.pixels.data() + static_cast<size_t>(y - v.area.y1) * bw + (a.x1 - v.area.x1);
    const Pixel* under = s.beneath.data() + static_cast<size_t>(y - a.y1) * aw;
    Pixel* to = picture + static_cast<size_t>(y) * width + a.x1;
    // Clear corner pixels show the saved picture beneath, not the box.
    for (int32_t x = 0; x < aw; ++x) to[x] = from[x] == kClear ? under[x] : from[x];
  }
  return a;
}

PixelArea PutBackBeneath(Pixel* picture, int32_t width, int32_t height) {
  BoxState& s = State();
  const BoxView& v = s.view;
  const PixelArea a = OnPicture(v.area, width, height);
  if (!s.beneath_kept || picture == nullptr || a.Empty()) return PixelArea{};
  const int32_t aw = a.x2 - a.x1;
  // Restores only when the saved pixels match the clipped area's size, as they may not if the
  // picture's size changed since they were saved.
  if (s.beneath.size() != static_cast<size_t>(aw) * (a.y2 - a.y1)) return PixelArea{};
  for (int32_t y = a.y1; y < a.y2; ++y) {
    const Pixel* from = s.beneath.data() + static_cast<size_t>(y - a.y1) * aw;
    std::copy(from, from + aw, picture + static_cast<size_t>(y) * width + a.x1);
  }
  // The next DrawBoxOver then saves the picture beneath afresh.
  s.beneath_kept = false;
  return a;
}

}  // namespace host::drawn_box
