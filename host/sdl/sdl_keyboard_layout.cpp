// The keyboard layout name (8 hexadecimal digits) from the X keyboard's
// active layout, read at each call so a switch while the game runs counts.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>
#include <string>

#include "host/display.h"

namespace host::display {
namespace {

constexpr const char* kDefaultLayoutName = "00000409";

struct LayoutName {
  const char* xkb_layout;
  const char* variant;  // "" matches any variant not listed before
  const char* name;
};

// First match wins, so variants come before their layout's plain entry.
constexpr LayoutName kLayoutNames[] = {
    {"us", "dvorak", "00010409"},
    {"us", "intl", "00020409"},
    {"us", "", "00000409"},
    {"gb", "", "00000809"},
    {"uk", "", "00000809"},
    {"ie", "", "00001809"},
    {"gr", "", "00000408"},
    {"de", "", "00000407"},
    {"ch", "fr", "0000100C"},
    {"ch", "", "00000807"},
    {"at", "", "00000407"},
    {"fr", "", "0000040C"},
    {"be", "", "0000080C"},
    {"ca", "", "00001009"},
    {"it", "", "00000410"},
    {"es", "", "0000040A"},
    {"latam", "", "0000080A"},
    {"pt", "", "00000816"},
    {"br", "", "00000416"},
    {"nl", "", "00000413"},
    {"dk", "", "00000406"},
    {"no", "", "00000414"},
    {"se", "", "0000041D"},
    {"fi", "", "0000040B"},
    {"is", "", "0000040F"},
    {"pl", "", "00000415"},
    {"cz", "", "00000405"},
    {"sk", "", "0000041B"},
    {"hu", "", "0000040E"},
    {"ro", "", "00000418"},
    {"bg", "", "00000402"},
    {"hr", "", "0000041A"},
    {"si", "", "00000424"},
    {"ru", "", "00000419"},
    {"ua", "", "00000422"},
    {"tr", "", "0000041F"},
    {"il", "", "0000040D"},
    {"jp", "", "00000411"},
    {"kr", "", "00000412"},
    {"cn", "", "00000804"},
};

// Item index of a comma-separated xkb list, or "" when the list is shorter.
std::string ListItem(const std::string& list, int32_t index) {
  size_t begin = 0;
  for (int32_t i = 0; i < index; ++i) {
    begin = list.find(',', begin);
    if (begin == std::string::npos) return std::string();
    ++begin;
  }
  const size_t end = list.find(',', begin);
  return list.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The X server's connection for keyboard queries, opened once; null when
// there is no X server (the layout then counts as US English).
Display* KeyboardDisplay() {
  static Display* display = XOpenDisplay(nullptr);
  return display;
}

// The layout and variant of the keyboard's active group: the X server keeps
// the configured lists ("us,gr") in a property of the root window, and the
// group says which of them is in use now.
bool ReadActiveLayout(std::string& layout, std::string& variant) {
  Display* display = KeyboardDisplay();
  if (display == nullptr) return false;
  XkbStateRec xkb_state;
  if (XkbGetState(display, XkbUseCoreKbd, &xkb_state) != Success) return false;
  const Atom names_atom = XInternAtom(display, "_XKB_RULES_NAMES", True);
  if (names_atom == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), names_atom, 0, 1024, False, XA_STRING, &type, &format,
                         &count, &remaining, &data) != Success ||
      data == nullptr) {
    return false;
  }
  // Rules, model, layouts, variants and options, each ended by a zero byte.
  std::string fields[5];
  const char* text = reinterpret_cast<const char*>(data);
  size_t at = 0;
  for (std::string& field : fields) {
    if (at >= count) break;
    field = std::string(text + at, strnlen(text + at, count - at));
    at += field.size() + 1;
  }
  XFree(data);
  layout = ListItem(fields[2], xkb_state.group);
  variant = ListItem(fields[3], xkb_state.group);
  return !layout.empty();
}

}  // namespace

std::string KeyboardLayoutName() {
  std::string layout, variant;
  if (!ReadActiveLayout(layout, variant)) return kDefaultLayoutName;
  for (const LayoutName& entry : kLayoutNames) {
    if (layout == entry.xkb_layout && (entry.variant[0] == '\0' || variant == entry.variant)) return entry.name;
  }
  return kDefaultLayoutName;
}

}  // namespace host::display
