// Feeds arbitrary bytes to the icon family reader (and through it the PNG and JPEG 2000
// decoders of embedded elements).
#include <cstddef>
#include <cstdint>

#include "oxbow/backend/ox_icns_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  oxbow::ToxDecodedImage image;
  if (oxbow::DecodeIcns(data, size, image) &&
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  int width = 0, height = 0;
  oxbow::ReadIcnsSize(data, size, width, height);
  return 0;
}
