/*
 * Opens fonts with FreeType and draws Windows-1253 text onto pixel surfaces. CreateFont puts each
 * font in the first free slot of a fixed table, and its handle is the slot number plus one.
 * SetUpEntry turns the description into a cell height, an ascent, an em size, synthetic bold or
 * slant, a rotation and line metrics. GlyphFor renders each byte's glyph on first use and keeps it
 * in the entry. DrawText measures the text, fills the background if asked, blends the glyphs along
 * the turned pen line, adds the lines and reports the touched area to the surface once.
 */
#include "host/text_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "host/code_page.h"
#include "host/font_match.h"

namespace host {
namespace {

// Used when the description's height is zero.
constexpr int32_t kDefaultCellHeight = 16;
// Bigger requests are drawn at this size: a glyph of it already takes megabytes.
constexpr int32_t kMaxCellHeight = 2048;
// Above this cell height glyph pictures are not kept between calls.
constexpr int32_t kMaxCachedCellHeight = 256;
// How many matched faces to try when a font file will not open.
constexpr size_t kFaceCandidates = 8;
constexpr double kPi = 3.14159265358979323846;

// One cached byte of a font. measured means advance and offsets are known; drawn means coverage is
// current. Coverage can be dropped while the advance is kept.
struct Glyph {
  bool measured = false;
  bool drawn = false;  // coverage holds the glyph's picture
  int32_t advance = 0;  // whole pixels along the text's direction
  int32_t left = 0;     // picture's left edge from the pen, pixels right
  int32_t top = 0;      // picture's top edge from the pen, pixels up
  int32_t width = 0;
  int32_t rows = 0;
  std::vector<uint8_t> coverage;  // width x rows, 0 clear .. 255 solid
};

// A table slot; in_use false marks it free. The face is owned here and closed by DeleteFont.
// cell_height always ends in 1..kMaxCellHeight.
struct FontEntry {
  bool in_use = false;
  FontDescription description;
  std::string path;
  FT_Face face = nullptr;
  int32_t cell_height = kDefaultCellHeight;
  int32_t ascent = 0;  // baseline distance from the top of the cell
  // The em square in pixels, as handed to FreeType.
  double em_pixels = 0;
  bool embolden = false;
  bool oblique = false;
  FT_Pos embolden_strength = 0;  // 26.6
  bool rotated = false;
  double cos_angle = 1;
  double sin_angle = 0;
  int32_t underline_offset = 0;  // below the baseline
  int32_t strike_offset = 0;     // above the baseline
  int32_t line_thickness = 1;
  // False for cells taller than kMaxCachedCellHeight; ForgetPicture then drops coverage after each
  // use.
  bool cache_pictures = true;
  std::array<Glyph, 256> glyphs;  // by Windows-1253 byte
};

struct TextRenderState {
  FT_Library library = nullptr;
  bool library_tried = false;
  std::array<FontEntry, kMaxFonts> fonts;
  TextObserver text_observer = nullptr;
};

TextRenderState& State() {
  static TextRenderState state;
  return state;
}

// Initialises FreeType once. A failure is remembered, so every later CreateFont returns kNoFont
// without trying again.
FT_Library Library() {
  TextRenderState& s = State();
  if (!s.library_tried) {
    s.library_tried = true;
    if (FT_Init_FreeType(&s.library) != 0) s.library = nullptr;
  }
  return s.library;
}

// Out-of-range handles and free slots give null. A deleted handle stays null until CreateFont
// reuses its slot.
FontEntry* Entry(FontHandle font) {
  if (font < 1 || font > kMaxFonts) return nullptr;
  FontEntry& e = State().fonts[static_cast<size_t>(font - 1)];
  return e.in_use ? &e : nullptr;
}

// Converts to FreeType's 16.16 fixed point, for example 0.5 to 32768.
FT_Fixed ToFixed(double v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); }

// The face's full line height in font units, split at the baseline: the
// extent the system's own cell height counts.
void CellUnits(FT_Face face, int64_t& ascent, int64_t& descent) {
  // Tries the OS/2 Windows metrics first, then the face's ascender and descender, then a 4:1 split
  // of the em. The last resort keeps the sum positive, because callers divide by it. For example,
  // an em of 2048 gives 1638 and 410.
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  } else if (face->ascender - face->descender > 0) {
    ascent = face->ascender;
    descent = -face->descender;
  } else {
    ascent = face->units_per_EM * 4 / 5;
    descent = face->units_per_EM - ascent;
  }
  if (ascent + descent <= 0) {
    ascent = 4;
    descent = 1;
  }
}

