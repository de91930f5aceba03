// Loads each input as an APS file from a folder of its own.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "host/headless/script.h"
#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/picture_store.h"

namespace pic = revarovid::pictures;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char folder[] = "/tmp/aps_reader_fuzz_XXXXXX";
  if (mkdtemp(folder) == nullptr || chdir(folder) != 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::FILE* file = std::fopen("fuzz.aps", "wb");
  if (file == nullptr) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  headless::Reset();
  if (pic::PictureCount() >= pic::kMaxPictures) pic::ResetPictures();
  // Load positions from the middle to past the edges of the store.
  const int32_t spread = size > 0 ? data[0] : 0;
  pic::SetLoadPosition(spread * 9 - 100, spread * 5 - 100);
  pic::LoadApsPicture("fuzz");
  return 0;
}
