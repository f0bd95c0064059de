#include "oxbow/codecs/ox_png_chunks.h"

#include <cstring>

#include "oxbow/codecs/ox_byte_reader.h"
#include "oxbow/codecs/ox_orientation.h"

namespace oxbow {

bool WalkPngChunks(const uint8_t* data, size_t size, int& orientation) {
  constexpr size_t kSignature = 8, kChecksum = 4;
  ToxByteReader in(data, size);
  if (!in.Skip(kSignature)) return false;
  int found = kOrientationUpright;
  while (in.Remaining() >= 8) {
    uint32_t length = 0, type = 0;
    in.ReadU32(length);
    const uint8_t* name = in.Current();
    in.ReadU32(type);
    if (uint64_t{length} + kChecksum > in.Remaining()) return false;
    if (std::memcmp(name, "eXIf", 4) == 0) found = OrientationFromTiffBlock(in.Current(), length);
    if (std::memcmp(name, "IEND", 4) == 0) break;
    in.Skip(uint64_t{length} + kChecksum);
  }
  orientation = found;
  return true;
}

}  // namespace oxbow
