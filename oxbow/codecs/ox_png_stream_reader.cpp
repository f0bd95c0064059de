#include "oxbow/codecs/ox_png_stream_reader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "oxbow/codecs/ox_colour_profile.h"
#include "oxbow/codecs/ox_orientation.h"
#include "oxbow/codecs/ox_png_chunks.h"
#include "oxbow/codecs/ox_streaming_reducer.h"

namespace oxbow {
namespace {

// The source is read in blocks of this size, whatever the size of the file.
constexpr size_t kBlockBytes = size_t{64} << 10;
// libpng's own state beside its two rows: the inflate window and its buffers.
constexpr int64_t kLibpngStateBytes = int64_t{128} << 10;
// Chunks that cost memory or time and change no pixel; the orientation comes from the walk.
constexpr png_byte kSkippedChunks[] = "iTXt\0tEXt\0zTXt\0eXIf\0sPLT";
constexpr int kSkippedChunkCount = 5;
// A colour profile longer than this, inflated, is left out (libpng drops it with a warning).
constexpr png_alloc_size_t kMaxProfileBytes = png_alloc_size_t{1} << 20;

// The widest row after expansion: R, G, B, A of 16 bits.
int64_t RowBytes(int width) {
  return int64_t{width} * 8;
}

uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// What libpng reads through: the source, one block at a time.
struct BlockInput {
  IoxByteSource* source = nullptr;
  std::vector<uint8_t> block;
  uint64_t offset = 0;  // of the byte after the block
  size_t position = 0, filled = 0;
};

// Called by libpng; its errors jump out of here, so nothing here needs destroying.
void ReadFromBlocks(png_structp png, png_bytep into, size_t count) {
  auto* in = static_cast<BlockInput*>(png_get_io_ptr(png));
  while (count > 0) {
    if (in->position == in->filled) {
      in->filled = in->source->ReadAt(in->offset, in->block.data(), in->block.size());
      in->offset += in->filled;
      in->position = 0;
      if (in->filled == 0) png_error(png, "the file ends early");
    }
    const size_t taken = std::min(count, in->filled - in->position);
    std::memcpy(into, in->block.data() + in->position, taken);
    in->position += taken;
    into += taken;
    count -= taken;
  }
}

// Damage is answered by the caller; nothing is printed.
[[noreturn]] void StopDecoding(png_structp png, png_const_charp /*message*/) {
  png_longjmp(png, 1);
}
void IgnoreWarning(png_structp, png_const_charp) {}

class PngReadStruct {
 public:
  PngReadStruct()
      : png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopDecoding, IgnoreWarning)),
        info_(png_ ? png_create_info_struct(png_) : nullptr) {}
  ~PngReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngReadStruct(const PngReadStruct&) = delete;
  PngReadStruct& operator=(const PngReadStruct&) = delete;

  png_structp png() const { return png_; }
  png_infop info() const { return info_; }

 private:
  png_structp png_;
  png_infop info_;
};

// Decodes every row into Reducer, and copies the colour profile into Profile, expanded to 8 or 16
// bits a sample with transparency as alpha. libpng's errors jump back here past the frames in
// between, so everything with a destructor lives in the caller's frame.
bool ReadRows(png_structp png, png_infop info, const ToxPngHeader& header, uint16_t* rowBuffer,
              ToxStreamingReducer& reducer, std::vector<uint8_t>& profile) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  png_charp profileName = nullptr;
  int compression = 0;
  png_bytep profileData = nullptr;
  png_uint_32 profileSize = 0;
  if (png_get_iCCP(png, info, &profileName, &compression, &profileData, &profileSize) &&
      profileData)
    profile.assign(profileData, profileData + profileSize);
  png_set_expand(png);
  if (png_get_bit_depth(png, info) == 16) png_set_swap(png);
  png_read_update_info(png, info);
  const int channels = png_get_channels(png, info), depth = png_get_bit_depth(png, info);
  const png_uint_32 width = png_get_image_width(png, info),
                    height = png_get_image_height(png, info);
  const bool interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  if ((depth != 8 && depth != 16) || int64_t(png_get_rowbytes(png, info)) > RowBytes(int(width)) ||
      int64_t{width} != header.storedWidth || int64_t{height} != header.storedHeight ||
      interlaced != header.interlaced)
    return false;
  const auto row = reinterpret_cast<png_bytep>(rowBuffer);
  // Without libpng's interlace handling an interlaced picture arrives as its seven passes, each
  // a picture of every few pixels; libpng skips the empty ones.
  for (int pass = 0; pass < (interlaced ? 7 : 1); ++pass) {
    const png_uint_32 columns = interlaced ? PNG_PASS_COLS(width, pass) : width;
    const png_uint_32 rows = interlaced ? PNG_PASS_ROWS(height, pass) : height;
    if (columns == 0) continue;
    const int first = interlaced ? int(PNG_PASS_START_COL(pass)) : 0;
    const int step = interlaced ? 1 << PNG_PASS_COL_SHIFT(pass) : 1;
    for (png_uint_32 r = 0; r < rows; ++r) {
      png_read_row(png, row, nullptr);
      const int y = int(interlaced ? PNG_ROW_FROM_PASS_ROW(r, pass) : r);
      if (depth == 16)
        reducer.AddPixels(y, first, step, int(columns), rowBuffer, channels);
      else
        reducer.AddPixels(y, first, step, int(columns), row, channels);
    }
  }
  // What follows the pixels changes none of them: a file cut short after them still shows.
  return true;
}

}  // namespace

