// The directory of a Windows icon file, checked before Qt's reader decodes any of it, and the
// transparency mask that Qt's reader leaves out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

// One picture of an icon file, as its directory entry and its own header describe it.
struct ToxIcoEntry {
  int index = 0;
  int width = 0, height = 0;
  size_t offset = 0, bytes = 0;
  bool png = false;  // else a bitmap without its file header, its mask below its colours
  int bits = 0;      // a bitmap's bits per pixel
};

// The largest picture (the first of equal ones). False unless every picture the directory
// lists lies within the file and is the size the directory says (a PNG picture by its header,
// a bitmap by its own header): Qt's reader decodes a picture at the size its own header gives,
// so a directory that understated it would let a small file decode beyond what was reserved.
bool ReadIcoDirectory(const uint8_t* data, size_t size, ToxIcoEntry& largest);

// Makes the pixels that Entry's mask marks transparent in Image, Entry decoded by Qt's reader,
// which takes no mask from bitmaps of fewer than 32 bits (those carry no alpha of their own).
// Does nothing for other pictures or a mask that the file does not hold.
void ApplyIcoMask(const uint8_t* data, size_t size, const ToxIcoEntry& entry,
                  ToxDecodedImage& image);

}  // namespace oxbow
