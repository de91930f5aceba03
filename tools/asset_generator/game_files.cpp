/*
 * Makes the game folder's tree, then draws each asset and writes it in turn. The splash goes into
 * the root as a JPEG, along with the status pictures and both states of each menu button as .aps
 * files. The skin pieces are split between the skin folder and its window subfolder, the cursors
 * go into the pointers folder and the sounds are written as wave files. The first failure stops
 * the run with its reason in error, and files written before it stay on disk.
 */
#include "tools/asset_generator/game_files.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "host/jpeg_encoder.h"
#include "tools/asset_generator/aps_writer.h"
#include "tools/asset_generator/cursors.h"
#include "tools/asset_generator/pictures.h"
#include "tools/asset_generator/skin_pieces.h"
#include "tools/asset_generator/sounds.h"
#include "tools/asset_generator/synth.h"
#include "tools/asset_generator/wav_writer.h"

namespace kelvo::assets {

namespace fs = std::filesystem;

namespace {

bool MakeFolder(const fs::path& folder, std::string& error) {
  std::error_code code;
  fs::create_directories(folder, code);
  // An existing folder is not an error; only a failure to make one sets the reason.
  if (code) error = "cannot make the folder " + folder.string() + ": " + code.message();
  return !code;
}

bool WriteAps(const fs::path& folder, const Picture& picture, std::string& error) {
  // The drawing functions return an empty picture when the canvas cannot be opened or the name is
  // not in their tables.
  if (picture.pixels.empty()) {
    error = "the picture " + picture.name + " could not be drawn (is the canvas large enough?)";
    return false;
  }
  const fs::path path = folder / (picture.name + ".aps");
  if (!WriteApsFile(path.string(), picture)) {
    error = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace

bool WriteGameFiles(const std::string& folder, std::string& error) {
  const fs::path root(folder);
  const fs::path skin = root / kResourceFolder / kSkinName;
  const fs::path pointers = root / kResourceFolder / kPointersFolder;
  const fs::path sounds = root / kSoundFolder;
  if (!MakeFolder(root, error) || !MakeFolder(skin / kSkinWindowFolder, error) || !MakeFolder(pointers, error) ||
      !MakeFolder(sounds, error)) {
    return false;
  }

  const Picture splash = DrawSplash();
  if (splash.pixels.empty()) {
    error = "the splash could not be drawn (is the canvas large enough?)";
    return false;
  }
  const fs::path splash_path = root / kSplashFile;
  if (!host::WriteJpegFile(splash_path.string(), splash.pixels.data(), splash.width, splash.height, kSplashQuality)) {
    error = "cannot write " + splash_path.string();
    return false;
  }

  for (const char* name : kStatusPictureNames) {
    if (!WriteAps(root, DrawStatusPicture(name), error)) return false;
  }
  for (const char* base : kMenuButtonBases) {
    // Unlit then lit; DrawMenuButton names them base plus 0 and base plus 1, for example start0
    // and start1.
    if (!WriteAps(root, DrawMenuButton(base, false), error)) return false;
    if (!WriteAps(root, DrawMenuButton(base, true), error)) return false;
  }

  const std::vector<Picture> pieces = DrawSkinPieces();
  if (pieces.size() != kSkinPieceNames.size()) {
    error = "the skin could not be drawn";
    return false;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    // Piece i is numbered i + 1, and numbers from kFirstWindowPiece on go into the window
    // subfolder. With a value of 3, the pieces at indices 0 and 1 stay in the skin folder.
    const bool in_window = static_cast<int32_t>(i) + 1 >= kFirstWindowPiece;
    if (!WriteAps(in_window ? skin / kSkinWindowFolder : skin, pieces[i], error)) return false;
  }

  const std::vector<CursorPicture> cursors = DrawCursors();
  if (cursors.size() != kCursorFileNames.size()) {
    error = "the cursors could not be drawn";
    return false;
  }
  for (const CursorPicture& cursor : cursors) {
    // Cursor names already end in .cur, so no extension is added here, unlike the .aps and .wav
    // paths.
    const fs::path path = pointers / cursor.picture.name;
    if (!WriteCursorFile(path.string(), cursor)) {
      error = "cannot write " + path.string();
      return false;
    }
  }

  for (const Sound& sound : MakeSounds()) {
    const fs::path path = sounds / (sound.name + ".wav");
    if (!WriteWavFile(path.string(), sound.samples, kSampleRate)) {
      error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace kelvo::assets
