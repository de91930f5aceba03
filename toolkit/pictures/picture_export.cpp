/*
 * Turns the current rectangle of a stored picture into Pascal-style source text. The text is a
 * declaration, a loop that fills every entry with one common value, and one assignment for each
 * cell whose colour differs. It is written through SourceFile, so the first failed write stops the
 * output.
 */
#include "toolkit/pictures/picture_export.h"

#include <algorithm>
#include <cstdio>

#include "host/file_paths.h"
#include "toolkit/pictures/picture_store.h"

namespace revarovid::pictures {

namespace {

// Rows written into a file; after the first failed write nothing more is
// written.
class SourceFile {
 public:
  // Takes over an already opened file, and the destructor closes it; copying is deleted so the
  // file is closed only once.
  explicit SourceFile(std::FILE* file) : file_(file) {}
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  ~SourceFile() { std::fclose(file_); }

  bool Row(const std::string& text) {
    // Once ok_ is false, the && short-circuits, so neither fwrite nor fputs runs again; each row
    // is the text followed by CR LF.
    ok_ = ok_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fputs("\r\n", file_) >= 0;
    return ok_;
  }

 private:
  std::FILE* file_;
  bool ok_ = true;
};

std::string Number(int64_t value) { return std::to_string(value); }

}  // namespace

void ExportPictureSource(const std::string& name, const std::string& file_name, const std::string& variable,
                         int32_t common) {
  // Binary mode keeps the CR LF row endings exactly as written; the path is resolved without
  // regard to letter case.
  std::FILE* file = std::fopen(host::ResolvePathIgnoringCase(file_name).c_str(), "wb");
  if (file == nullptr) return;
  SourceFile out(file);
  SelectPicture(name);
  const int64_t x = CurrentX();
  const int64_t y = CurrentY();
  const int64_t x2 = CurrentX2();
  const int64_t y2 = CurrentY2();
  // The picture occupies cells x+1..x2+1, so the array is x2 - x + 1 wide; for example, x = 10 and
  // x2 = 19 give width 10, covering cells 11..20.
  const int64_t width = x2 - x + 1;
  const int64_t height = y2 - y + 1;
  if (!out.Row("var") || !out.Row(variable + ":array[1.." + Number(width) + ",1.." + Number(height) + "] of integer;") ||
      !out.Row("for x:=1 to " + Number(width) + " do ") ||
      !out.Row(" for y:=1 to " + Number(height) + " do " + variable + "[x,y]:=" + Number(common) + ";")) {
    return;
  }
  // Only cells of the grid hold a picture.
  const int64_t i1 = std::max<int64_t>(x + 1, 1);
  // Clamping to the grid means cells outside it are never visited, and the array entries for them
  // keep the common value from the fill loop.
  const int64_t i2 = std::min<int64_t>(x2 + 1, kMemoryWidth);
  const int64_t j1 = std::max<int64_t>(y + 1, 1);
  const int64_t j2 = std::min<int64_t>(y2 + 1, kMemoryHeight);
  for (int64_t i = i1; i <= i2; ++i) {
    for (int64_t j = j1; j <= j2; ++j) {
      // Colours are written as the signed 32-bit values the cells hold.
      const int32_t colour = static_cast<int32_t>(GetPictureCell(i, j));
      if (colour == common) continue;
      // Index i - x maps cell x + 1 to index 1, so in the example above cell 20 becomes index 10;
      // j - y does the same for rows.
      if (!out.Row(variable + "[" + Number(i - x) + "," + Number(j - y) + "]:=" + Number(colour) + ";")) return;
    }
  }
}

}  // namespace revarovid::pictures
