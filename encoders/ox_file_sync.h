// Writing a whole buffer to a descriptor and forcing it to the disk, for the writers that
// publish files only once their bytes are safe.
#pragma once

#include <cstdint>
#include <span>

namespace oxbow {

// Writes every byte (retrying interrupted writes) and syncs; answers errno, 0 on success.
int WriteAllAndSync(int fd, std::span<const uint8_t> bytes);

}  // namespace oxbow
