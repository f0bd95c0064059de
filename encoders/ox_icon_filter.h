// Encoding a working bitmap through the active image filter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow {

// The bitmap as a complete file of Format ("png", "jp2") written by the default filter, which
// stores straight colour. Raises ToxIconEncodeError when no filter is installed or it fails.
std::vector<uint8_t> EncodeWithFilter(const ToxBitmap& bitmap, const std::string& format);

}  // namespace oxbow
