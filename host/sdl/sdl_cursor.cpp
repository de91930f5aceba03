// The mouse pointer, its position and the Caps Lock state.
#include <algorithm>

#include "host/display.h"
#include "host/sdl/sdl_backend.h"

namespace host::display {
namespace {

struct CursorState {
  SDL_Cursor* cursor = nullptr;  // the one this backend made and shows
};
CursorState& Cursor() {
  static CursorState state;
  return state;
}

SDL_Cursor* MakeImageCursor(const CursorImage& image) {
  if (image.width < 1 || image.height < 1 || image.argb.size() < static_cast<size_t>(image.width) * image.height) {
    return nullptr;
  }
  // SDL only reads the pixels; the cursor keeps its own copy.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.argb.data()), image.width,
                                                            image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const int hot_x = std::clamp(image.hot_x, 0, image.width - 1);
  const int hot_y = std::clamp(image.hot_y, 0, image.height - 1);
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hot_x, hot_y);
  SDL_FreeSurface(surface);
  return cursor;
}

}  // namespace

void SetCursor(CursorKind kind, const CursorImage* image) {
  if (!sdl::InitVideo()) return;
  SDL_Cursor* next = nullptr;
  if (kind == CursorKind::kArrow) {
    next = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  } else if (kind == CursorKind::kImage && image) {
    next = MakeImageCursor(*image);
  }
  // A cursor that cannot be made shows no pointer, like a cursor file that
  // cannot be loaded.
  if (next) {
    SDL_SetCursor(next);
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    SDL_ShowCursor(SDL_DISABLE);
  }
  if (Cursor().cursor) SDL_FreeCursor(Cursor().cursor);
  Cursor().cursor = next;
}

void CursorPosition(int32_t& x, int32_t& y) {
  x = 0;
  y = 0;
  if (!sdl::InitVideo()) return;
  SDL_PumpEvents();
  // Relative to the window's top-left corner, which is the screen's origin
  // where the window covers the screen; a desktop that puts the window below
  // a panel must not shift where the program thinks the pointer is.
  // While the pointer is over the window its events say where it is in the
  // window's own coordinates; the window's position as SDL knows it can lag
  // behind a move made by someone else.
  SDL_Window* window = sdl::Window();
  int px = 0, py = 0;
  if (window != nullptr && SDL_GetMouseFocus() == window) {
    SDL_GetMouseState(&px, &py);
    x = px;
    y = py;
    sdl::WindowToProgram(x, y);
    return;
  }
  int wx = 0, wy = 0;
  SDL_GetGlobalMouseState(&px, &py);
  if (window != nullptr) SDL_GetWindowPosition(window, &wx, &wy);
  x = px - wx;
  y = py - wy;
  if (window != nullptr) sdl::WindowToProgram(x, y);
}

void WarpCursor(int32_t x, int32_t y) {
  if (!sdl::InitVideo()) return;
  if (SDL_Window* window = sdl::Window()) {
    sdl::ProgramToWindow(x, y);
    SDL_WarpMouseInWindow(window, x, y);
  } else {
    SDL_WarpMouseGlobal(x, y);
  }
}

bool CapsLockOn() { return sdl::InitVideo() && (SDL_GetModState() & KMOD_CAPS) != 0; }

}  // namespace host::display
