// Writing a whole file so that readers see either the old file or the complete new one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace oxbow {

// Writes Bytes to a new temporary file in Target's folder and renames it over Target when
// complete. On failure the temporary file is removed, an existing Target stays as it was and
// ToxStreamError is raised.
void WriteFileAtomically(const std::filesystem::path& target, std::span<const uint8_t> bytes);

}  // namespace oxbow
