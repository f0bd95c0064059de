// The platform image filter: every listed type read from files made by independent tools, the
// save rules, streams, thumbnails and loads on several threads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/backend/ox_default_filter.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "test_pictures.h"

namespace oxbow::testing {

// A component that owns a bitmap, to stream it as a sub-object.
class FilterBitmapHolder : public ToxComponent {
  OX_CLASS(FilterBitmapHolder, ToxComponent)

  explicit FilterBitmapHolder(ToxComponent* owner) : ToxComponent(owner) {}
  ToxBitmap* Bitmap() { return &bitmap_; }

 private:
  ToxBitmap bitmap_;
};

// The class info is built once, on first call, and it registers "Bitmap" as a sub-object property
// read through the Bitmap accessor. That is what lets the component writer and reader stream the
// held bitmap.
const ToxClassInfo& FilterBitmapHolder::StaticClass() {
  static const auto info =
      ToxClassBuilder<FilterBitmapHolder>().Object("Bitmap", &FilterBitmapHolder::Bitmap).Build();
  return *info;
}

namespace {

namespace fs = std::filesystem;

constexpr int kSide = 32;  // a size every writer takes, icns included

// Quadrants: opaque red, green and blue, and a half-transparent orange (white when the
// picture is opaque). Straight R, G, B, A: the pixels of the test pictures "quadrants.*".
std::array<uint8_t, 4> ReferencePixel(int x, int y, bool with_alpha) {
  // The quadrants split at 16. For example, (20, 5) is green, (5, 20) is blue, and (20, 20) is the
  // orange pixel {200, 100, 50, 128} when alpha is kept.
  if (y < kSide / 2)
    return x < kSide / 2 ? std::array<uint8_t, 4>{255, 0, 0, 255}
                         : std::array<uint8_t, 4>{0, 255, 0, 255};
  if (x < kSide / 2) return {0, 0, 255, 255};
  return with_alpha ? std::array<uint8_t, 4>{200, 100, 50, 128}
                    : std::array<uint8_t, 4>{255, 255, 255, 255};
}

uint32_t ExpectedPixel(int x, int y, bool with_alpha) {
  const auto p = ReferencePixel(x, y, with_alpha);
  // The reference bytes go to MakeColor in the order p[2], p[1], p[0], then alpha, and the result
  // is premultiplied. The tests compare loaded scanline words against this value directly.
  return PremultiplyColor(MakeColor(p[2], p[1], p[0], p[3]));  // as word 0xAABBGGRR
}

// ImageMagick's name of a file's format ("PNG", "JPEG", ...).
std::string IdentifyFormat(const fs::path& file) {
  // Only identify's standard output is read, since its errors go to /dev/null. A failed popen
  // gives an empty name, which matches no expected format.
  FILE* pipe =
      ::popen(("/usr/bin/identify -format %m '" + file.string() + "' 2>/dev/null").c_str(), "r");
  if (!pipe) return {};
  std::string text;
  char buffer[256];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

std::vector<uint32_t> PixelsOf(const ToxBitmap& bitmap) {
  const uint32_t* first = bitmap.Scanline(0);
  // Reads Width * Height words starting at Scanline(0), so it relies on the rows lying back to
  // back.
  return {first, first + size_t(bitmap.Width()) * bitmap.Height()};
}

// Margin leaves out pixels that near the quadrant borders, where lossy codecs blur.
int MaxDifferenceFromReference(const ToxBitmap& bitmap, bool with_alpha, int margin = 0) {
  int worst = 0;
  // 2x + 1 - kSide is twice the distance from the pixel's centre to the middle line. With margin
  // 4, columns and rows 12 to 19 are skipped (x = 12 gives 7 < 8) and 11 is kept (9 >= 8). A
  // margin of 0 keeps every pixel.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (std::abs(2 * x + 1 - kSide) >= 2 * margin && std::abs(2 * y + 1 - kSide) >= 2 * margin)
        for (int shift = 0; shift < 32; shift += 8)
          worst = std::max(worst, std::abs(int(bitmap.Scanline(y)[x] >> shift & 0xFF) -
                                           int(ExpectedPixel(x, y, with_alpha) >> shift & 0xFF)));
  return worst;
}

bool StartsWith(const std::vector<uint8_t>& bytes, std::string_view prefix) {
  // A byte vector shorter than the prefix never matches. Each char is compared as an unsigned
  // byte, so high bytes in the signatures compare correctly.
  return bytes.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                    [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// The test picture "quadrants.<extension>" of every type the filter reads: made from the
// reference pixels, or from their opaque form for the formats without alpha.
struct TypeCase {
  std::string extension;
  bool with_alpha;
  // tolerance is the largest per-byte difference allowed from the reference, and margin is passed
  // to MaxDifferenceFromReference.
  int tolerance, margin;
};

// The gif and jpg cases are compared with the opaque reference. Only jpg and jpeg get a loose
// tolerance and a margin.
const TypeCase kTypes[] = {
    {"png", true, 0, 0},   {"bmp", true, 1, 0}, {"tif", true, 1, 0},  {"tiff", true, 1, 0},
    {"psd", true, 1, 0},   {"tga", true, 1, 0}, {"gif", false, 0, 0}, {"jpg", false, 8, 4},
    {"jpeg", false, 8, 4}, {"jp2", true, 1, 0}, {"icns", true, 1, 0}, {"webp", true, 0, 0},
    {"svg", true, 1, 0},   {"ico", true, 0, 0},
};

class DefaultFilterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallBackend();
    // The folder name includes the process id, so separate test processes don't share written
    // files.
    folder_ = fs::temp_directory_path() / ("ox_default_filter_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  static void TearDownTestSuite() {
    fs::remove_all(folder_);
    // The folder and everything the tests wrote are removed, and the default filter class is reset
    // to nullptr.
    SetDefaultFilterClass(nullptr);
  }

  // A test picture (the reference pixels are "quadrants.*"); what the tests write goes to
  // Written.
  static fs::path Picture(const std::string& name) { return test::TestPicture(name); }
  static fs::path Written(const std::string& name) { return folder_ / name; }

  static inline fs::path folder_;
};

TEST_F(DefaultFilterTest, ListsExactlyTheTypesItReads) {
  EXPECT_EQ(
      ToxDefaultFilter().GetFileTypes(),
      "*.jpg;*.jpeg;*.gif;*.tif;*.tiff;*.psd;*.jp2;*.png;*.bmp;*.tga;*.icns;*.webp;*.svg;*.ico");
  std::set<std::string> listed, tested;
  std::stringstream patterns(ToxDefaultFilter().GetFileTypes());
  // substr(2) drops the leading "*." from each pattern. Comparing the sets then makes any newly
  // listed type fail until kTypes gains a case for it.
  for (std::string pattern; std::getline(patterns, pattern, ';');) listed.insert(pattern.substr(2));
  for (const TypeCase& type : kTypes) tested.insert(type.extension);
  EXPECT_EQ(listed, tested);
}

TEST_F(DefaultFilterTest, LoadsEveryListedType) {
  for (const TypeCase& type : kTypes) {
    SCOPED_TRACE(type.extension);
    const fs::path file = Picture("quadrants." + type.extension);
    // GetImageSize must agree with the decoded size for every type.
    EXPECT_EQ(ToxDefaultFilter().GetImageSize(file), (ToxPoint{kSide, kSide}));
    ToxBitmap bitmap;
    int changes = 0;
    bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
    ASSERT_TRUE(bitmap.LoadFromFile(file));
    // A successful load must fire OnChange exactly once.
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(bitmap.Width(), kSide);
    ASSERT_EQ(bitmap.Height(), kSide);
    EXPECT_LE(MaxDifferenceFromReference(bitmap, type.with_alpha, type.margin), type.tolerance);
  }
}

TEST_F(DefaultFilterTest, UnreadableFilesChangeNothing) {
  // Two inputs are covered: a file whose contents don't decode and a path that doesn't exist.
  for (const fs::path& file : {Picture("garbage.png"), Written("missing.png")}) {
    EXPECT_EQ(ToxDefaultFilter().GetImageSize(file), (ToxPoint{0, 0})) << file;
    ToxBitmap bitmap(2, 1);
    bitmap.Clear(0xFF00FF00);
    int changes = 0;
    bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
    EXPECT_FALSE(bitmap.LoadFromFile(file, 90)) << file;
    EXPECT_FALSE(bitmap.LoadThumbnailFromFile(file, 16, 16)) << file;
    EXPECT_EQ(changes, 0);
    // A failed load or thumbnail must leave the old pixels and size untouched and send no change
    // notification.
    EXPECT_EQ(PixelsOf(bitmap), std::vector<uint32_t>(2, 0xFF00FF00));
  }
}

TEST_F(DefaultFilterTest, RotatedLoadsTurnLikeTheBitmap) {
  for (float angle : {90.0f, -90.0f, 180.0f, 30.0f, -127.5f}) {
    ToxBitmap expected;
    ASSERT_TRUE(expected.LoadFromFile(Picture("quadrants.png")));
    // The expected result is an ordinary load followed by Rotate, so loading with an angle must
    // match it pixel for pixel, including the non-right angles.
    expected.Rotate(angle);
    ToxBitmap turned;
    ASSERT_TRUE(turned.LoadFromFile(Picture("quadrants.png"), angle));
    EXPECT_EQ(turned.Width(), expected.Width()) << angle;
    // Equal pixel vectors also imply equal heights, since each vector holds Width * Height words.
    EXPECT_EQ(PixelsOf(turned), PixelsOf(expected)) << angle;
  }
}

struct ThumbnailCase {
  std::string file;
  // The fit box to load into, and the thumbnail size expected from it.
  float fit_width, fit_height;
  int width, height;
};

class DefaultFilterThumbnail : public DefaultFilterTest,
                               public ::testing::WithParamInterface<ThumbnailCase> {};

TEST_P(DefaultFilterThumbnail, FitsTheLongerSide) {
  const ThumbnailCase c = GetParam();
  ToxBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadThumbnailFromFile(Picture(c.file), c.fit_width, c.fit_height, true));
  EXPECT_EQ(bitmap.Width(), c.width);
  EXPECT_EQ(bitmap.Height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Fits, DefaultFilterThumbnail,
                         ::testing::Values(ThumbnailCase{"wide.png", 64, 32, 64, 32},
                                           ThumbnailCase{"wide.jpg", 64, 32, 64, 32},
                                           ThumbnailCase{"wide.png", 20, 100.9f, 100, 50},
                                           ThumbnailCase{"quadrants.psd", 16, 16, 16, 16},
                                           ThumbnailCase{"quadrants.jp2", 8.7f, 3, 8, 8}));

TEST_F(DefaultFilterTest, ThumbnailWithoutRoomFails) {
  ToxBitmap bitmap;
  // A fit box of 0.5 by 0 or of NaN leaves no whole pixel to fit into, so the load fails.
  EXPECT_FALSE(bitmap.LoadThumbnailFromFile(Picture("wide.png"), 0.5f, 0));
  EXPECT_FALSE(bitmap.LoadThumbnailFromFile(Picture("wide.png"), NAN, NAN));
}

struct SaveCase {
  std::string name;
  std::string magick_format;  // what an independent reader calls the written file
  bool lossless;
};

class DefaultFilterSave : public DefaultFilterTest,
                          public ::testing::WithParamInterface<SaveCase> {};

TEST_P(DefaultFilterSave, WritesTheFormatOfTheExtension) {
  ToxBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(Picture("quadrants.png")));
  const fs::path file = Written(GetParam().name);
  EXPECT_TRUE(ToxDefaultFilter().SaveToFile(file, bitmap, "quality=90"));
  // Only as many leading characters as the expected format name are compared.
  EXPECT_EQ(IdentifyFormat(file).substr(0, GetParam().magick_format.size()),
            GetParam().magick_format);
  ToxBitmap reloaded;
  ASSERT_TRUE(reloaded.LoadFromFile(file));
  EXPECT_EQ(reloaded.Width(), kSide);
  // Lossy formats are only checked to reload at the right width. Lossless ones must reproduce the
  // alpha reference within one step.
  if (GetParam().lossless) {
    EXPECT_LE(MaxDifferenceFromReference(reloaded, true), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Extensions, DefaultFilterSave,
    ::testing::Values(SaveCase{"a.png", "PNG", true}, SaveCase{"b.PNG", "PNG", true},
                      SaveCase{"c.jpg", "JPEG", false}, SaveCase{"d.JPEG", "JPEG", false},
                      SaveCase{"e.jp2", "JP2", true}, SaveCase{"f.bmp", "BMP", true},
                      SaveCase{"g.tif", "TIFF", true}, SaveCase{"h.tiff", "TIFF", true},
                      SaveCase{"i.GIF", "GIF", false}));

TEST_F(DefaultFilterTest, OtherExtensionsWriteNothing) {
  ToxBitmap bitmap(4, 4);
  // tga and icns are read but not written. A name with no extension, or with .txt after .png, also
  // writes nothing.
  for (const char* name : {"x.xyz", "x.tga", "x.icns", "noextension", "x.png.txt"}) {
    EXPECT_FALSE(ToxDefaultFilter().SaveToFile(Written(name), bitmap, "")) << name;
    // A refused save must leave no file behind, not even an empty one.
    EXPECT_FALSE(fs::exists(Written(name))) << name;
  }
}

struct StreamFormatCase {
  std::string format;
  std::string signature;
};

class DefaultFilterStreamFormat : public DefaultFilterTest,
                                  public ::testing::WithParamInterface<StreamFormatCase> {};

TEST_P(DefaultFilterStreamFormat, WritesTheNamedFormatAndReadsItBack) {
  ToxBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(Picture("quadrants.png")));
  ToxMemoryStream stream;
  // The four leading bytes make the test check that the image starts at the stream's position
  // rather than at its start.
  stream.WriteBuffer("head", 4);  // the image is appended at the position
  EXPECT_TRUE(ToxDefaultFilter().SaveToStream(stream, bitmap, GetParam().format, ""));
  const std::vector<uint8_t> image(stream.Bytes().begin() + 4, stream.Bytes().end());
  EXPECT_TRUE(StartsWith(image, GetParam().signature)) << GetParam().format;
  // Loading starts at the image, past the four leading bytes.
  stream.SetPosition(4);
  ToxBitmap reloaded;
  ASSERT_TRUE(ToxDefaultFilter().LoadFromStream(stream, reloaded));
  EXPECT_EQ(reloaded.Width(), kSide);
  EXPECT_EQ(reloaded.Height(), kSide);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DefaultFilterStreamFormat,
    ::testing::Values(StreamFormatCase{"", "\x89PNG"}, StreamFormatCase{"unknown", "\x89PNG"},
                      StreamFormatCase{"PNG", "\x89PNG"}, StreamFormatCase{"jpg", "\xFF\xD8\xFF"},
                      StreamFormatCase{"JPEG", "\xFF\xD8\xFF"},
                      StreamFormatCase{"jp2", std::string("\0\0\0\x0CjP  ", 8)},
                      StreamFormatCase{"bmp", "BM"}, StreamFormatCase{"tif", "II*"},
                      StreamFormatCase{"Tiff", "II*"}, StreamFormatCase{"gif", "GIF89a"}));

// A save failure inside this helper is recorded against the calling test through the EXPECT.
std::vector<uint8_t> JpegBytes(const ToxBitmap& bitmap, const std::string& params) {
  ToxMemoryStream stream;
  EXPECT_TRUE(ToxDefaultFilter().SaveToStream(stream, bitmap, "jpeg", params));
  return stream.Bytes();
}

TEST_F(DefaultFilterTest, QualityParameterSetsTheJpegQuality) {
  ToxBitmap bitmap;
  ASSERT_TRUE(bitmap.LoadFromFile(Picture("plasma.jpg")));
  const auto low = JpegBytes(bitmap, "quality=10");
  const auto best = JpegBytes(bitmap, "quality=100");
  // Quality 10 must give less than half the bytes of quality 100.
  EXPECT_LT(low.size(), best.size() / 2);
  EXPECT_EQ(JpegBytes(bitmap, "QUALITY=10"), low);
  // The key is matched without regard to case and is found among other words in the parameter
  // string.
  EXPECT_EQ(JpegBytes(bitmap, "speed=1 Quality=10 other"), low);
  // A fractional value gives the same bytes as quality 10.
  EXPECT_EQ(JpegBytes(bitmap, "quality=10.2"), low);
  EXPECT_EQ(JpegBytes(bitmap, "quality=250"), best);  // clamped
  // A value that is not a number gives the same bytes as passing no parameters.
  EXPECT_EQ(JpegBytes(bitmap, "quality=abc"), JpegBytes(bitmap, ""));
}

TEST_F(DefaultFilterTest, EmptyOrUndecodableStreamsLoadNothing) {
  ToxBitmap bitmap(3, 1);
  ToxMemoryStream empty;
  EXPECT_FALSE(ToxDefaultFilter().LoadFromStream(empty, bitmap));
  ToxMemoryStream garbage(std::vector<uint8_t>(100, 0x42));
  EXPECT_FALSE(ToxDefaultFilter().LoadFromStream(garbage, bitmap));
  // Failed stream loads keep the bitmap's previous size.
  EXPECT_EQ(bitmap.Width(), 3);
}

// The payload a bitmap stores under its "PNG" property.
class PayloadFiler : public ToxFiler {
 public:
  void DefineProperty(const std::string&, const ReadProc&, const WriteProc&, bool) override {}
  // Only the writer of a "PNG" binary property that reports data is run, into payload. All other
  // properties are ignored.
  void DefineBinaryProperty(const std::string& name, const StreamProc&, const StreamProc& write,
                            bool has_data) override {
    if (name == "PNG" && has_data) write(payload);
  }
  ToxMemoryStream payload;
};

struct PayloadCase {
  bool with_alpha;
  std::string signature, magick_format;
  int tolerance, margin;
};

class DefaultFilterPayload : public DefaultFilterTest,
                             public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(DefaultFilterPayload, StreamsAsAnImageFileAndReadsBack) {
  const PayloadCase c = GetParam();
  FilterBitmapHolder holder(nullptr);
  ASSERT_TRUE(
      holder.Bitmap()->LoadFromFile(Picture(c.with_alpha ? "quadrants.png" : "quadrants.gif")));

  PayloadFiler filer;
  holder.Bitmap()->DefineProperties(filer);
  EXPECT_TRUE(StartsWith(filer.payload.Bytes(), c.signature));
  const fs::path payload_file = Written(c.magick_format + ".payload");
  std::ofstream(payload_file, std::ios::binary)
      .write(reinterpret_cast<const char*>(filer.payload.Bytes().data()),
             std::streamsize(filer.payload.Bytes().size()));
  // identify must name exactly the format of the case, with no other output.
  EXPECT_EQ(IdentifyFormat(payload_file), c.magick_format);

  ToxMemoryStream stream;
  // The round trip goes through the component writer and reader, reaching the bitmap through the
  // "Bitmap" sub-object property.
  WriteComponentToStream(stream, holder);
  FilterBitmapHolder copy(nullptr);
  stream.SetPosition(0);
  ToxObjectReader(stream).ReadRoot(copy);
  ASSERT_EQ(copy.Bitmap()->Width(), kSide);
  EXPECT_LE(MaxDifferenceFromReference(*copy.Bitmap(), c.with_alpha, c.margin), c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Coverage, DefaultFilterPayload,
                         ::testing::Values(PayloadCase{true, "\x89PNG\r\n\x1A\n", "PNG", 0, 0},
                                           PayloadCase{false, "\xFF\xD8\xFF", "JPEG", 4, 4}));

TEST_F(DefaultFilterTest, ThreadsLoadingAtOnceGetTheSamePixels) {
  std::vector<fs::path> files{Picture("plasma.jpg"), Picture("wide.png")};
  for (const TypeCase& type : kTypes) files.push_back(Picture("quadrants." + type.extension));
  // The expected pixels are loaded on one thread before any other thread starts.
  std::vector<std::vector<uint32_t>> expected;
  for (const fs::path& file : files) {
    ToxBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromFile(file)) << file;
    expected.push_back(PixelsOf(bitmap));
  }

  constexpr int kThreads = 4;
  // Each thread counts into its own slot, so the threads never write the same element.
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < files.size(); ++i) {
          ToxBitmap bitmap;
          const bool loaded = bitmap.LoadFromFile(files[i]);
          ToxBitmap thumbnail;
          // Thumbnails are checked only for success. Their pixels are not compared.
          const bool thumbnailed = thumbnail.LoadThumbnailFromFile(files[i], 8, 8);
          if (!loaded || !thumbnailed || PixelsOf(bitmap) != expected[i]) ++mismatches[t];
        }
    });
  for (std::thread& t : threads) t.join();
  // The counts are read only after every thread has joined.
  EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
}

}  // namespace
}  // namespace oxbow::testing
