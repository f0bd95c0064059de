// PNG pictures decoded row by row from a byte source read a block at a time, and area-averaged
// on the way, so that a reduced copy of a picture of any file size holds only the copy and a few
// rows.
#pragma once

#include <cstdint>

#include "oxbow/codecs/ox_byte_source.h"
#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow {

struct ToxPngHeader {
  int storedWidth = 0, storedHeight = 0;  // as stored, before the orientation is applied
  int orientation = 1;                    // of the eXIf chunk
  bool interlaced = false;
};

// The header, with every chunk's declared length checked against the source and the eXIf
// chunk's orientation found, wherever it is. False for what is not a PNG picture or is
// damaged; the size may be beyond the size limit.
bool ReadPngStreamHeader(IoxByteSource& source, ToxPngHeader& header);

// The bytes DecodePngReduced holds at most for a result of Width × Height. Interlaced pictures
// arrive in seven passes over the whole picture, so every output row is summed at once: four
// floats per output pixel more.
int64_t PngReducedDecodeBytes(const ToxPngHeader& header, int width, int height);

// The picture the right way up, each pixel of Out (Width × Height, at most the upright picture's
// size) the area average of the pixels under it. False, leaving Out untouched, for a damaged or
// truncated picture or one beyond the size limit (checked before anything of its size is
// allocated).
bool DecodePngReduced(IoxByteSource& source, const ToxPngHeader& header, int width, int height,
                      ToxDecodedImage& out);

}  // namespace oxbow
