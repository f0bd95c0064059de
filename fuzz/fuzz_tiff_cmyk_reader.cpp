// Feeds arbitrary bytes to the CMYK TIFF reader.
#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_tiff_cmyk_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int width = 0, height = 0, orientation = 0;
  if (!oxbow::ReadCmykTiffHeader(data, size, width, height, orientation)) return 0;
  // Pictures within the size limit may still be larger than a fuzzer's memory allows.
  if (int64_t{width} * height > (int64_t{1} << 22)) return 0;
  oxbow::ToxDecodedImage image;
  if (oxbow::DecodeCmykTiff(data, size, image) &&
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  return 0;
}
