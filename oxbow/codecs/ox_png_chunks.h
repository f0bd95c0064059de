// A walk over a PNG file's chunks that decodes nothing: PNG decoders allocate what a chunk
// declares before they read it, so declared lengths are checked against the bytes first.
#pragma once

#include <cstddef>
#include <cstdint>

namespace oxbow {

// False when a chunk declares more bytes than the file holds. Orientation receives the tag of
// the eXIf chunk (upright without one).
bool WalkPngChunks(const uint8_t* data, size_t size, int& orientation);

}  // namespace oxbow
