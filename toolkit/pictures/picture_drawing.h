#pragma once
// Putting stored pictures on the main window: pixel by pixel, through a
// private memory bitmap, or through a window-sized back buffer.
//
// Placement: drawing at (x, y) sends cell (i, j) of the current rectangle to
// window pixel (x - X + i, y - Y + j) for i = X+1..X2+1, j = Y+1..Y2+1, so the
// picture's first cell lands at (x + 1, y + 1).
#include <cstdint>
#include <string>

#include "host/surface.h"
#include "toolkit/pictures/picture_store.h"

namespace revarovid::pictures {

struct DrawingState {
  bool transparency_on = false;
  Colour transparent_colour = 0;
  host::SurfaceHandle back_buffer = host::kNoSurface;
};

const DrawingState& PictureDrawingView();
// Transparency off, and no back buffer (an open one is released).
void ResetPictureDrawing();

// Transparency: while on, cells of the key colour are skipped.
void SetTransparentColour(Colour c);
Colour GetTransparentColour();
void ClearTransparentColour();

// One window pixel through PutPixel, unless it is the key colour while
// transparency is on.
void PutPicturePixel(int32_t x, int32_t y, Colour c);

void DrawPicture(const std::string& name, int32_t x, int32_t y);
void DrawPictureCentred(const std::string& name);
// Each cell i = X..X2, j = Y..Y2 at its own coordinates.
void DrawPictureInPlace(const std::string& name);

// Copy the covered window area into memory, set the pixels there, copy it
// back in one block. While a back buffer is open they draw into it instead,
// so that closing the back buffer does not wipe them out.
void DrawPictureBuffered(const std::string& name, int32_t x, int32_t y);
void DrawPictureCentredBuffered(const std::string& name);

// A display-sized copy of the window that several drawings share until
// EndBackBuffer puts it on the window in one block. Beginning again while one
// is open starts afresh from the window; ending without one does nothing.
void BeginBackBuffer();
host::SurfaceHandle GetBackBufferDC();  // kNoSurface when none is open
void DrawPictureToBackBuffer(const std::string& name, int32_t x, int32_t y);
void EndBackBuffer();

// One vertical stroke of colour c with DrawLine per column of the area a
// picture drawn at (x, y) covers: from (x - X + i, y) to (x - X + i, y + Y2 - Y).
void FillPictureArea(const std::string& name, int32_t x, int32_t y, Colour c);

// Copies of the picture over the whole window, stepping X2 - X by Y2 - Y
// (at least 1) from (1, 1). Nothing happens for an unknown name.
void TilePicture(const std::string& name);
// The same into a fresh back buffer, ignoring transparency.
void TilePictureBuffered(const std::string& name);

// Paints black what a picture drawn at (x, y) uncovers when it moves by
// (dx, dy), with vertical DrawLine strokes.
void ErasePictureTrail(const std::string& name, int32_t x, int32_t y, int32_t dx, int32_t dy);
// Erases the trail, then draws at the new place, skipping cells whose colour
// already equals the store cell at the target's coordinates.
void MovePicture(const std::string& name, int32_t old_x, int32_t old_y, int32_t new_x, int32_t new_y);

}  // namespace revarovid::pictures
