// Whether a picture file ends before the pixels its headers promise: Qt's BMP and JPEG readers
// answer success for such files, with the missing part left blank or grey.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_image_format.h"

namespace oxbow {

// True when Data, a file of Format, is cut short: a BMP whose pixel rows (or run-length data,
// as its header sizes it) reach past the end, a JPEG whose last scan has no end marker. False
// for complete files and for formats not checked here.
bool EndsEarly(ToxImageFormat format, const uint8_t* data, size_t size);

}  // namespace oxbow
