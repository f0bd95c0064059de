/*
 * Checks EncodeIco output by parsing it directly: a six-byte little-endian header with the entry
 * count, sixteen-byte directory entries, then each image's data. Directory reads the entries back
 * and maps a width byte of 0 to 256. Classic sizes are stored as a 40-byte bitmap header,
 * bottom-up blue-green-red-alpha pixels in straight colour and a one-bit mask, set for the alpha-0
 * pixels tested and clear for the opaque and half-transparent ones. The 256 entry is a PNG whose
 * data comes right after the directory, while the 16 entry is listed last.
 */
#include <gtest/gtest.h>

#include <vector>

#include "encoder_fixtures.h"
#include "encoders/ox_ico_encoder.h"
#include "encoders/ox_icon_error.h"

namespace oxbow {
namespace {

using test::MakeIconBitmap;

uint32_t LittleEndian32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes.at(at) | uint32_t(bytes.at(at + 1)) << 8 | uint32_t(bytes.at(at + 2)) << 16 |
         uint32_t(bytes.at(at + 3)) << 24;
}

// The side decoded from the width byte, then the entry's data size and its offset in the file.
struct Entry {
  int side;
  uint32_t size, offset;
};

std::vector<Entry> Directory(const std::vector<uint8_t>& file) {
  EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 4),
            (std::vector<uint8_t>{0, 0, 1, 0}));
  std::vector<Entry> entries;
  // Only byte 4, the low byte of the count, is read, which covers the at most six entries here;
  // entries start at 6 and are 16 bytes apart.
  for (int i = 0; i < file[4]; ++i) {
    const size_t at = 6 + 16 * size_t(i);
    const int side = file[at] == 0 ? 256 : file[at];
    // Icons are square, so the height byte must equal the width byte.
    EXPECT_EQ(file[at + 1], file[at]);
    entries.push_back({side, LittleEndian32(file, at + 8), LittleEndian32(file, at + 12)});
  }
  return entries;
}

TEST(IcoEncoder, NoBitmapsGiveTheBareDirectory) {
  EXPECT_EQ(EncodeIco(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
            (std::vector<uint8_t>{0, 0, 1, 0, 0, 0}));
}

TEST(IcoEncoder, TransparentSixteenGivesTheKnownFile) {
  const ToxBitmap transparent(16, 16);
  // The entry gives size 0x468 = 1128 = 40 + 1024 pixel bytes + 64 mask bytes at offset 0x16 = 22
  // = 6 + 16; the header gives height 0x20, twice the side, and image size 0x400 = 1024.
  std::vector<uint8_t> expected = {0, 0, 1, 0, 1, 0,
                                   // entry: 16 × 16, 32 bits, 1128 bytes at 22
                                   0x10, 0x10, 0, 0, 1, 0, 0x20, 0, 0x68, 0x04, 0, 0, 0x16, 0, 0, 0,
                                   // header: height counts the mask
                                   0x28, 0, 0, 0, 0x10, 0, 0, 0, 0x20, 0, 0, 0, 1, 0, 0x20, 0, 0, 0,
                                   0, 0, 0, 4, 0, 0};
  // The header's last 16 bytes are zero, followed by 16 × 16 × 4 zero pixel bytes.
  expected.insert(expected.end(), 16 + 1024, 0);
  // Every pixel is transparent: 16 mask bits set per row, padded to 32 bits.
  for (int row = 0; row < 16; ++row) expected.insert(expected.end(), {0xFF, 0xFF, 0, 0});
  const std::vector<uint8_t> file =
      EncodeIco(&transparent, nullptr, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(file.size(), 1150u);
  EXPECT_EQ(file, expected);
}

TEST(IcoEncoder, OpaqueRedIsWrittenBlueGreenRedAlpha) {
  ToxBitmap red(16, 16);
  red.Clear(SwapRedBlue(MakeColor(255, 0, 0, 255)));  // Clear takes pixel channel order
  const std::vector<uint8_t> file = EncodeIco(&red, nullptr, nullptr, nullptr, nullptr, nullptr);
  // Pixels start after the 6-byte header, the one 16-byte entry and the 40-byte bitmap header.
  const size_t pixels = 22 + 40;
  for (size_t at = pixels; at < pixels + 1024; at += 4) {
    ASSERT_EQ(std::vector<uint8_t>(file.begin() + at, file.begin() + at + 4),
              (std::vector<uint8_t>{0, 0, 0xFF, 0xFF}));
  }
  EXPECT_TRUE(std::all_of(file.begin() + pixels + 1024, file.end(), [](uint8_t b) {
    return b == 0;
  })) << "no mask bit for opaque pixels";
}

TEST(IcoEncoder, PixelsAreStraightBottomRowFirstWithTheirMask) {
  ToxBitmap bitmap(32, 32);
  uint8_t* top = bitmap.Bits();
  top[0] = 128, top[3] = 128;  // premultiplied half-transparent red at (0, 0)
  uint8_t* bottom = bitmap.Bits() + 31 * 32 * 4;
  for (int x = 0; x < 32; ++x) bottom[x * 4 + 1] = bottom[x * 4 + 3] = 255;  // opaque green
  const std::vector<uint8_t> file = EncodeIco(nullptr, &bitmap, nullptr, nullptr, nullptr, nullptr);
  // The mask follows 32 × 32 × 4 = 4096 pixel bytes.
  const size_t pixels = 22 + 40, mask = pixels + 4096;
  // Rows are stored bottom-up, so the first stored pixel is the opaque green of the last row,
  // written 0, 0xFF, 0, 0xFF.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + pixels, file.begin() + pixels + 4),
            (std::vector<uint8_t>{0, 0xFF, 0, 0xFF}));
  const size_t topRow = pixels + 31 * 32 * 4;
  // The top row is stored last; its first pixel is straight red 255 with alpha 0x80, and the next
  // pixel is all zero.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + topRow, file.begin() + topRow + 8),
            (std::vector<uint8_t>{0, 0, 0xFF, 0x80, 0, 0, 0, 0}));
  // Mask rows: bottom row opaque; top row transparent except its first pixel.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + mask, file.begin() + mask + 4),
            (std::vector<uint8_t>{0, 0, 0, 0}));
  // The last mask row is the top row: the first bit is clear for the half-transparent pixel and
  // the other 31 are set; 32 bits fill 4 bytes without padding.
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + mask + 31 * 4, file.end()),
            (std::vector<uint8_t>{0x7F, 0xFF, 0xFF, 0xFF}));
}

