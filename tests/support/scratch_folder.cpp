/*
 * Manages a temporary folder made under /tmp by mkdtemp. Enter remembers the current directory
 * only on its first call, and the destructor goes back there before deleting the tree.
 */
#include "tests/support/scratch_folder.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <system_error>
#include <vector>

namespace test_support {

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  if (!left_.empty()) {
    std::filesystem::current_path(left_, error);
    // Later tests would run in the wrong folder.
    if (error) ADD_FAILURE() << "cannot return to " << left_ << ": " << error.message();
  }
  // Removal errors are ignored. The directory change above comes first, so the process is no
  // longer inside the folder it deletes.
  if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

bool ScratchFolder::Make(const std::string& name) {
  const std::string pattern = "/tmp/" + name + "_XXXXXX";
  // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable, NUL-terminated copy of
  // the pattern.
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return false;
  path_ = buffer.data();
  return true;
}

bool ScratchFolder::Enter() {
  if (path_.empty()) return false;
  std::error_code error;
  if (left_.empty()) {
    left_ = std::filesystem::current_path(error);
    if (error) return false;
  }
  std::filesystem::current_path(path_, error);
  return !error;
}

}  // namespace test_support
