// Loading and saving through the active filter, and the "PNG" stream property.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "test_bitmap_fake_filter.h"

namespace oxbow::testing {

// A component that owns a bitmap, the way shapes and controls publish theirs.
class BitmapHolder : public ToxComponent {
  OX_CLASS(BitmapHolder, ToxComponent)

  explicit BitmapHolder(ToxComponent* owner) : ToxComponent(owner) {}
  // This accessor is what the class builder publishes as the nested object "Bitmap", so the
  // bitmap's properties appear in the stream prefixed with "Bitmap.".
  ToxBitmap* Bitmap() { return &bitmap_; }

 private:
  ToxBitmap bitmap_;
};

const ToxClassInfo& BitmapHolder::StaticClass() {
  // The function-local static builds the class info once, on the first call, and every later call
  // returns that same object.
  static const auto info =
      ToxClassBuilder<BitmapHolder>().Creatable().Object("Bitmap", &BitmapHolder::Bitmap).Build();
  return *info;
}

namespace {

// The needle must appear as one contiguous run. An empty needle matches at the start, so it always
// counts as contained.
bool Contains(const std::vector<uint8_t>& haystack, const std::vector<uint8_t>& needle) {
  return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
         haystack.end();
}

// The characters of the string are compared as raw bytes, with no terminator.
bool Contains(const std::vector<uint8_t>& haystack, const std::string& needle) {
  return Contains(haystack, std::vector<uint8_t>(needle.begin(), needle.end()));
}

std::vector<uint32_t> PixelsOf(const ToxBitmap& bitmap) {
  // This reads Width × Height pixels straight on from the first scanline, so it relies on the rows
  // lying back to back.
  const uint32_t* first = bitmap.Scanline(0);
  return {first, first + size_t(bitmap.Width()) * bitmap.Height()};
}

class BitmapFilterTest : public ::testing::Test {
 protected:
  FakeFilterScope filter_;

  // Every pixel gets a full top byte, so the picture is opaque. The low channels come from the
  // position: at x = 4, y = 2 they are 160 and 100, still within a byte for the sizes used here.
  static void FillOpaque(ToxBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        bitmap.Scanline(y)[x] = 0xFF000000u | uint32_t(x * 40) << 8 | uint32_t(y * 50);
  }

  std::filesystem::path WriteFakeFile(const ToxBitmap& bitmap) {
    // The process id keeps concurrent test processes apart. Within one test every call uses the
    // same path, so a second write overwrites the first.
    const auto path = std::filesystem::temp_directory_path() /
                      ("bitmap_fake_" + std::to_string(::getpid()) + ".img");
    const auto bytes = FakeEncode(bitmap, kPngSignature);
    // The temporary ofstream closes at the end of the statement, so the bytes are on disk before
    // the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    files_.push_back(path);
    return path;
  }

  void TearDown() override {
    // A file that was never created or is already gone is simply skipped, since remove then
    // returns false.
    for (const auto& f : files_) std::filesystem::remove(f);
  }

