// Feeds arbitrary bytes to the layered-picture reader.
#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_psd_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  oxbow::ToxDecodedImage image;
  // A successful decode must give exactly four bytes per pixel, 24 for 3 by 2; any other count
  // traps, which the fuzzer records as a crash.
  if (oxbow::DecodePsd(data, size, image) &&
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  int width = 0, height = 0;
  oxbow::ReadPsdSize(data, size, width, height);
  return 0;
}
