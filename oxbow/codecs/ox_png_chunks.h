// A walk over a PNG file's chunks that decodes nothing: PNG decoders allocate what a chunk
// declares before they read it, so declared lengths are checked against the bytes first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_byte_source.h"

namespace oxbow {

// False when a chunk declares more bytes than the file holds, or the bytes run out. Orientation
// receives the tag of the eXIf chunk (upright without one), Profiled (when given) whether an
// iCCP chunk embeds a colour profile. Only the chunk headers and the eXIf chunk are read, so a
// walk over a file costs little whatever its size.
bool WalkPngChunks(IoxByteSource& source, int& orientation, bool* profiled = nullptr);
bool WalkPngChunks(const uint8_t* data, size_t size, int& orientation, bool* profiled = nullptr);

}  // namespace oxbow
