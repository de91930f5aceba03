#pragma once
// The resource directory: the folder that holds the skins, the cursor files
// and the codec installer. Named by the first row of "enviroment.nfo" in the
// current directory, else the first of the data folders that can be entered,
// else the folder "Resources" of the starting directory.
#include <cstddef>
#include <cstdint>
#include <string>

namespace revarovid::objects {

// Room in the table of data folders.
constexpr int32_t kMaxDataFolders = 8;
// An "enviroment.nfo" row longer than this names no folder.
constexpr size_t kMaxEnvironmentRowBytes = 4095;
constexpr const char* kEnvironmentFileName = "enviroment.nfo";
// A larger "enviroment.nfo" is no environment file and names no folder.
constexpr size_t kMaxEnvironmentFileBytes = size_t{1} << 16;

// Searches the candidates (without changing the current directory), sets
// ResourceDirectory, writes the status row "Setting Enviroment to ..." and
// returns it. The result always ends in "/".
std::string FindResourceDirectory();

// The folder found by the last search, ending in "/"; empty before the first.
const std::string& ResourceDirectory();

// Reads the first row of an "enviroment.nfo" held in memory into folder, with
// "\" turned into "/" and a final carriage return removed. False, folder
// empty, when the row names no folder on this system: empty, holding a zero
// byte, starting with a drive letter and ":", or longer than
// kMaxEnvironmentRowBytes. Never reads outside data[0, size).
bool ReadEnvironmentRow(const uint8_t* data, size_t size, std::string& folder);

// The data folders tried after the file's row, in order: the install
// prefix's resource folder, then the usual shared data folders.
int32_t DataFolderCount();
// Folder 1..DataFolderCount(); empty otherwise.
const std::string& DataFolder(int32_t index);
// Replaces the table with folders[0, count), at most kMaxDataFolders of them.
void SetDataFolders(const std::string* folders, int32_t count);

// Empties ResourceDirectory and puts the built-in data folders back.
void ResetResourceDirectory();

}  // namespace revarovid::objects