// Used only to decide whether bold must be synthesised.
int32_t FaceWeight(FT_Face face) {
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF && os2->usWeightClass > 0) return os2->usWeightClass;
  return (face->style_flags & FT_STYLE_FLAG_BOLD) ? 700 : 400;
}

// A positive height is the cell height, a negative one is the em size, and zero means a 16-pixel
// cell. Example with ascent 1900, descent 500 and em 2048: height 24 gives cell 24, em 20.48 and
// ascent 19. Height -20 gives em 20 and cell lround(23.44) = 23.
bool SetUpEntry(FontEntry& e) {
  FT_Face face = e.face;
  const FontDescription& d = e.description;
  int64_t ascent_units = 0, descent_units = 0;
  CellUnits(face, ascent_units, descent_units);
  const double units = static_cast<double>(ascent_units + descent_units);
  // Falls back to the cell units so a zero units_per_EM cannot divide by zero.
  const double upem = face->units_per_EM > 0 ? face->units_per_EM : units;

  // Keeps the sizes and the int32 casts below within bounds.
  const int64_t requested = std::clamp<int64_t>(d.height, -kMaxCellHeight, kMaxCellHeight);
  if (requested > 0) {
    e.cell_height = static_cast<int32_t>(requested);
    e.em_pixels = requested * upem / units;
  } else if (requested < 0) {
    e.em_pixels = static_cast<double>(-requested);
    e.cell_height = std::clamp<int32_t>(static_cast<int32_t>(std::lround(e.em_pixels * units / upem)), 1,
                                        kMaxCellHeight);
  } else {
    e.cell_height = kDefaultCellHeight;
    e.em_pixels = kDefaultCellHeight * upem / units;
  }
  e.ascent = static_cast<int32_t>(std::lround(e.cell_height * ascent_units / units));

  double em_width = e.em_pixels;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  // A positive width is the average character width in pixels. It stretches the horizontal em so
  // that the face's xAvgCharWidth reaches it. Example: width 10, em 2048 and xAvgCharWidth 1024
  // give a horizontal em of 20.
  if (d.width > 0 && os2 != nullptr && os2->version != 0xFFFF && os2->xAvgCharWidth > 0) {
    em_width = std::min<double>(d.width, kMaxCellHeight) * upem / os2->xAvgCharWidth;
  }
  // Converts to 26.6 with a floor of one pixel, so FreeType never gets a zero size. At 72 dpi,
  // points equal pixels.
  const auto em26 = [](double px) { return std::max<FT_F26Dot6>(64, std::lround(px * 64.0)); };
  if (FT_Set_Char_Size(face, em26(em_width), em26(e.em_pixels), 72, 72) != 0) return false;

  // Bold is added only when the request is heavy and the face is not. The strength is em/24 pixels
  // and at least half a pixel: an em of 48 gives 128, which is two pixels.
  e.embolden = d.weight >= 600 && FaceWeight(face) < 600;
  e.embolden_strength = e.embolden ? std::max<FT_Pos>(32, std::lround(e.em_pixels * 64.0 / 24.0)) : 0;
  // Slant is added only when italic is asked for and the face is upright.
  e.oblique = d.italic != 0 && !(face->style_flags & FT_STYLE_FLAG_ITALIC);

  // The escapement is in tenths of a degree, and % keeps its sign. Exact quarter turns, either
  // sign, map to exact cosines and sines; -900 lands on case 2700. rotated is false only for
  // multiples of 3600.
  const int32_t tenths = d.escapement % 3600;
  e.rotated = tenths != 0;
  switch ((tenths + 3600) % 3600) {
    case 0: e.cos_angle = 1; e.sin_angle = 0; break;
    case 900: e.cos_angle = 0; e.sin_angle = 1; break;
    case 1800: e.cos_angle = -1; e.sin_angle = 0; break;
    case 2700: e.cos_angle = 0; e.sin_angle = -1; break;
    default:
      e.cos_angle = std::cos(tenths * kPi / 1800.0);
      e.sin_angle = std::sin(tenths * kPi / 1800.0);
  }

  // Underline thickness and depth come from the face and are scaled to pixels, each at least 1.
  // underline_position is negative below the baseline, hence the negation. The strike-through sits
  // at 0.3 of the ascent.
  const double scale = e.em_pixels / upem;
  e.line_thickness = std::max<int32_t>(1, static_cast<int32_t>(std::lround(face->underline_thickness * scale)));
  e.underline_offset = std::max<int32_t>(1, static_cast<int32_t>(std::lround(-face->underline_position * scale)));
  e.strike_offset = std::max<int32_t>(1, static_cast<int32_t>(std::lround(ascent_units * scale * 0.3)));
  e.cache_pictures = e.cell_height <= kMaxCachedCellHeight;
  return true;
}

