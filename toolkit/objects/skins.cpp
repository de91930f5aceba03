#include "toolkit/objects/skins.h"

#include <algorithm>

#include "host/directories.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/message_boxes.h"

namespace revarovid::objects {
namespace {

void ReportFolder(const std::string& text) { platform::AskBox("Error", text, "OK", "!", "APPLICATION"); }

// A piece's size as the packing uses it: a damaged file's size is held to
// what the picture store can hold, so the positions cannot overflow.
int32_t PackedSize(const std::string& piece, const char* keyword, int32_t most) {
  return std::clamp(pictures::PictureInfo(piece, keyword), 0, most);
}

}  // namespace

void LoadSkin(const std::string& skin_name) {
  const std::string start = host::CurrentDirectory();
  std::string skin_folder = FindResourceDirectory() + skin_name + "/";
  // The loader enters the skin folder before the "Window" folder, so a
  // resource directory given relative to the start is made absolute first.
  if (skin_folder[0] != '/' && !start.empty()) skin_folder = start + "/" + skin_folder;
  const std::string window_folder = skin_folder + kSkinWindowFolder + "/";

  pictures::SetTransparentColour(platform::MakeColour(kSkinKeyRed, kSkinKeyGreen, kSkinKeyBlue));

  // Without a known start there is no way back, so nothing is entered.
  bool entered = !start.empty() && host::ChangeDirectory(skin_folder);
  if (!entered) ReportFolder("Could not open skin folder " + skin_folder);
  const bool skin_entered = entered;

  int32_t x = 1, y = 1, row_height = 1;
  int32_t last_row_y = 1;  // top of the row holding the last piece loaded
  for (int32_t i = 1; i <= kSkinPieceCount; ++i) {
    if (i == kFirstWindowPiece && skin_entered) {
      entered = host::ChangeDirectory(window_folder);
      if (!entered) ReportFolder("Could not open skin folder " + window_folder);
    }
    if (!entered) continue;
    const std::string piece = kSkinPieceNames[i - 1];
    pictures::SetLoadPosition(x + 1, y + 1);
    pictures::LoadApsPicture(piece);
    row_height = std::max(row_height, PackedSize(piece, "sizey", pictures::kMemoryHeight));
    x += PackedSize(piece, "sizex", pictures::kMemoryWidth) + 2;
    last_row_y = y;
    // The row height is never reset: each new row lies as far below the last
    // as the tallest piece so far.
    if (x >= kSkinRowEnd) {
      x = 1;
      y += row_height + 2;
    }
  }
  // A piece loaded at (x + 1, y + 1) fills rows down to y + 1 + its height,
  // that is y + row_height + 2 at most; the next picture starts below that.
  pictures::SetLoadPosition(1, last_row_y + row_height + 2);

  if (skin_entered && !host::ChangeDirectory(start)) ReportFolder("Could not return to folder " + start);
}

}  // namespace revarovid::objects
