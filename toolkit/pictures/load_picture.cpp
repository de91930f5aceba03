/*
 * Chooses a picture reader by the file name's last extension, compared in upper case, so
 * "tree.Jpg" loads as JPEG. The APS and BMP readers get the name without its extension, the JPEG
 * loader the full name, and any other type gets an error box.
 */
#include "toolkit/pictures/load_picture.h"

#include "toolkit/pictures/aps_reader.h"
#include "toolkit/pictures/bmp_reader.h"
#include "toolkit/pictures/jpeg_loader.h"
#include "toolkit/pictures/picture_store.h"
#include "toolkit/platform/colour.h"
#include "toolkit/platform/message_boxes.h"

namespace revarovid::pictures {

void LoadPicture(const std::string& file_name) {
  const size_t dot = file_name.rfind('.');
  // A name without "." has no extension; it is refused like an unknown one.
  const std::string base = StripExtension(file_name);
  // A name with no dot gives an empty extension, which matches no type and so ends in the error
  // box.
  const std::string extension = dot == std::string::npos ? std::string() : file_name.substr(dot + 1);
  const std::string type = platform::UpperCase(extension);
  if (type == "APS") {
    LoadApsPicture(base);
  } else if (type == "BMP" || type == "RLE") {
    LoadBmpPicture(base);
  } else if (type == "JPG" || type == "JPEG") {
    // The full name is passed because LoadJpegPicture reads the file itself and strips the
    // extension.
    LoadJpegPicture(file_name);
  } else {
    platform::AskBox("Error", " Cannot open files of filetype \"" + extension + "\"", "OK", "!", "APPLICATION");
  }
}

}  // namespace revarovid::pictures
