// Game pads through SDL's game controller interface: SDL's own mapping
// database names the buttons of known pads, and SDL_GAMECONTROLLERCONFIG
// adds mappings for others. Pads are opened as SDL reports them (those
// present at the start too) and closed when they go.
#include <cstdio>

#include "host/display.h"
#include "host/pads.h"
#include "host/sdl/sdl_backend.h"

namespace host::sdl {
namespace {

using display::InputEvent;
using display::InputKind;
using display::PadButton;

struct OpenPad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  int32_t x = 0, y = 0;  // the left stick as last reported
};

struct SdlPadState {
  bool ready = false;
  OpenPad pads[kMaxPads];
};

SdlPadState& State() {
  static SdlPadState state;
  return state;
}

OpenPad* Find(SDL_JoystickID id) {
  for (OpenPad& pad : State().pads) {
    if (pad.controller != nullptr && pad.id == id) return &pad;
  }
  return nullptr;
}

bool Added(int32_t device_index, InputEvent& event) {
  OpenPad* slot = nullptr;
  for (OpenPad& pad : State().pads) {
    if (slot == nullptr && pad.controller == nullptr) slot = &pad;
  }
  if (slot == nullptr) return false;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (controller == nullptr) return false;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL reports a pad present at the start once more when its device list settles.
  if (Find(id) != nullptr) {
    SDL_GameControllerClose(controller);
    return false;
  }
  *slot = OpenPad{controller, id, 0, 0};
  event.kind = InputKind::kPadPlugged;
  event.pad = id;
  return true;
}

// A joystick that SDL cannot map to the pad layout stays unused; the player
// is told how to give it a mapping.
void NameUnmappedJoystick(int32_t device_index) {
  if (SDL_IsGameController(device_index)) return;
  char guid[33] = {};
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device_index), guid, sizeof guid);
  const char* name = SDL_JoystickNameForIndex(device_index);
  std::fprintf(stderr, "kelvo: the joystick \"%s\" has no game-pad mapping; add one for %s in SDL_GAMECONTROLLERCONFIG\n",
               name != nullptr ? name : "", guid);
}

bool Removed(SDL_JoystickID id, InputEvent& event) {
  OpenPad* pad = Find(id);
  if (pad == nullptr) return false;
  SDL_GameControllerClose(pad->controller);
  *pad = OpenPad{};
  event.kind = InputKind::kPadUnplugged;
  event.pad = id;
  return true;
}

PadButton ButtonOf(uint8_t button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::kA;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::kB;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::kBack;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::kStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::kRight;
    default: return PadButton::kOther;
  }
}

bool Axis(const SDL_ControllerAxisEvent& axis, InputEvent& event) {
  OpenPad* pad = Find(axis.which);
  if (pad == nullptr) return false;
  if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
    pad->x = axis.value;
  } else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
    pad->y = axis.value;
  } else {
    return false;
  }
  event.kind = InputKind::kPadStick;
  event.pad = axis.which;
  event.x = pad->x;
  event.y = pad->y;
  return true;
}

}  // namespace

void InitPads() {
  if (State().ready) return;
  // Pads are an addition: without the subsystem the keyboard plays as before.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "kelvo: no game pads: %s\n", SDL_GetError());
    return;
  }
  State().ready = true;
  AttachTestPad();
}

bool TranslatePadEvent(const SDL_Event& sdl_event, InputEvent& event) {
  switch (sdl_event.type) {
    case SDL_CONTROLLERDEVICEADDED: return Added(sdl_event.cdevice.which, event);
    case SDL_CONTROLLERDEVICEREMOVED: return Removed(sdl_event.cdevice.which, event);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Find(sdl_event.cbutton.which) == nullptr) return false;
      event.kind = sdl_event.type == SDL_CONTROLLERBUTTONDOWN ? InputKind::kPadButtonDown : InputKind::kPadButtonUp;
      event.pad = sdl_event.cbutton.which;
      event.pad_button = ButtonOf(sdl_event.cbutton.button);
      return true;
    case SDL_CONTROLLERAXISMOTION: return Axis(sdl_event.caxis, event);
    case SDL_JOYDEVICEADDED: NameUnmappedJoystick(sdl_event.jdevice.which); return false;
    default: return false;
  }
}

}  // namespace host::sdl
