// The keyboard layout name (8 hexadecimal digits) from the X server's layout.
#include <cstdio>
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

// The first entry of a comma-separated xkb list: the layout active after start.
std::string FirstItem(const std::string& list) {
  std::string item = list.substr(0, list.find(','));
  const size_t end = item.find_last_not_of(" \t\r\n");
  return end == std::string::npos ? std::string() : item.substr(0, end + 1);
}

// Reads "layout:" and "variant:" of the X server's keyboard description.
bool ReadXkbLayout(std::string& layout, std::string& variant) {
  FILE* pipe = popen("setxkbmap -query 2>/dev/null", "r");
  if (!pipe) return false;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) {
    std::string text(line);
    const size_t colon = text.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = text.substr(0, colon);
    const size_t value_start = text.find_first_not_of(" \t", colon + 1);
    const std::string value = value_start == std::string::npos ? std::string() : FirstItem(text.substr(value_start));
    if (key == "layout") layout = value;
    if (key == "variant") variant = value;
  }
  pclose(pipe);
  return !layout.empty();
}

}  // namespace

std::string KeyboardLayoutName() {
  std::string layout, variant;
  if (!ReadXkbLayout(layout, variant)) return kDefaultLayoutName;
  for (const LayoutName& entry : kLayoutNames) {
    if (layout == entry.xkb_layout && (entry.variant[0] == '\0' || variant == entry.variant)) return entry.name;
  }
  return kDefaultLayoutName;
}

}  // namespace host::display