// Copies a rendered bitmap into a glyph's coverage, 8 bits a pixel.
void CopyBitmap(const FT_Bitmap& bitmap, Glyph& g) {
  g.width = static_cast<int32_t>(bitmap.width);
  g.rows = static_cast<int32_t>(bitmap.rows);
  g.coverage.assign(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows), 0);
  const int32_t pitch = std::abs(bitmap.pitch);
  for (int32_t r = 0; r < g.rows; ++r) {
    const int32_t memory_row = bitmap.pitch >= 0 ? r : g.rows - 1 - r;
    const uint8_t* src = bitmap.buffer + static_cast<ptrdiff_t>(memory_row) * pitch;
    uint8_t* dst = g.coverage.data() + static_cast<size_t>(r) * static_cast<size_t>(g.width);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
      const int32_t levels = std::max<int32_t>(1, bitmap.num_grays - 1);
      for (int32_t c = 0; c < g.width; ++c) dst[c] = static_cast<uint8_t>(src[c] * 255 / levels);
    } else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
      for (int32_t c = 0; c < g.width; ++c) dst[c] = (src[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
    }
  }
}

// Tells a blank missing-glyph mark apart from one that draws something.
bool HasInk(const Glyph& g) {
  return std::any_of(g.coverage.begin(), g.coverage.end(), [](uint8_t a) { return a != 0; });
}

// Loads, styles, turns and renders one glyph of the face into g.
bool RenderGlyph(FontEntry& e, FT_UInt index, Glyph& g) {
  FT_Face face = e.face;
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  FT_GlyphSlot slot = face->glyph;
  g.advance = static_cast<int32_t>((slot->advance.x + 32) >> 6);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (e.oblique) {
      // The slant of a sloped face: about 12 degrees.
      FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
      FT_Outline_Transform(&slot->outline, &shear);
    }
    if (e.embolden) {
      FT_Outline_EmboldenXY(&slot->outline, e.embolden_strength, e.embolden_strength);
      g.advance += static_cast<int32_t>((e.embolden_strength + 32) >> 6);
    }
    if (e.rotated) {
      FT_Matrix turn{ToFixed(e.cos_angle), ToFixed(-e.sin_angle), ToFixed(e.sin_angle), ToFixed(e.cos_angle)};
      FT_Outline_Transform(&slot->outline, &turn);
    }
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  // Offsets of the bitmap from the pen; top counts upward.
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  CopyBitmap(slot->bitmap, g);
  return true;
}

// The glyph of one byte. A byte outside the code page, or a letter the face
// lacks, shows as the face's missing-glyph mark; should that mark be blank the
// question mark stands in, so such a byte is never invisible.
Glyph& GlyphFor(FontEntry& e, uint8_t byte, bool picture) {
  Glyph& g = e.glyphs[byte];
  if (g.measured && (g.drawn || !picture)) return g;
  const char32_t cp = Cp1253ToCodePoint(byte);
  const FT_UInt index = FT_Get_Char_Index(e.face, cp);
  // Cleared first so that no coverage from an earlier render survives.
  g = Glyph{};
  if (!RenderGlyph(e, index, g)) g = Glyph{};
  if (index == 0 && !HasInk(g)) {
    Glyph mark;
    const FT_UInt question = FT_Get_Char_Index(e.face, U'?');
    if (question != 0 && RenderGlyph(e, question, mark)) g = std::move(mark);
  }
  g.measured = true;
  g.drawn = true;
  return g;
}

// Only fonts with large cells drop pictures. The advance stays, so measuring again needs no render
// while drawing renders anew. shrink_to_fit returns the memory.
void ForgetPicture(FontEntry& e, Glyph& g) {
  if (e.cache_pictures) return;
  g.drawn = false;
  g.coverage.clear();
  g.coverage.shrink_to_fit();
}

