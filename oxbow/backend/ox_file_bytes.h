// Reading a picture file into memory with plain reads. A mapping would let a file that another
// program shortens meanwhile kill the process (the lost pages raise SIGBUS); a read just comes
// back short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace oxbow {

// Reads at most MaxBytes from the start of File into Bytes; Whole says whether that was all of
// it. Answers 0, or the system's error number (Bytes then empty): EISDIR for a folder, ENODEV
// for anything else that is not a regular file. Any name the file system holds is opened,
// valid text or not.
int ReadFileBytes(const std::filesystem::path& file, size_t maxBytes, std::vector<uint8_t>& bytes,
                  bool& whole);

}  // namespace oxbow
