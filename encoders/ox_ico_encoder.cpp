/*
 * Builds ico files: a 6-byte directory header, one 16-byte entry for each image, then the image
 * data. Sizes 16 to 128 become 32-bit bitmaps with a 40-byte header, bottom-up BGRA rows and a
 * 1-bit AND mask, made from MakeWorkingBitmap and StraightPixels; size 256 becomes a PNG through
 * EncodeWithFilter. EncodeIco first encodes every image that is present, then assigns offsets in
 * data order, then writes the directory and the data. SaveIcoFile passes the result to
 * WriteFileAtomically.
 */
#include "encoders/ox_ico_encoder.h"

#include "encoders/ox_atomic_file.h"
#include "encoders/ox_byte_writer.h"
#include "encoders/ox_icon_filter.h"
#include "encoders/ox_icon_pixels.h"

namespace oxbow {
namespace {

constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr uint32_t kHeaderSize = 40;

// One encoded image; its offset is set only once all images exist, because it depends on the sizes
// of the images placed before it.
struct Image {
  int size;
  std::vector<uint8_t> data;
  size_t offset = 0;
};

// Appends Count straight R, G, B, A pixels as B, G, R, A.
void SwapRedBlueRow(const uint8_t* row, int count, std::vector<uint8_t>& out) {
  for (int i = 0; i < count; ++i, row += 4) {
    const uint8_t bgra[] = {row[2], row[1], row[0], row[3]};
    out.insert(out.end(), bgra, bgra + 4);
  }
}

// Bottom row first, rows padded to 32 bits, a set bit where the pixel is fully transparent.
void WriteAndMask(const std::vector<uint8_t>& pixels, int n, std::vector<uint8_t>& out) {
  // Rows round up to whole 32-bit words: 16 pixels take (47 / 32) × 4 = 4 bytes, and 48 pixels
  // take 8.
  const size_t rowBytes = size_t(n + 31) / 32 * 4;
  for (int y = n - 1; y >= 0; --y) {
    std::vector<uint8_t> row(rowBytes, 0);
    for (int x = 0; x < n; ++x) {
      // Bit 7 of each byte is the leftmost of its eight pixels, so x = 9 sets 0x40 in byte 1.
      if (pixels[(size_t(y) * n + x) * 4 + 3] == 0) row[x / 8] |= uint8_t(0x80 >> (x % 8));
    }
    WriteBytes(out, row);
  }
}

// Header, pixels from the bottom row up, then the AND mask that the doubled height announces.
std::vector<uint8_t> BitmapImage(const ToxBitmap& bitmap, int n) {
  const std::vector<uint8_t> pixels = StraightPixels(*MakeWorkingBitmap(bitmap, n));
  std::vector<uint8_t> out;
  WriteLittleEndian32(out, kHeaderSize);
  WriteLittleEndian32(out, uint32_t(n));
  // The height is doubled because the colour rows and the AND mask rows are counted together.
  WriteLittleEndian32(out, uint32_t(2 * n));
  // One plane and 32 bits per pixel, no compression, and an image size of n × n × 4, which is 1024
  // for 16.
  WriteLittleEndian16(out, 1);
  WriteLittleEndian16(out, 32);
  WriteLittleEndian32(out, 0);
  WriteLittleEndian32(out, uint32_t(n * n * 4));
  // The resolution and palette fields stay zero.
  for (int i = 0; i < 4; ++i) WriteLittleEndian32(out, 0);
  for (int y = n - 1; y >= 0; --y) SwapRedBlueRow(&pixels[size_t(y) * n * 4], n, out);
  WriteAndMask(pixels, n, out);
  return out;
}

void WriteEntry(const Image& image, std::vector<uint8_t>& out) {
  // A single byte cannot hold 256, so the entry writes 0, the format's value for that size.
  const uint8_t side = image.size >= 256 ? 0 : uint8_t(image.size);
  out.push_back(side);
  out.push_back(side);
  out.push_back(0);  // colour count
  out.push_back(0);  // reserved
  WriteLittleEndian16(out, 1);
  WriteLittleEndian16(out, 32);
  WriteLittleEndian32(out, uint32_t(image.data.size()));
  WriteLittleEndian32(out, uint32_t(image.offset));
}

}  // namespace

std::vector<uint8_t> EncodeIco(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32,
                               const ToxBitmap* bitmap48, const ToxBitmap* bitmap64,
                               const ToxBitmap* bitmap128, const ToxBitmap* bitmap256) {
  struct Slot {
    const ToxBitmap* bitmap;
    int size;
  };
  const Slot directoryOrder[] = {{bitmap32, 32},   {bitmap48, 48},   {bitmap64, 64},
                                 {bitmap128, 128}, {bitmap256, 256}, {bitmap16, 16}};
  std::vector<Image> images;
  for (const Slot& slot : directoryOrder) {
    if (!slot.bitmap) continue;
    images.push_back(
        {slot.size, slot.size == 256
                        ? EncodeWithFilter(*MakeWorkingBitmap(*slot.bitmap, 256), "png")
                        : BitmapImage(*slot.bitmap, slot.size)});
  }

  // Data order: the PNG first, then the bitmaps as the directory lists them.
  std::vector<Image*> dataOrder;
  for (Image& image : images)
    if (image.size == 256) dataOrder.push_back(&image);
  for (Image& image : images)
    if (image.size != 256) dataOrder.push_back(&image);
  // Data begins after the header and all entries; with three images that is 6 + 16 × 3 = 54.
  size_t offset = kDirectorySize + kEntrySize * images.size();
  for (Image* image : dataOrder) {
    image->offset = offset;
    offset += image->data.size();
  }

  std::vector<uint8_t> out;
  // By now offset equals the whole file size, so the reserve fits exactly.
  out.reserve(offset);
  // Reserved 0, type 1 for icons, then the image count.
  WriteLittleEndian16(out, 0);
  WriteLittleEndian16(out, 1);
  WriteLittleEndian16(out, uint16_t(images.size()));
  for (const Image& image : images) WriteEntry(image, out);
  for (const Image* image : dataOrder) WriteBytes(out, image->data);
  return out;
}

void SaveIcoFile(const ToxBitmap* bitmap16, const ToxBitmap* bitmap32, const ToxBitmap* bitmap48,
                 const ToxBitmap* bitmap64, const ToxBitmap* bitmap128, const ToxBitmap* bitmap256,
                 const std::filesystem::path& fileName) {
  WriteFileAtomically(fileName,
                      EncodeIco(bitmap16, bitmap32, bitmap48, bitmap64, bitmap128, bitmap256));
}

}  // namespace oxbow
