// Feeds arbitrary bytes to the icon family reader (and through it the JPEG 2000 decoder of
// embedded elements).
#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_icns_reader.h"

namespace {

// PNG decoding is Qt's, not ours: this one only reads every byte of the element it is handed,
// so that an element reaching past the input shows, and then refuses it.
class TouchingPngReader final : public oxbow::IoxPngReader {
 public:
  bool Decode(const uint8_t* data, size_t size, oxbow::ToxDecodedImage&) const override {
    return Touch(data, size);
  }
  bool ReadSize(const uint8_t* data, size_t size, int&, int&) const override {
    return Touch(data, size);
  }

 private:
  static bool Touch(const uint8_t* data, size_t size) {
    volatile uint8_t sum = 0;
    for (size_t i = 0; i < size; ++i) sum = sum + data[i];
    return false;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TouchingPngReader png;
  oxbow::ToxDecodedImage image;
  if (oxbow::DecodeIcns(data, size, png, image) &&
      image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
    __builtin_trap();
  int width = 0, height = 0;
  oxbow::ReadIcnsSize(data, size, png, width, height);
  return 0;
}
