#include "toolkit/objects/resource_directory.h"

#include <array>
#include <vector>

#include "host/directories.h"
#include "host/file_bytes.h"
#include "host/file_paths.h"
#include "toolkit/platform/text_output.h"

#ifndef KELVO_INSTALL_RESOURCES
#define KELVO_INSTALL_RESOURCES "/usr/local/share/kelvo/Resources"
#endif

namespace revarovid::objects {
namespace {

// Where the drive letters of the original candidate list point on this
// system: the install prefix's folder first, then the usual shared ones.
constexpr std::array<const char*, 3> kBuiltInDataFolders = {
    KELVO_INSTALL_RESOURCES, "/usr/local/share/kelvo/Resources", "/usr/share/kelvo/Resources"};

struct ResourceDirectoryState {
  std::string directory;
  std::array<std::string, kMaxDataFolders> data_folders{};
  int32_t data_folder_count = 0;
  std::vector<uint8_t> file_bytes;
};

void PutBuiltInDataFolders(ResourceDirectoryState& s) {
  s.data_folder_count = 0;
  for (const char* folder : kBuiltInDataFolders) s.data_folders[s.data_folder_count++] = folder;
}

ResourceDirectoryState& State() {
  static ResourceDirectoryState state = [] {
    ResourceDirectoryState s;
    PutBuiltInDataFolders(s);
    return s;
  }();
  return state;
}

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first row of "enviroment.nfo" in the current directory, when the file
// can be read and its row names a folder here. Read like every other file, so
// that a pipe or a device under that name is refused at once.
bool EnvironmentFileFolder(std::string& folder) {
  folder.clear();
  std::vector<uint8_t>& bytes = State().file_bytes;
  if (!host::ReadFileBytes(kEnvironmentFileName, bytes, kMaxEnvironmentFileBytes)) return false;
  return ReadEnvironmentRow(bytes.data(), bytes.size(), folder);
}

std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

bool ReadEnvironmentRow(const uint8_t* data, size_t size, std::string& folder) {
  folder.clear();
  if (data == nullptr) return false;
  size_t end = 0;
  while (end < size && data[end] != '\n') ++end;
  if (end > 0 && data[end - 1] == '\r') --end;
  if (end == 0 || end > kMaxEnvironmentRowBytes) return false;
  for (size_t i = 0; i < end; ++i) {
    if (data[i] == 0) return false;
  }
  if (end >= 2 && IsAsciiLetter(data[0]) && data[1] == ':') return false;
  folder.assign(reinterpret_cast<const char*>(data), end);
  for (char& c : folder) {
    if (c == '\\') c = '/';
  }
  return true;
}

std::string FindResourceDirectory() {
  ResourceDirectoryState& s = State();
  const std::string start = host::CurrentDirectory();

  // Candidates are tried by looking, never by entering them, so the current
  // directory is the same afterwards whatever happens.
  std::string chosen;
  std::string from_file;
  if (EnvironmentFileFolder(from_file) && host::CanEnterFolder(from_file)) chosen = from_file;
  for (int32_t i = 0; chosen.empty() && i < s.data_folder_count; ++i) {
    if (host::CanEnterFolder(s.data_folders[i])) chosen = s.data_folders[i];
  }

  if (!chosen.empty()) {
    // A name that differs from the folder's only in letter case is kept as
    // the folder spells it, so later paths built on it need no second lookup.
    s.directory = WithSlash(host::ResolvePathIgnoringCase(chosen));
  } else {
    s.directory = WithSlash(start.empty() ? std::string(".") : start) + "Resources/";
  }
  platform::WriteStatusRow("Setting Enviroment to " + s.directory);
  return s.directory;
}

const std::string& ResourceDirectory() { return State().directory; }

int32_t DataFolderCount() { return State().data_folder_count; }

const std::string& DataFolder(int32_t index) {
  static const std::string kNone;
  const ResourceDirectoryState& s = State();
  if (index < 1 || index > s.data_folder_count) return kNone;
  return s.data_folders[index - 1];
}

void SetDataFolders(const std::string* folders, int32_t count) {
  ResourceDirectoryState& s = State();
  s.data_folder_count = 0;
  if (folders == nullptr) return;
  for (int32_t i = 0; i < count && i < kMaxDataFolders; ++i) s.data_folders[s.data_folder_count++] = folders[i];
}

void ResetResourceDirectory() {
  ResourceDirectoryState& s = State();
  s.directory.clear();
  s.data_folders.fill(std::string());
  PutBuiltInDataFolders(s);
}

}  // namespace revarovid::objects