 private:
  std::vector<std::filesystem::path> files_;
};

struct FormatCase {
  uint32_t odd_pixel;  // one pixel among opaque ones
  std::string format, params, signature;
};

class BitmapSaveFormat : public BitmapFilterTest,
                         public ::testing::WithParamInterface<FormatCase> {};

// Any coverage below full keeps the alpha channel (PNG); fully opaque pictures go as JPEG.
TEST_P(BitmapSaveFormat, ChosenByCoverage) {
  ToxBitmap bitmap(4, 3);
  FillOpaque(bitmap);
  // Only the last pixel varies. 0xFE123456 is a single step below full alpha and is already enough
  // to switch to PNG.
  bitmap.Scanline(2)[3] = GetParam().odd_pixel;
  ToxMemoryStream stream;
  EXPECT_TRUE(bitmap.SaveToStream(stream));
  EXPECT_EQ(FakeLog().format, GetParam().format);
  EXPECT_EQ(FakeLog().params, GetParam().params);
  // The stream must hold exactly the fake filter's encoding, with the signature that belongs to
  // the chosen format.
  EXPECT_EQ(stream.Bytes(), FakeEncode(bitmap, GetParam().signature));
}

INSTANTIATE_TEST_SUITE_P(
    Coverage, BitmapSaveFormat,
    ::testing::Values(FormatCase{0xFF123456, "jpeg", "quality=100", kJpegSignature},
                      FormatCase{0xFE123456, "png", "", kPngSignature},
                      FormatCase{PremultiplyColor(0x80FF8040), "png", "", kPngSignature},
                      FormatCase{0, "png", "", kPngSignature}));

struct StreamCase {
  uint32_t odd_pixel;
  std::string signature;
};

class BitmapStreamProperty : public BitmapFilterTest,
                             public ::testing::WithParamInterface<StreamCase> {};

TEST_P(BitmapStreamProperty, RoundTripsThroughAComponentStream) {
  BitmapHolder holder(nullptr);
  holder.Bitmap()->SetSize(5, 2);
  FillOpaque(*holder.Bitmap());
  holder.Bitmap()->Scanline(1)[2] = GetParam().odd_pixel;
  ToxMemoryStream stream;
  // Writing the holder must store the pixels as the "Bitmap.PNG" property. The bytes carry the
  // JPEG signature when every pixel is opaque, and the PNG signature otherwise, the same rule as
  // SaveToStream.
  WriteComponentToStream(stream, holder);
  EXPECT_TRUE(Contains(stream.Bytes(), "Bitmap.PNG"));
  EXPECT_TRUE(Contains(stream.Bytes(), FakeEncode(*holder.Bitmap(), GetParam().signature)));
  EXPECT_FALSE(Contains(stream.Bytes(), "ResourceName"));  // empty is the default

  BitmapHolder copy(nullptr);
  stream.SetPosition(0);
  // Reading back rebuilds both the size and the pixels from that one property.
  ToxObjectReader(stream).ReadRoot(copy);
  EXPECT_EQ(copy.Bitmap()->Width(), 5);
  EXPECT_EQ(copy.Bitmap()->Height(), 2);
  EXPECT_EQ(PixelsOf(*copy.Bitmap()), PixelsOf(*holder.Bitmap()));
}

INSTANTIATE_TEST_SUITE_P(Coverage, BitmapStreamProperty,
                         ::testing::Values(StreamCase{PremultiplyColor(0x80FF8040), kPngSignature},
                                           StreamCase{0xFF010203, kJpegSignature}));

TEST_F(BitmapFilterTest, ResourceNameIsStoredAndResourceIsNot) {
  BitmapHolder holder(nullptr);
  const ToxClassInfo& info = ToxBitmap::StaticClass();
  ASSERT_NE(info.FindProperty("Resource"), nullptr);
  // Resource is published, but IsStored is false, so the pointer never reaches the stream and only
  // its name does.
  EXPECT_FALSE(info.FindProperty("Resource")->IsStored(*holder.Bitmap()));
  ASSERT_NE(info.FindProperty("ResourceName"), nullptr);

  holder.Bitmap()->SetResourceName("logo");
  ToxMemoryStream stream;
  // Only the name travels. The copy gets "logo" back, and resolving it is left to the first draw.
  WriteComponentToStream(stream, holder);
  EXPECT_TRUE(Contains(stream.Bytes(), "Bitmap.ResourceName"));

  BitmapHolder copy(nullptr);
  stream.SetPosition(0);
  ToxObjectReader(stream).ReadRoot(copy);
  EXPECT_EQ(copy.Bitmap()->ResourceName(), "logo");
}

TEST_F(BitmapFilterTest, LoadFromStreamInTheMiddleReadsOnlyTheRemainder) {
  ToxBitmap source(3, 3);
  FillOpaque(source);
  const auto payload = FakeEncode(source, kPngSignature);
  ToxMemoryStream stream;
  // Four junk bytes come before the payload, and reading then starts at position 4.
  stream.WriteBuffer("junk", 4);
  stream.WriteBuffer(payload.data(), payload.size());
  stream.SetPosition(4);

  ToxBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  // Loading from a middle position hands the filter a separate stream with only the remainder,
  // which is why it sees position 0 and the payload's size. LoadFromStream raises no OnChange
  // here.
  EXPECT_TRUE(bitmap.LoadFromStream(stream));
  EXPECT_EQ(PixelsOf(bitmap), PixelsOf(source));
  EXPECT_EQ(FakeLog().stream_position, 0);  // the filter saw a copy of the remainder
  EXPECT_EQ(FakeLog().stream_size, int64_t(payload.size()));
  EXPECT_EQ(changes, 0);
}

TEST_F(BitmapFilterTest, LoadFromStreamAtTheStartHandsOverTheStream) {
  ToxBitmap source(2, 1);
  FillOpaque(source);
  ToxMemoryStream stream(FakeEncode(source, kJpegSignature));
  // At position 0 the filter receives the stream itself, so it sees the whole stream's size.
  const std::unique_ptr<ToxBitmap> bitmap = ToxBitmap::CreateFromStream(stream);
  EXPECT_EQ(PixelsOf(*bitmap), PixelsOf(source));
  EXPECT_EQ(FakeLog().stream_size, stream.Size());
}

TEST_F(BitmapFilterTest, UndecodableStreamLeavesTheBitmap) {
  ToxBitmap bitmap(2, 2);
  bitmap.Clear(0xFF00FF00);
  // These five bytes decode as nothing. The load fails and the green pixels stay untouched.
  ToxMemoryStream stream(std::vector<uint8_t>{1, 2, 3, 4, 5});
  stream.SetPosition(2);
  EXPECT_FALSE(bitmap.LoadFromStream(stream));
  EXPECT_EQ(PixelsOf(bitmap), std::vector<uint32_t>(4, 0xFF00FF00));
}

TEST_F(BitmapFilterTest, LoadFromFileRaisesOnChangeOnlyWhenTheFilterLoads) {
  ToxBitmap source(3, 2);
  FillOpaque(source);
  const auto file = WriteFakeFile(source);

  ToxBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  // The missing file is rejected before the filter is asked at all.
  EXPECT_FALSE(bitmap.LoadFromFile(file.string() + ".missing", 90));
  EXPECT_EQ(FakeLog().loads, 0);  // a missing file never reaches the filter
  EXPECT_EQ(changes, 0);

  // The filter is told to refuse. The bitmap then keeps its default width of 1 and raises no
  // change.
  FakeLog().answer = false;
  EXPECT_FALSE(bitmap.LoadFromFile(file, 90));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bitmap.Width(), 1);

  FakeLog().answer = true;
  // The rotation argument reaches the filter unchanged, and only this successful load raises
  // OnChange.
  EXPECT_TRUE(bitmap.LoadFromFile(file, 90));
  EXPECT_EQ(FakeLog().rotate, 90);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(PixelsOf(bitmap), PixelsOf(source));

  // A thumbnail load that succeeds raises OnChange as well.
  EXPECT_TRUE(bitmap.LoadThumbnailFromFile(file, 64, 64));
  EXPECT_EQ(changes, 2);
}

TEST(BitmapWithoutFilter, LoadsAndSavesAnswerFalse) {
  // This plain TEST creates no FakeFilterScope. Saving writes no bytes, and every load and save
  // answers false.
  ToxBitmap bitmap(2, 2);
  ToxMemoryStream stream;
  EXPECT_FALSE(bitmap.SaveToStream(stream));
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_FALSE(bitmap.LoadFromStream(stream));
  EXPECT_FALSE(bitmap.SaveToFile("never.png"));
}

}  // namespace
}  // namespace oxbow::testing
