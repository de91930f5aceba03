#pragma once
// What the files of the SDL backend share with each other.
#include <SDL.h>

#include <cstdint>

#include "host/display.h"

namespace host::sdl {

// Initialises SDL's video once (also before any window exists, for screen
// metrics and cursors); false when no display can be reached.
bool InitVideo();
// On X11: lets the connection live with an error that ending the program may
// cause (an event sent to a window already destroyed), and ends the program
// with status 1 and a message when the connection to the server is lost.
// Every other error is handled as before.
void InstallX11ErrorHandlers();
// Before SDL's video starts: the same error is let pass once SDL's video has
// ended and put back the handler it found, while SDL closes its connections.
// Every other error is handled as before.
void InstallX11ShutdownErrorHandler();
// The program's window, null while none is open.
SDL_Window* Window();
// Shows what is waiting to be shown once the display's refresh allows it,
// waiting for that moment if need be: for the modal waits (message boxes).
void FlushPresent();
// Sends what is waiting to be shown at once, whatever the display's refresh
// says: for the benchmark of the present path.
void PresentPendingNow();
// Puts the whole window picture on the screen again (after an exposure).
void RepaintWindow();
// The window changed its size or the picture its place: the next Present
// copies the whole picture (SDL may hand out the new framebuffer at the old
// one's address, so the display cannot always tell by itself).
void PictureMoved();

// The screen's size as the program sees it: the screen, or the window in
// window mode, divided by the scaling factor, at least 1024 x 768.
void ProgramScreenSize(int32_t& width, int32_t& height);
// The SDL window for a program window of width x height: where it goes on
// the screen, its size and its flags. A window as large as the program's
// screen covers the screen, or is an ordinary window in window mode; a
// smaller one is as large as it asks, scaled.
SDL_Rect WindowShape(int32_t width, int32_t height, uint32_t& flags);
// Lays the picture on the window as it is now (after it opened, was resized
// or switched between full screen and window).
void PlacePicture();
// True when the picture is not shown pixel for pixel from the window's corner.
bool Scaled();
// How much of the picture (from its top-left corner) reaches the framebuffer.
void ShownPart(const SDL_Surface* buffer, int32_t& width, int32_t& height);
// Copies an area of the picture (pitch pixels a row) into the framebuffer as
// it is scaled and placed, converting to the framebuffer's format; the area
// of the framebuffer written. All of the picture at once also blacks the bars.
PixelArea CopyScaled(SDL_Surface* buffer, const Pixel* pixels, int32_t pitch, const PixelArea& area);
// Pointer positions between the window's pixels and the program's.
void WindowToProgram(int32_t& x, int32_t& y);
void ProgramToWindow(int32_t& x, int32_t& y);
// Takes the display's own keys (Alt+Enter switches between full screen and a
// window); true when the event was one of them, which the program never sees.
bool HandleSystemKey(const SDL_Event& event);

// Waits for the desktop's events, at most timeout_ms (-1: no limit); may
// return early, so callers look at their events and wait again. With a
// joystick present it returns every few ms for SDL to read the pads, without
// SDL's own wait that then looks every millisecond.
void WaitForEvents(int32_t timeout_ms);

// The virtual-key code of a key's place on a US keyboard, 0 for keys that have none.
uint32_t VirtualKey(SDL_Scancode scancode);
// The input event that an SDL event stands for; false for events that are
// not input (those the backend handles itself, such as exposures).
bool TranslateEvent(const SDL_Event& sdl_event, display::InputEvent& event);

// Opens SDL's game controller subsystem once, after the video; pads are then
// reported as SDL finds them. Without it the program plays on without pads.
void InitPads();
// The pad event that an SDL controller event stands for; false for other events.
bool TranslatePadEvent(const SDL_Event& sdl_event, display::InputEvent& event);
// For the real-window tests only: with KELVO_TEST_PAD naming a FIFO, plugs in
// one virtual pad whose buttons and stick follow the lines written to it.
void AttachTestPad();

}  // namespace host::sdl
