#pragma once
// A fresh folder for a test's files, removed with its contents when the
// object goes; while entered it is the current directory.
#include <filesystem>
#include <string>

namespace test_support {

class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // Returns to the folder current before Enter, then removes this one.
  ~ScratchFolder();

  // Makes /tmp/<name>_XXXXXX; false when it cannot be made.
  bool Make(const std::string& name);
  // Makes the folder the current directory until destruction; false when
  // the change fails.
  bool Enter();

  const std::filesystem::path& Path() const { return path_; }
  // The path of a file inside the folder.
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::filesystem::path left_;  // empty until entered
};

}  // namespace test_support
