/*
 * Walks a PNG's chunks from just past the 8-byte signature, reading only each 8-byte header
 * (length, then type) and the eXIf data, and hopping over every other chunk's data and checksum.
 * The walk ends at IEND or once fewer bytes than a header remain; the memory overload wraps its
 * buffer in a byte source and walks that.
 */
#include "oxbow/codecs/ox_png_chunks.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "oxbow/codecs/ox_orientation.h"

namespace oxbow {
namespace {

// The orientation tag sits in the first directory, near the start of the block; EXIF blocks
// come from JPEG, where they are at most 64 KiB.
constexpr uint32_t kMaxExifBytes = 65536;

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

bool WalkPngChunks(IoxByteSource& source, int& orientation, bool* profiled) {
  constexpr uint64_t kSignature = 8, kChunkHeader = 8, kChecksum = 4;
  const uint64_t size = source.Size();
  if (size < kSignature) return false;
  uint64_t at = kSignature;
  int found = kOrientationUpright;
  bool hasProfile = false;
  while (size - at >= kChunkHeader) {
    uint8_t header[kChunkHeader];
    if (source.ReadAt(at, header, sizeof header) != sizeof header) return false;
    at += kChunkHeader;
    const uint32_t length = BigEndian32(header);
    // The data and its 4-byte checksum must fit in what is left: in a 100-byte file, a chunk whose
    // header ends at 16 may declare at most 80 bytes.
    if (uint64_t{length} + kChecksum > size - at) return false;
    if (std::memcmp(header + 4, "eXIf", 4) == 0) {
      std::vector<uint8_t> exif(std::min(length, kMaxExifBytes));
      exif.resize(source.ReadAt(at, exif.data(), exif.size()));
      found = OrientationFromTiffBlock(exif.data(), exif.size());
    }
    if (std::memcmp(header + 4, "iCCP", 4) == 0) hasProfile = true;
    if (std::memcmp(header + 4, "IEND", 4) == 0) break;
    at += uint64_t{length} + kChecksum;
  }
  // Outputs change only on success; a later eXIf chunk overrides an earlier one.
  orientation = found;
  if (profiled) *profiled = hasProfile;
  return true;
}

bool WalkPngChunks(const uint8_t* data, size_t size, int& orientation, bool* profiled) {
  ToxMemoryByteSource source(data, size);
  return WalkPngChunks(source, orientation, profiled);
}

}  // namespace oxbow
