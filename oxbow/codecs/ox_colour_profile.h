// Embedded ICC colour profiles applied with LittleCMS, for the readers that Qt's colour
// management does not reach: CMYK pictures and PNG pictures decoded row by row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// Brings premultiplied R, G, B, A pixels whose colour the RGB profile Profile describes to
// sRGB, in place. False, leaving the pixels as they are, when Profile is not a usable RGB
// profile.
bool ConvertRgbProfileToSrgb(const uint8_t* profile, size_t size, ToxDecodedImage& image);

// Turns CMYK inks (16 bits each, 0 no ink) into sRGB through a CMYK profile.
class ToxCmykToSrgb {
 public:
  // Not Usable() when Profile is not a usable CMYK profile.
  ToxCmykToSrgb(const uint8_t* profile, size_t size);
  ~ToxCmykToSrgb();
  ToxCmykToSrgb(const ToxCmykToSrgb&) = delete;
  ToxCmykToSrgb& operator=(const ToxCmykToSrgb&) = delete;

  bool Usable() const { return transform_ != nullptr; }
  // Count pixels of four inks into Count pixels of R, G, B bytes.
  void Convert(const uint16_t* inks, uint8_t* rgb, size_t count) const;

 private:
  void* transform_ = nullptr;  // LittleCMS's transform
};

}  // namespace oxbow
