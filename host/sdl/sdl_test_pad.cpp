// A virtual pad for the real-window tests, which cannot plug in a real one.
// KELVO_TEST_PAD names a FIFO; each line written to it sets the pad:
//   down NAME / up NAME   a button (a, b, back, start, up, down, left, right)
//   stick X Y             the left stick (-32768 to 32767, left and up negative)
// A thread reads the lines and sets SDL's virtual joystick, which SDL then
// reports like any pad. Unset, nothing of this exists.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

struct TestPadState {
  SDL_Joystick* joystick = nullptr;
  const char* path = nullptr;
};

TestPadState& State() {
  static TestPadState state;
  return state;
}

int ButtonNamed(const char* name) {
  static const struct {
    const char* name;
    int button;
  } kButtons[] = {
      {"a", SDL_CONTROLLER_BUTTON_A},          {"b", SDL_CONTROLLER_BUTTON_B},
      {"back", SDL_CONTROLLER_BUTTON_BACK},    {"start", SDL_CONTROLLER_BUTTON_START},
      {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},   {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
  };
  for (const auto& b : kButtons) {
    if (std::strcmp(b.name, name) == 0) return b.button;
  }
  return -1;
}

void FollowLine(const char* line) {
  SDL_Joystick* joystick = State().joystick;
  char word[16] = {}, name[16] = {};
  int x = 0, y = 0;
  if (std::sscanf(line, "stick %d %d", &x, &y) == 2) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
  } else if (std::sscanf(line, "%15s %15s", word, name) == 2 && ButtonNamed(name) >= 0) {
    const bool down = std::strcmp(word, "down") == 0;
    if (down || std::strcmp(word, "up") == 0) SDL_JoystickSetVirtualButton(joystick, ButtonNamed(name), down ? 1 : 0);
  }
}

// Reads the FIFO for the program's whole run; a writer may come and go.
int ReadLines(void*) {
  for (;;) {
    std::FILE* file = std::fopen(State().path, "r");
    if (file == nullptr) return 1;
    char line[128];
    while (std::fgets(line, sizeof line, file) != nullptr) FollowLine(line);
    std::fclose(file);
  }
}

}  // namespace

void AttachTestPad() {
  const char* path = std::getenv("KELVO_TEST_PAD");
  struct stat info {};
  if (path == nullptr || stat(path, &info) != 0 || !S_ISFIFO(info.st_mode)) return;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.name = "Kelvo test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  State().joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (State().joystick == nullptr) {
    std::fprintf(stderr, "kelvo: no test pad: %s\n", SDL_GetError());
    return;
  }
  State().path = path;
  SDL_DetachThread(SDL_CreateThread(ReadLines, "kelvo test pad", nullptr));
}

}  // namespace host::sdl