// Mixes the three low bytes one at a time with rounding and clears the top byte. Example: dst 0,
// src 255 and alpha 128 give 32767 / 255 = 128.
uint32_t Blend(uint32_t dst, uint32_t src, uint32_t alpha) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t d = (dst >> shift) & 0xFF;
    const uint32_t s = (src >> shift) & 0xFF;
    out |= ((s * alpha + d * (255 - alpha) + 127) / 255) << shift;
  }
  return out;
}

// The pixel rectangle that is touched, clipped to the surface.
struct Target {
  Pixel* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  PixelArea changed;
};

// (gx, gy) is the picture's top-left on the surface, clipped to it. int64 keeps far-off
// coordinates from overflowing. Alpha 255 copies the colour and 0 leaves the pixel alone.
void BlendGlyph(Target& t, const Glyph& g, int64_t gx, int64_t gy, Pixel colour) {
  const int64_t x1 = std::max<int64_t>(gx, 0), y1 = std::max<int64_t>(gy, 0);
  const int64_t x2 = std::min<int64_t>(gx + g.width, t.width), y2 = std::min<int64_t>(gy + g.rows, t.height);
  if (x1 >= x2 || y1 >= y2) return;
  for (int64_t y = y1; y < y2; ++y) {
    const uint8_t* src = g.coverage.data() + (y - gy) * g.width;
    Pixel* dst = t.pixels + y * t.width;
    for (int64_t x = x1; x < x2; ++x) {
      const uint32_t a = src[x - gx];
      if (a == 255) {
        dst[x] = colour;
      } else if (a != 0) {
        dst[x] = Blend(dst[x], colour, a);
      }
    }
  }
  t.changed = UnionOf(t.changed, PixelArea{static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(x2),
                static_cast<int32_t>(y2)});
}

// Fills the turned rectangle that starts at (px, py) and spans length along
// the text's direction and depth across it (downwards for upright text).
void FillTurnedRectangle(Target& t, const FontEntry& e, double px, double py, double length, double depth,
                         Pixel colour) {
  // Scans the bounding box of the four corners and sets each pixel whose centre projects into [0,
  // length) along the text and [0, depth) across it. Upright, this is exactly px..px+length by
  // py..py+depth. At 90 degrees, "along" points up and "down" points right. The whole box is
  // reported as changed.
  if (length <= 0 || depth <= 0) return;
  const double ux = e.cos_angle, uy = -e.sin_angle;  // along the text
  const double vx = e.sin_angle, vy = e.cos_angle;   // down the text
  const double xs[4] = {px, px + ux * length, px + vx * depth, px + ux * length + vx * depth};
  const double ys[4] = {py, py + uy * length, py + vy * depth, py + uy * length + vy * depth};
  const int64_t x1 = std::max<int64_t>(0, static_cast<int64_t>(std::floor(*std::min_element(xs, xs + 4))));
  const int64_t y1 = std::max<int64_t>(0, static_cast<int64_t>(std::floor(*std::min_element(ys, ys + 4))));
  const int64_t x2 = std::min<int64_t>(t.width, static_cast<int64_t>(std::ceil(*std::max_element(xs, xs + 4))));
  const int64_t y2 = std::min<int64_t>(t.height, static_cast<int64_t>(std::ceil(*std::max_element(ys, ys + 4))));
  if (x1 >= x2 || y1 >= y2) return;
  for (int64_t y = y1; y < y2; ++y) {
    Pixel* row = t.pixels + y * t.width;
    for (int64_t x = x1; x < x2; ++x) {
      const double cx = x + 0.5 - px, cy = y + 0.5 - py;
      const double s = cx * ux + cy * uy;
      const double d = cx * vx + cy * vy;
      if (s >= 0 && s < length && d >= 0 && d < depth) row[x] = colour;
    }
  }
  t.changed = UnionOf(t.changed, PixelArea{static_cast<int32_t>(x1), static_cast<int32_t>(y1), static_cast<int32_t>(x2),
                static_cast<int32_t>(y2)});
}

}  // namespace