TEST(IcoEncoder, AllSixInDirectoryOrderWithThePngDataFirst) {
  const auto b16 = MakeIconBitmap(16), b32 = MakeIconBitmap(32), b48 = MakeIconBitmap(48),
             b64 = MakeIconBitmap(64), b128 = MakeIconBitmap(128), b256 = MakeIconBitmap(256);
  const std::vector<uint8_t> file =
      EncodeIco(b16.get(), b32.get(), b48.get(), b64.get(), b128.get(), b256.get());
  const std::vector<Entry> entries = Directory(file);
  ASSERT_EQ(entries.size(), 6u);
  // 16 is listed last; the PNG's size has no fixed value, so only the other sizes are compared.
  const int sides[] = {32, 48, 64, 128, 256, 16};
  // Each size is 40 + side² × 4 plus a mask with rows padded to 32 bits: 48 pixels take 6 bytes,
  // padded to 8, so 48 × 8 = 384.
  const uint32_t sizes[] = {4136 + 128, 9256 + 384, 16424 + 512, 65576 + 2048, 0, 1064 + 64};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(entries[i].side, sides[i]);
    if (sides[i] != 256) {
      EXPECT_EQ(entries[i].size, sizes[i]) << sides[i];
    }
  }
  const Entry& png = entries[4];
  // 102 = 6 + 6 × 16: the PNG data comes right after the directory.
  EXPECT_EQ(png.offset, 102u);
  const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin() + png.offset));
  uint32_t expectedOffset = png.offset + png.size;
  // Bitmap data follows in directory order, skipping the PNG; each block starts with header size
  // 40 and a height of twice the side.
  for (int i : {0, 1, 2, 3, 5}) {
    EXPECT_EQ(entries[i].offset, expectedOffset) << sides[i];
    EXPECT_EQ(LittleEndian32(file, entries[i].offset), 40u);
    EXPECT_EQ(LittleEndian32(file, entries[i].offset + 8), 2u * sides[i]);
    expectedOffset += entries[i].size;
  }
  EXPECT_EQ(expectedOffset, file.size());
}

TEST(IcoEncoder, SixteenAndTwoFiftySix) {
  const auto b16 = MakeIconBitmap(16), b256 = MakeIconBitmap(256);
  const std::vector<uint8_t> file =
      EncodeIco(b16.get(), nullptr, nullptr, nullptr, nullptr, b256.get());
  const std::vector<Entry> entries = Directory(file);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].side, 256);
  EXPECT_EQ(entries[1].side, 16);
  // Here the 256 entry is listed first, its data at 6 + 2 × 16 = 38.
  EXPECT_EQ(entries[0].offset, 6u + 32);
  EXPECT_EQ(entries[1].offset, 6u + 32 + entries[0].size);
  // The 16 entry's data comes last and is 1128 bytes, as in the transparent 16 × 16 file.
  EXPECT_EQ(file.size(), entries[1].offset + 1128u);
}

TEST(IcoEncoder, FailedPngEncodingRaises) {
  const auto b256 = MakeIconBitmap(256);
  test::FailingFilterGuard failing;
  EXPECT_THROW(EncodeIco(nullptr, nullptr, nullptr, nullptr, nullptr, b256.get()),
               ToxIconEncodeError);
}

}  // namespace
}  // namespace oxbow
