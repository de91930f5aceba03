// The game's own skin loaded by the toolkit's skin loader from a resource
// directory like the game folder's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/directories.h"
#include "host/headless/script.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/test_window.h"
#include "toolkit/objects/resource_directory.h"
#include "toolkit/objects/skins.h"
#include "toolkit/pictures/picture_drawing.h"
#include "toolkit/pictures/picture_store.h"
#include "tools/asset_generator/game_files.h"
#include "tools/asset_generator/skin_pieces.h"

namespace pics = revarovid::pictures;
namespace ro = revarovid::objects;
namespace assets = kelvo::assets;

namespace {

// Writes the game files to a scratch folder, enters it, and loads the game's skin. It then checks
// that every generated skin piece can be selected by name, holds exactly the drawn cells, fits in
// picture memory, overlaps no earlier piece, and lies above the next load position.
TEST(SkinLoading, TheGamesSkinLoadsWholeWithEveryPieceInCellsOfItsOwn) {
  ASSERT_TRUE(test_support::OpenFreshWindow({.name = "KelvoSkin"}));
  // Starting from an empty picture store means every piece selected below comes from this load.
  pics::ResetPictureStore();
  test_support::ScratchFolder scratch;
  ASSERT_TRUE(scratch.Make("kelvo_skin_loading"));
  std::string error;
  ASSERT_TRUE(assets::WriteGameFiles(scratch.Path().string(), error)) << error;
  // The loader falls back to Resources under the current directory, so the scratch folder must be
  // current before loading.
  ASSERT_TRUE(scratch.Enter());
  // The game folder's own "Resources" is the fallback; no data folder is tried.
  ro::SetDataFolders(nullptr, 0);

  ro::LoadSkin(assets::kSkinName);
  // After loading, the current directory is unchanged, the resource directory carries a trailing
  // slash, no message box was raised, and the skin's key colour is the transparent one.
  EXPECT_EQ(host::CurrentDirectory(), scratch.Path().string());
  EXPECT_EQ(ro::ResourceDirectory(), scratch.Path().string() + "/Resources/");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(pics::GetTransparentColour(), assets::kSkinKeyColour);

  const std::vector<assets::Picture> pieces = assets::DrawSkinPieces();
  // The pieces come in the same order as kSkinPieceNames.
  ASSERT_EQ(pieces.size(), static_cast<size_t>(ro::kSkinPieceCount));
  struct Cells {
    int32_t x1, y1, x2, y2;
  };
  std::vector<Cells> taken;
  for (size_t n = 0; n < pieces.size(); ++n) {
    const assets::Picture& piece = pieces[n];
    EXPECT_EQ(piece.name, ro::kSkinPieceNames[n]);
    ASSERT_NE(pics::SelectPicture(piece.name), 0) << piece.name;
    // The selected picture's corners, shifted by one into the coordinates GetPictureCell takes;
    // both ends are inclusive, so the width is x2 - x1 + 1.
    const Cells c{pics::CurrentX() + 1, pics::CurrentY() + 1, pics::CurrentX2() + 1, pics::CurrentY2() + 1};
    EXPECT_EQ(c.x2 - c.x1 + 1, piece.width) << piece.name;
    EXPECT_EQ(c.y2 - c.y1 + 1, piece.height) << piece.name;
    EXPECT_LE(c.x2, pics::kMemoryWidth) << piece.name;
    int32_t wrong = 0;
    for (int32_t j = 0; j < piece.height; ++j) {
      for (int32_t i = 0; i < piece.width; ++i) wrong += pics::GetPictureCell(c.x1 + i, c.y1 + j) != piece.At(i, j);
    }
    EXPECT_EQ(wrong, 0) << piece.name;
    for (const Cells& t : taken) {
      // Two inclusive rectangles overlap only when they overlap on both axes; columns 1..10 and
      // 10..20 share column 10, so they count as overlapping.
      EXPECT_FALSE(c.x1 <= t.x2 && t.x1 <= c.x2 && c.y1 <= t.y2 && t.y1 <= c.y2) << piece.name;
    }
    // The next picture is loaded at the load position plus one: below every piece.
    EXPECT_GT(pics::GetLoadY() + 1, c.y2) << piece.name;
    taken.push_back(c);
  }
  // Puts the resource directory back so later tests don't inherit the scratch folder's.
  ro::ResetResourceDirectory();
}

}  // namespace