// Tries up to kFaceCandidates matches in order. Faces that fail to open, are not scalable or
// cannot be sized are closed, and the next one is tried. The entry stays not in use until one
// succeeds; if none does, it is reset.
FontHandle CreateFont(const FontDescription& description) {
  TextRenderState& s = State();
  FT_Library library = Library();
  if (library == nullptr) return kNoFont;
  size_t slot = 0;
  while (slot < s.fonts.size() && s.fonts[slot].in_use) ++slot;
  if (slot == s.fonts.size()) return kNoFont;

  FontEntry& e = s.fonts[slot];
  e = FontEntry{};
  e.description = description;
  // Face names are cut to 31 bytes before matching.
  if (e.description.face_name.size() > 31) e.description.face_name.resize(31);
  for (const MatchedFace& candidate : MatchFaces(e.description, kFaceCandidates)) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, candidate.path.c_str(), candidate.index, &face) != 0) continue;
    e.face = face;
    if (FT_IS_SCALABLE(face) && SetUpEntry(e)) {
      e.path = candidate.path;
      e.in_use = true;
      return static_cast<FontHandle>(slot + 1);
    }
    FT_Done_Face(face);
    e.face = nullptr;
  }
  e = FontEntry{};
  return kNoFont;
}

// Resetting the slot frees it and makes the handle invalid; unknown handles are ignored.
void DeleteFont(FontHandle font) {
  FontEntry* e = Entry(font);
  if (e == nullptr) return;
  FT_Done_Face(e->face);
  *e = FontEntry{};
}

std::string FontFilePath(FontHandle font) {
  const FontEntry* e = Entry(font);
  return e != nullptr ? e->path : std::string();
}

// Sums the unrotated advances. A bad handle gives 0 x 0. Empty text gives width 0 with the cell
// height.
void MeasureText(FontHandle font, const std::string& text, int32_t& width, int32_t& height) {
  width = 0;
  height = 0;
  FontEntry* e = Entry(font);
  if (e == nullptr) return;
  int64_t total = 0;
  for (char c : text) {
    Glyph& g = GlyphFor(*e, static_cast<uint8_t>(c), false);
    total += g.advance;
    ForgetPicture(*e, g);
  }
  width = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
  height = e->cell_height;
}

void SetTextObserver(TextObserver observer) { State().text_observer = observer; }

void DrawText(SurfaceHandle surface, FontHandle font, int32_t x, int32_t y, const std::string& text) {
  // The observer sees the text even when the font or surface is unusable.
  if (State().text_observer != nullptr) State().text_observer(text);
  FontEntry* e = Entry(font);
  Target t{SurfacePixels(surface), SurfaceWidth(surface), SurfaceHeight(surface), {}};
  if (e == nullptr || t.pixels == nullptr || t.width < 1 || t.height < 1) return;
  const Pixel colour = SurfaceTextColour(surface);

  int32_t width = 0, height = 0;
  MeasureText(font, text, width, height);
  // The opaque fill is the measured width by the cell height, turned with the text.
  if (SurfaceBackgroundMode(surface) == kOpaqueMode) {
    FillTurnedRectangle(t, *e, x, y, width, height, SurfaceBackground(surface));
  }

  // The pen starts on the baseline, ascent below the cell's top-left corner
  // in the text's own downward direction.
  const double pen_x = x + e->ascent * e->sin_angle;
  const double pen_y = y + e->ascent * e->cos_angle;
  int64_t advanced = 0;
  for (char c : text) {
    Glyph& g = GlyphFor(*e, static_cast<uint8_t>(c), true);
    // The pen moves along (cos, -sin) because y grows downward; at 90 degrees each advance moves
    // it up.
    const double ox = pen_x + advanced * e->cos_angle;
    const double oy = pen_y - advanced * e->sin_angle;
    // The pen is rounded first and the integer bitmap offsets added after; top is subtracted
    // because it counts upward.
    BlendGlyph(t, g, std::llround(ox) + g.left, std::llround(oy) - g.top, colour);
    advanced += g.advance;
    ForgetPicture(*e, g);
  }

  const double thickness = e->line_thickness;
  if (e->description.underline) {
    // The band starts half a thickness above the line's depth. Example: ascent 19, offset 2 and
    // thickness 2 give 20, covering rows y+20..y+21 when upright.
    const double down = e->ascent + e->underline_offset - thickness / 2;
    FillTurnedRectangle(t, *e, x + down * e->sin_angle, y + down * e->cos_angle, width, thickness, colour);
  }
  if (e->description.strike_out) {
    const double down = e->ascent - e->strike_offset - thickness / 2;
    FillTurnedRectangle(t, *e, x + down * e->sin_angle, y + down * e->cos_angle, width, thickness, colour);
  }
  // One mark covers the background, the glyphs and both lines.
  MarkChanged(surface, t.changed);
}

}  // namespace host
