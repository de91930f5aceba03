#pragma once
// Reading a whole file into memory, the one way every reader of files does it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

constexpr size_t kNoFileSizeLimit = SIZE_MAX;

// Reads the regular file at path (letter case of the name ignored) into
// bytes. False, with bytes empty, when it cannot be opened or read, is no
// regular file (a folder, say), holds more than max_bytes, or needs more
// memory than can be had.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t max_bytes = kNoFileSizeLimit);

// Whether path names a regular file of more than max_bytes, which a reader
// with that limit refuses.
bool FileLargerThan(const std::string& path, size_t max_bytes);

}  // namespace host
