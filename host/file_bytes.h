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
// regular file (a folder, say), or holds more than max_bytes.
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes, size_t max_bytes = kNoFileSizeLimit);

}  // namespace host