bool ReadPngStreamHeader(IoxByteSource& source, ToxPngHeader& header) {
  // The signature, then the header chunk: length 13, "IHDR", width, height, bit depth, colour
  // type, compression, filter and interlace method.
  uint8_t start[29];
  if (source.ReadAt(0, start, sizeof start) != sizeof start ||
      std::memcmp(start, "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) != 0)
    return false;
  const uint32_t width = BigEndian32(start + 16), height = BigEndian32(start + 20);
  const int interlace = start[28];
  if (width == 0 || height == 0 || width > PNG_UINT_31_MAX || height > PNG_UINT_31_MAX ||
      interlace > 1)
    return false;
  int orientation = kOrientationUpright;
  if (!WalkPngChunks(source, orientation)) return false;
  header.storedWidth = int(width);
  header.storedHeight = int(height);
  header.orientation = orientation;
  header.interlaced = interlace == 1;
  return true;
}

int64_t PngReducedDecodeBytes(const ToxPngHeader& header, int width, int height) {
  const bool swap = OrientationSwapsSides(header.orientation);
  const int64_t turned =
      header.orientation != kOrientationUpright ? int64_t{width} * height * 4 : 0;
  // Our row and libpng's current and previous ones.
  return ToxStreamingReducer::HeldBytes(header.storedWidth, swap ? height : width,
                                        swap ? width : height, !header.interlaced) +
         3 * RowBytes(header.storedWidth) + int64_t{kBlockBytes} + kLibpngStateBytes +
         2 * int64_t(kMaxProfileBytes) + turned;
}

bool DecodePngReduced(IoxByteSource& source, const ToxPngHeader& header, int width, int height,
                      ToxDecodedImage& out) {
  if (!ImageSizeAllowed(header.storedWidth, header.storedHeight)) return false;
  const bool swap = OrientationSwapsSides(header.orientation);
  const int storedWidth = swap ? height : width, storedHeight = swap ? width : height;
  if (storedWidth < 1 || storedHeight < 1 || storedWidth > header.storedWidth ||
      storedHeight > header.storedHeight)
    return false;
  const PngReadStruct read;
  if (!read.png() || !read.info()) return false;
  BlockInput input;
  input.source = &source;
  input.block.resize(kBlockBytes);
  png_set_read_fn(read.png(), &input, ReadFromBlocks);
  png_set_keep_unknown_chunks(read.png(), PNG_HANDLE_CHUNK_NEVER, kSkippedChunks,
                              kSkippedChunkCount);
  png_set_chunk_malloc_max(read.png(), kMaxProfileBytes);
  std::vector<uint16_t> row(size_t(RowBytes(header.storedWidth)) / 2);
  ToxStreamingReducer reducer(header.storedWidth, header.storedHeight, storedWidth, storedHeight,
                              !header.interlaced);
  ToxDecodedImage reduced;
  std::vector<uint8_t> profile;
  if (!ReadRows(read.png(), read.info(), header, row.data(), reducer, profile) ||
      !reducer.Finish(reduced))
    return false;
  // The reduced copy is brought to sRGB: the same colour as converting first, far cheaper.
  if (!profile.empty()) ConvertRgbProfileToSrgb(profile.data(), profile.size(), reduced);
  ApplyOrientation(reduced, header.orientation);
  out = std::move(reduced);
  return true;
}

}  // namespace oxbow
