// Reader of icon family files ("icns"): answers the largest element that decodes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// The caller's PNG reader, for the PNG elements: this folder's own PNG reader only reduces.
// Each answers false, leaving its outputs untouched, when the bytes do not decode.
class IoxPngReader {
 public:
  virtual bool Decode(const uint8_t* data, size_t size, ToxDecodedImage& out) const = 0;
  virtual bool ReadSize(const uint8_t* data, size_t size, int& width, int& height) const = 0;

 protected:
  ~IoxPngReader() = default;
};

// PNG and JPEG 2000 elements, and the packed RGB elements with their 8-bit masks. False when
// no element decodes; Out is then untouched.
bool DecodeIcns(const uint8_t* data, size_t size, const IoxPngReader& png, ToxDecodedImage& out);

// The size of the largest element whose header reads; no pixels are decoded.
bool ReadIcnsSize(const uint8_t* data, size_t size, const IoxPngReader& png, int& width,
                  int& height);

}  // namespace oxbow
