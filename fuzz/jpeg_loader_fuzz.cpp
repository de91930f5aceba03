// Loads each input as a JPEG file into the store and tiles it over the window.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "host/headless/script.h"
#include "toolkit/pictures/jpeg_loader.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/drawing.h"
#include "toolkit/platform/main_window.h"

namespace pic = revarovid::pictures;
namespace rp = revarovid::platform;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/jpeg_loader_fuzz_XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen("fuzz.jpg", "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  headless::Reset(320, 200);
  rp::ResetMainWindow();
  rp::ResetDrawing();
  if (!rp::OpenMainWindow("Fuzz", 320, 200, 0)) return 0;
  if (pic::PictureCount() >= pic::kMaxPictures) pic::ResetPictures();
  const int32_t spread = size > 20 ? data[size - 3] : 0;
  pic::SetLoadPosition(spread * 9 - 100, spread * 5 - 100);
  pic::LoadJpegPicture("fuzz.jpg");
  pic::TileJpeg("fuzz.jpg");
  rp::CloseMainWindow();
  return 0;
}
