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
// Puts the whole window picture on the screen again (after an exposure or a
// reset of the renderer's textures).
void RepaintWindow();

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
