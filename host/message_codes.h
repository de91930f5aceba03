#pragma once
// The numbers windows and messages speak in, the original system's: message
// numbers, virtual-key codes, window style bits and show codes. Apart from the
// queue and the windows (host/messages.h), so that the input encoder, the pads
// and the launchers can name them without standing above the queue.
#include <cstdint>

namespace host {

// Window message numbers.
enum MessageNumber : uint32_t {
  kMsgNull = 0x0000,
  kMsgCreate = 0x0001,
  kMsgDestroy = 0x0002,
  kMsgActivate = 0x0006,
  kMsgPaint = 0x000F,
  kMsgClose = 0x0010,
  kMsgQuit = 0x0012,
  kMsgShowWindow = 0x0018,
  kMsgSetCursor = 0x0020,
  kMsgKeyDown = 0x0100,
  kMsgKeyUp = 0x0101,
  kMsgChar = 0x0102,
  kMsgSysKeyDown = 0x0104,
  kMsgSysKeyUp = 0x0105,
  kMsgMouseMove = 0x0200,
  kMsgLeftButtonDown = 0x0201,
  kMsgLeftButtonUp = 0x0202,
  kMsgRightButtonDown = 0x0204,
  kMsgRightButtonUp = 0x0205,
  kMsgMiddleButtonDown = 0x0207,
  kMsgMiddleButtonUp = 0x0208,
};

// Virtual-key codes that the host itself treats specially (the arrows move a
// drawn box's focus), and F1, which tests press for help.
constexpr uint32_t kVkBack = 0x08, kVkTab = 0x09, kVkReturn = 0x0D, kVkShift = 0x10,
                   kVkControl = 0x11, kVkMenu = 0x12, kVkPause = 0x13, kVkCapital = 0x14,
                   kVkEscape = 0x1B, kVkSpace = 0x20, kVkLeft = 0x25, kVkUp = 0x26,
                   kVkRight = 0x27, kVkDown = 0x28, kVkF1 = 0x70, kVkF10 = 0x79;

// Window style bits and extended style bits.
constexpr uint32_t kStylePopup = 0x80000000u, kStyleVisible = 0x10000000u, kStyleMaximize = 0x01000000u,
                   kStyleBorder = 0x00800000u, kStyleThickFrame = 0x00040000u;
constexpr uint32_t kExStyleTransparent = 0x00000020u, kExStyleToolWindow = 0x00000080u;

// Show codes, for windows and for started programs' first windows;
// kShowRestored shows a window at its own size and place, as a folder window
// is opened.
constexpr int32_t kShowHide = 0, kShowRestored = 1, kShowMaximized = 3, kShowNormal = 5, kShowMinimized = 6;

}  // namespace host
