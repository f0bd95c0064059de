/*
 * Implements the fake codec: FakeDecode reads back what FakeEncode writes, FakeFilter sends file,
 * thumbnail and stream loads through it and notes each call in the shared log, and FakeFilterScope
 * installs a factory for the filter. The log's answer flag lets a test make loads fail; saving to
 * a file always fails, while saving to a stream always writes and succeeds.
 */
#include "test_bitmap_fake_filter.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace oxbow::testing {
namespace {

// Signatures are tried in turn; a mismatch moves on, but a matching signature with a side below 1
// or a byte count other than header plus width*height*4 fails at once, so a 2x3 image needs
// exactly 24 bytes after the header.
bool FakeDecode(const std::vector<uint8_t>& bytes, ToxBitmap& bitmap) {
  for (const std::string& signature : {kPngSignature, kJpegSignature}) {
    const size_t header = signature.size() + 8;
    if (bytes.size() < header || std::memcmp(bytes.data(), signature.data(), signature.size()))
      continue;
    int32_t size[2];
    std::memcpy(size, bytes.data() + signature.size(), 8);
    if (size[0] < 1 || size[1] < 1 || bytes.size() != header + size_t(size[0]) * size[1] * 4)
      return false;
    bitmap.SetSize(size[0], size[1]);
    std::memcpy(bitmap.Bits(), bytes.data() + header, bytes.size() - header);
    return true;
  }
  return false;
}

class FakeFilter : public ToxFilter {
 public:
  bool LoadFromFile(const std::filesystem::path& file, float rotate, ToxBitmap& bitmap) override {
    ++FakeLog().loads;
    FakeLog().rotate = rotate;
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The load is counted and the rotation noted before answer is checked; a false answer skips
    // decoding, leaving the bitmap as it was.
    return FakeLog().answer && FakeDecode(bytes, bitmap);
  }
  bool LoadThumbnailFromFile(const std::filesystem::path& file, float, float, bool,
                             ToxBitmap& bitmap) override {
    return LoadFromFile(file, 0, bitmap);
  }
  bool SaveToFile(const std::filesystem::path&, const ToxBitmap&, const std::string&) override {
    return false;
  }
  bool LoadFromStream(ToxStream& stream, ToxBitmap& bitmap) override {
    ++FakeLog().loads;
    FakeLog().stream_position = stream.Position();
    FakeLog().stream_size = stream.Size();
    // Only the bytes from the current position to the end are read, after position and size were
    // noted.
    std::vector<uint8_t> bytes(size_t(stream.Remaining()));
    stream.ReadBuffer(bytes.data(), bytes.size());
    return FakeLog().answer && FakeDecode(bytes, bitmap);
  }
  bool SaveToStream(ToxStream& stream, const ToxBitmap& bitmap, const std::string& format,
                    const std::string& params) override {
    FakeLog().format = format;
    FakeLog().params = params;
    // Any format other than "png" gets the JPEG signature.
    const auto bytes = FakeEncode(bitmap, format == "png" ? kPngSignature : kJpegSignature);
    stream.WriteBuffer(bytes.data(), bytes.size());
    return true;
  }
};

}  // namespace

FakeFilterLog& FakeLog() {
  static FakeFilterLog log;
  return log;
}

std::vector<uint8_t> FakeEncode(const ToxBitmap& bitmap, const std::string& signature) {
  std::vector<uint8_t> bytes(signature.begin(), signature.end());
  const int32_t size[2] = {bitmap.Width(), bitmap.Height()};
  const auto* size_bytes = reinterpret_cast<const uint8_t*>(size);
  bytes.insert(bytes.end(), size_bytes, size_bytes + 8);
  bytes.insert(bytes.end(), bitmap.Bits(), bitmap.Bits() + size_t(size[0]) * size[1] * 4);
  return bytes;
}

FakeFilterScope::FakeFilterScope() {
  FakeLog() = {};
  SetDefaultFilterClass([] { return std::make_unique<FakeFilter>(); });
}

FakeFilterScope::~FakeFilterScope() {
  SetDefaultFilterClass(nullptr);
}

}  // namespace oxbow::testing
