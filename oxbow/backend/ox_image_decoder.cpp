/*
 * Turns picture files or bytes into decoded images, thumbnails, drawn SVGs or bare sizes. Each
 * path first reads a Header from the content: the format, the upright size and the extra working
 * bytes per pixel its decoder needs. It then reserves width × height × (work + 4) bytes from the
 * shared memory budget, decodes through that format's reader, and hands the result's share of the
 * reservation to the thread's keeper. PNG thumbnails and PNG sizes are read through a byte source
 * rather than a whole-file buffer. Every failure goes through Fail, which fills the optional
 * ToxDecodeProblem.
 */
#include "oxbow/backend/ox_image_decoder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "oxbow/backend/ox_file_bytes.h"
#include "oxbow/backend/ox_qt_image_convert.h"
#include "oxbow/backend/ox_qt_image_reader.h"
#include "oxbow/backend/ox_qt_svg_reader.h"
#include "oxbow/codecs/ox_icns_reader.h"
#include "oxbow/codecs/ox_image_format.h"
#include "oxbow/codecs/ox_jp2_codec.h"
#include "oxbow/codecs/ox_memory_budget.h"
#include "oxbow/codecs/ox_orientation.h"
#include "oxbow/codecs/ox_png_stream_reader.h"
#include "oxbow/codecs/ox_psd_reader.h"
#include "oxbow/codecs/ox_tga_reader.h"
#include "oxbow/codecs/ox_tiff_cmyk_reader.h"
#include "oxbow/codecs/ox_truncation.h"

namespace oxbow {
namespace {

// Qt reads the PNG elements of icon family files.
class ToxQtPngReader final : public IoxPngReader {
 public:
  // Forwards to Qt with the format fixed to PNG, whatever the element's other bytes.
  bool Decode(const uint8_t* data, size_t size, ToxDecodedImage& out) const override {
    return DecodeWithQt(data, size, ToxImageFormat::Png, out);
  }
  bool ReadSize(const uint8_t* data, size_t size, int& width, int& height) const override {
    return ReadSizeWithQt(data, size, ToxImageFormat::Png, width, height);
  }
};

// Enough of a file for the headers of nearly every picture; the rest is read only when they
// are not within it.
constexpr size_t kHeadBytes = size_t{1} << 20;

// What a picture's headers promise, and the bytes per pixel its decoder needs besides the
// result's four.
struct Header {
  // Stays Unknown when sniffing fails; ReadWholeHeader and ReadImageSize use that to answer
  // NotAPicture rather than Damaged.
  ToxImageFormat format = ToxImageFormat::Unknown;
  int width = 0, height = 0;  // the right way up
  // DecodeBytes adds the result's 4 to this, so 0 means the decoder needs nothing beyond the
  // result itself.
  int64_t workBytesPerPixel = 0;
  int resolutions = 1;  // JPEG 2000's levels to reduce by
  bool cmyk = false;    // a CMYK TIFF, read by our own reader
};

// Header.format must already be set: it tells Qt which reader to use. The stored size is swapped
// when the orientation turns the picture a quarter way, so a stored 3000 × 4000 becomes 4000 ×
// 3000.
bool ReadQtHeader(const uint8_t* data, size_t size, Header& header) {
  ToxQtHeader qt;
  if (!ReadHeaderWithQt(data, size, header.format, qt)) return false;
  const bool swap = OrientationSwapsSides(qt.orientation);
  header.width = swap ? qt.storedHeight : qt.storedWidth;
  header.height = swap ? qt.storedWidth : qt.storedHeight;
  // Turning a picture makes a second copy of it.
  header.workBytesPerPixel = qt.bytesPerPixel + (qt.orientation != kOrientationUpright ? 4 : 0);
  return true;
}

// Sets the format first, then fills the size and working bytes from that format's own reader;
// false when the format is unknown or its header does not read.
bool ReadHeader(const uint8_t* data, size_t size, Header& header) {
  header.format = SniffImageFormat(data, size);
  switch (header.format) {
    case ToxImageFormat::Unknown:
      return false;
    case ToxImageFormat::Psd:
      // Set before the size is read, so it is filled even when ReadPsdSize then fails.
      header.workBytesPerPixel = PsdPlaneBytesPerPixel(data, size);
      return ReadPsdSize(data, size, header.width, header.height);
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k: {
      ToxJp2Header jp2;
      if (!ReadJp2Header(data, size, jp2)) return false;
      header.width = jp2.width;
      header.height = jp2.height;
      // A 32-bit sample per component, and room for the code blocks being decoded.
      header.workBytesPerPixel = 4 * int64_t{jp2.components} + 4;
      header.resolutions = jp2.resolutions;
      return true;
    }
    case ToxImageFormat::Icns:
      // The largest element may be JPEG 2000 with four components.
      header.workBytesPerPixel = 20;
      return ReadIcnsSize(data, size, ToxQtPngReader(), header.width, header.height);
    case ToxImageFormat::Tga:
      return ReadTgaSize(data, size, header.width, header.height);
    case ToxImageFormat::Svg:
      return ReadSvgSize(data, size, header.width, header.height);
    case ToxImageFormat::Tiff: {
      SilenceLibtiffMessages();  // before Qt's reader, which shares libtiff, meets it too
      int width = 0, height = 0, orientation = kOrientationUpright;
      // A TIFF that the CMYK reader does not take falls back to Qt's header reading; only a taken
      // one is marked cmyk, which later steers decoding away from Qt.
      if (!ReadCmykTiffHeader(data, size, width, height, orientation))
        return ReadQtHeader(data, size, header);
      const bool swap = OrientationSwapsSides(orientation);
      header.cmyk = true;
      header.width = swap ? height : width;
      header.height = swap ? width : height;
      // The CMYK reader needs nothing beyond the result unless the picture must be turned, which
      // needs a second 4-byte copy.
      header.workBytesPerPixel = orientation != kOrientationUpright ? 4 : 0;
      return true;
    }
    default:
      return ReadQtHeader(data, size, header);
  }
}

// Formats whose thumbnails can go through Qt's own reduced decode; a CMYK TIFF is kept out at the
// call.
bool QtReads(ToxImageFormat format) {
  return format == ToxImageFormat::Png || format == ToxImageFormat::Jpeg ||
         format == ToxImageFormat::Gif || format == ToxImageFormat::Bmp ||
         format == ToxImageFormat::Tiff || format == ToxImageFormat::Webp ||
         format == ToxImageFormat::Ico;
}

// For example, 1000 × 1000 with no working bytes is 4,000,000 bytes; with JPEG 2000's 16 it is
// 20,000,000. The arguments are 64-bit, so shifted or doubled sizes multiply without int overflow.
int64_t DecodeBytes(int64_t width, int64_t height, int64_t workBytesPerPixel) {
  return width * height * (workBytesPerPixel + 4);
}

// The budget held while a picture of Width × Height is decoded; nothing, with the problem
// noted, when it can never fit.
std::optional<ToxMemoryReservation> ReserveFor(const Header& header, int64_t bytes,
                                               ToxDecodeProblem& problem) {
  // Lets go of what this thread kept from its previous picture before reserving again, so that its
  // own earlier hold is not counted against the new one.
  ToxKeptDecodeReservation::ReleaseOnThisThread();
  // A size that is not allowed, or a reservation the budget cannot give, both end as TooLarge
  // carrying the upright size.
  if (ImageSizeAllowed(header.width, header.height)) {
    std::optional<ToxMemoryReservation> held = DecodeMemoryBudget().Reserve(bytes);
    if (held) return held;
  }
  problem = {ToxDecodeFailure::TooLarge, 0, header.width, header.height};
  return std::nullopt;
}

bool DecodeWithFormat(const uint8_t* data, size_t size, const Header& header,
                      ToxDecodedImage& out) {
  // Checked before the format, since a CMYK TIFF shares the Tiff format with the TIFFs Qt reads.
  if (header.cmyk) return DecodeCmykTiff(data, size, out);
  const ToxImageFormat format = header.format;
  switch (format) {
    case ToxImageFormat::Unknown:
      return false;
    case ToxImageFormat::Psd:
      return DecodePsd(data, size, out);
    case ToxImageFormat::Jp2:
    case ToxImageFormat::J2k:
      return DecodeJp2(data, size, out);
    case ToxImageFormat::Icns:
      return DecodeIcns(data, size, ToxQtPngReader(), out);
    case ToxImageFormat::Tga:
      return DecodeTga(data, size, out);
    case ToxImageFormat::Svg: {
      // An SVG is drawn at its own size, reading that size again here because the decode takes no
      // header size.
      int width = 0, height = 0;
      return ReadSvgSize(data, size, width, height) &&
             DrawSvg(data, size, {0, 0, float(width), float(height)}, width, height, out);
    }
    default:
      return DecodeWithQt(data, size, format, out);
  }
}

// Always false, so callers can return it directly; the problem is written only when a pointer is
// given.
bool Fail(ToxDecodeProblem* problem, const ToxDecodeProblem& found) {
  if (problem) *problem = found;
  return false;
}

// A decode that succeeded: the result's share of the reservation stays held by the thread's
// keeper, if it has one.
bool Keep(std::optional<ToxMemoryReservation>& held, const ToxDecodedImage& out) {
  // Held must have a value: every caller returns early when ReserveFor gave nothing. Always true,
  // so it closes a success path.
  ToxKeptDecodeReservation::KeepOnThisThread(std::move(*held),
                                             static_cast<int64_t>(out.pixels.size()));
  return true;
}

// The header of a picture whose pixels are all there: Qt's BMP and JPEG readers would answer
// success for a cut file, with what is missing blank or grey.
bool ReadWholeHeader(const uint8_t* data, size_t size, Header& header, ToxDecodeProblem* problem) {
  // An unrecognised format is NotAPicture; a recognised one whose header does not read is Damaged.
  if (!ReadHeader(data, size, header))
    return Fail(problem, {header.format == ToxImageFormat::Unknown ? ToxDecodeFailure::NotAPicture
                                                                   : ToxDecodeFailure::Damaged});
  if (EndsEarly(header.format, data, size)) return Fail(problem, {ToxDecodeFailure::Damaged});
  return true;
}

// The reservation is taken after the header and before any pixels are decoded, so the budget is
// checked before the memory is used.
bool Decode(const uint8_t* data, size_t size, ToxDecodedImage& out, ToxDecodeProblem* problem) {
  Header header;
  if (!ReadWholeHeader(data, size, header, problem)) return false;
  ToxDecodeProblem found;
  auto held =
      ReserveFor(header, DecodeBytes(header.width, header.height, header.workBytesPerPixel), found);
  if (!held) return Fail(problem, found);
  if (!DecodeWithFormat(data, size, header, out)) return Fail(problem, {ToxDecodeFailure::Damaged});
  return Keep(held, out);
}

// The smallest JPEG 2000 reduction whose result still covers Width × Height.
int Jp2Reduction(const Header& header, int width, int height) {
  int reduce = 0;
  while (reduce + 1 < header.resolutions && reduce < 30 &&
         ((int64_t{header.width} + (int64_t{1} << (reduce + 1)) - 1) >> (reduce + 1)) >= width &&
         ((int64_t{header.height} + (int64_t{1} << (reduce + 1)) - 1) >> (reduce + 1)) >= height)
    ++reduce;
  return reduce;
}

bool Thumbnail(const uint8_t* data, size_t size, int maxWidth, int maxHeight, ToxDecodedImage& out,
               ToxDecodeProblem* problem) {
  Header header;
  if (!ReadWholeHeader(data, size, header, problem)) return false;
  int width = 0, height = 0;
  // The target is the thumbnail size computed from the header; a size that cannot be fitted counts
  // as Damaged.
  if (!FitInside(header.width, header.height, maxWidth, maxHeight, width, height))
    return Fail(problem, {ToxDecodeFailure::Damaged});
  const int reduce = header.format == ToxImageFormat::Jp2 || header.format == ToxImageFormat::J2k
                         ? Jp2Reduction(header, width, height)
                         : 0;
  // The reduced full decode plus the 4-byte-per-pixel thumbnail. For example, JPEG 2000 at 4000 ×
  // 3000 reduced by 3 is 500 × 375 × 20 = 3,750,000 bytes, plus 500 × 375 × 4 = 750,000.
  int64_t bytes =
      DecodeBytes(header.width >> reduce, header.height >> reduce, header.workBytesPerPixel) +
      DecodeBytes(width, height, 0);
  // The JPEG reader decodes at no more than twice the thumbnail's size each way.
  if (header.format == ToxImageFormat::Jpeg)
    bytes = std::min(
        bytes, DecodeBytes(2 * int64_t{width}, 2 * int64_t{height}, header.workBytesPerPixel + 4));
  ToxDecodeProblem found;
  auto held = ReserveFor(header, bytes, found);
  if (!held) return Fail(problem, found);

  bool decoded = false;
  // An SVG is drawn straight at thumbnail size, so the reservation needs no full-size copy for it.
  if (header.format == ToxImageFormat::Svg) {
    const ToxRect whole{0, 0, float(header.width), float(header.height)};
    decoded = DrawSvg(data, size, whole, width, height, out);
  } else if (reduce > 0) {
    ToxDecodedImage reduced;
    decoded = DecodeJp2Reduced(data, size, reduce, reduced) &&
              ScaleSmooth(std::move(reduced), width, height, out);
  } else if (QtReads(header.format) && !header.cmyk) {
    decoded = DecodeThumbnailWithQt(data, size, header.format, maxWidth, maxHeight, out);
  } else {
    // Other formats are decoded whole, then the fit is computed again from the decoded size before
    // smoothing down.
    ToxDecodedImage full;
    decoded = DecodeWithFormat(data, size, header, full) &&
              FitInside(full.width, full.height, maxWidth, maxHeight, width, height) &&
              ScaleSmooth(std::move(full), width, height, out);
  }
  return decoded ? Keep(held, out) : Fail(problem, {ToxDecodeFailure::Damaged});
}

// PNG thumbnails stream the file, a block at a time, and average the rows as they are decoded:
// only the thumbnail and a few rows are held, whatever the size of the picture or of its file.
bool PngThumbnail(IoxByteSource& source, int maxWidth, int maxHeight, ToxDecodedImage& out,
                  ToxDecodeProblem* problem) {
  ToxPngHeader png;
  if (!ReadPngStreamHeader(source, png)) return Fail(problem, {ToxDecodeFailure::Damaged});
  const bool swap = OrientationSwapsSides(png.orientation);
  // Only the format and size are set; the working bytes come from PngReducedDecodeBytes instead,
  // and ReserveFor uses this header only for its size check and problem.
  const Header header{ToxImageFormat::Png, swap ? png.storedHeight : png.storedWidth,
                      swap ? png.storedWidth : png.storedHeight};
  int width = 0, height = 0;
  if (!FitInside(header.width, header.height, maxWidth, maxHeight, width, height))
    return Fail(problem, {ToxDecodeFailure::Damaged});
  ToxDecodeProblem found;
  auto held = ReserveFor(header, PngReducedDecodeBytes(png, width, height), found);
  if (!held) return Fail(problem, found);
  return DecodePngReduced(source, png, width, height, out)
             ? Keep(held, out)
             : Fail(problem, {ToxDecodeFailure::Damaged});
}

// A file shorter than eight bytes is sniffed on what was read.
bool IsPng(IoxByteSource& source) {
  uint8_t signature[8];
  const size_t got = source.ReadAt(0, signature, sizeof signature);
  return SniffImageFormat(signature, got) == ToxImageFormat::Png;
}

// Reads the whole file; false with the problem noted when it cannot be read or is too long.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                   ToxDecodeProblem* problem) {
  // ReadFileBytes answers a nonzero error number on failure. Whole stays false when the file is
  // longer than kMaxPictureFileBytes (256 MiB), which is reported as TooLarge rather than read in
  // part.
  bool whole = false;
  if (const int error = ReadFileBytes(path, kMaxPictureFileBytes, bytes, whole))
    return Fail(problem, {ToxDecodeFailure::Unreadable, error});
  if (!whole) return Fail(problem, {ToxDecodeFailure::TooLarge});
  if (bytes.empty()) return Fail(problem, {ToxDecodeFailure::NotAPicture});
  return true;
}

}  // namespace

std::string DescribeDecodeProblem(const ToxDecodeProblem& problem) {
  switch (problem.failure) {
    case ToxDecodeFailure::None:
      return {};
    case ToxDecodeFailure::Unreadable: {
      // A directory or device gets a fixed text. Otherwise the system's message is used with its
      // first letter lowered, as in "Permission denied" becoming "permission denied".
      if (problem.systemError == EISDIR || problem.systemError == ENODEV) return "not a file";
      std::string text = std::strerror(problem.systemError);
      if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
      return text;
    }
    case ToxDecodeFailure::NotAPicture:
      return "not a picture that can be read";
    case ToxDecodeFailure::Damaged:
      return "the picture is damaged or incomplete";
    case ToxDecodeFailure::TooLarge:
      // The size is shown only when both sides are known and positive.
      if (problem.width > 0 && problem.height > 0)
        return "the picture is too large (" + std::to_string(problem.width) + " x " +
               std::to_string(problem.height) + " pixels)";
      return "the picture is too large";
  }
  // Reached only by a failure value outside the listed ones.
  return {};
}

bool DecodeImageData(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  // Null or empty data fails without decoding, and there is no problem to report.
  return data && size > 0 && Decode(data, size, out, nullptr);
}

bool DecodeImageFile(const std::filesystem::path& path, ToxDecodedImage& out,
                     ToxDecodeProblem* problem) {
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes, problem) && Decode(bytes.data(), bytes.size(), out, problem);
}

bool DecodeThumbnail(const std::filesystem::path& path, int maxWidth, int maxHeight,
                     ToxDecodedImage& out, ToxDecodeProblem* problem) {
  // Sizes that are zero or negative fail without a problem being written.
  if (maxWidth <= 0 || maxHeight <= 0) return false;
  ToxFileByteSource file;
  if (const int error = file.Open(path))
    return Fail(problem, {ToxDecodeFailure::Unreadable, error});
  // A PNG is streamed from the open file; any other picture is read in full from its path for
  // Thumbnail.
  if (IsPng(file)) return PngThumbnail(file, maxWidth, maxHeight, out, problem);
  std::vector<uint8_t> bytes;
  return ReadWholeFile(path, bytes, problem) &&
         Thumbnail(bytes.data(), bytes.size(), maxWidth, maxHeight, out, problem);
}

bool DrawVectorFile(const std::filesystem::path& path, const ToxRect& region, int width, int height,
                    ToxDecodedImage& out, ToxDecodeProblem* problem) {
  // Asked of every picture before it is read: only what tells an SVG is read first.
  std::vector<uint8_t> bytes;
  bool whole = false;
  // Reads only the first kSvgSniffBytes, so a non-SVG file costs no full read.
  if (const int error = ReadFileBytes(path, kSvgSniffBytes, bytes, whole))
    return Fail(problem, {ToxDecodeFailure::Unreadable, error});
  if (SniffImageFormat(bytes.data(), bytes.size()) != ToxImageFormat::Svg)
    return Fail(problem, {ToxDecodeFailure::NotAPicture});
  // When the sniff read stopped short, the whole file is read into the same buffer before the
  // SVG's header is checked.
  if (!whole && !ReadWholeFile(path, bytes, problem)) return false;
  Header header;
  if (!ReadHeader(bytes.data(), bytes.size(), header))
    return Fail(problem, {ToxDecodeFailure::Damaged});
  ToxDecodeProblem found;
  // The reservation is for the output size, with no working bytes: 800 × 600 takes 1,920,000
  // bytes, whatever the SVG's own size.
  const Header drawn{ToxImageFormat::Svg, width, height};
  auto held = ReserveFor(drawn, DecodeBytes(width, height, 0), found);
  if (!held) return Fail(problem, found);
  return DrawSvg(bytes.data(), bytes.size(), region, width, height, out)
             ? Keep(held, out)
             : Fail(problem, {ToxDecodeFailure::Damaged});
}

bool ReadImageSize(const std::filesystem::path& path, int& width, int& height,
                   ToxDecodeProblem* problem) {
  ToxFileByteSource file;
  if (const int error = file.Open(path))
    return Fail(problem, {ToxDecodeFailure::Unreadable, error});
  if (IsPng(file)) {
    // Its chunks are walked in place: a large PNG's size costs no read of the whole file.
    ToxPngHeader png;
    if (!ReadPngStreamHeader(file, png)) return Fail(problem, {ToxDecodeFailure::Damaged});
    const bool swap = OrientationSwapsSides(png.orientation);
    const int uprightWidth = swap ? png.storedHeight : png.storedWidth;
    const int uprightHeight = swap ? png.storedWidth : png.storedHeight;
    if (!ImageSizeAllowed(uprightWidth, uprightHeight))
      return Fail(problem, {ToxDecodeFailure::TooLarge, 0, uprightWidth, uprightHeight});
    width = uprightWidth;
    height = uprightHeight;
    return true;
  }
  std::vector<uint8_t> bytes;
  bool whole = false;
  // Only the first MiB is read at first; most headers sit inside it.
  if (const int error = ReadFileBytes(path, kHeadBytes, bytes, whole))
    return Fail(problem, {ToxDecodeFailure::Unreadable, error});
  Header header;
  // A header that fails within a partial read is tried once more on the whole file. Its answer is
  // not checked, since the size test below catches a failure.
  if (!ReadHeader(bytes.data(), bytes.size(), header) && !whole) {
    if (!ReadWholeFile(path, bytes, problem)) return false;
    ReadHeader(bytes.data(), bytes.size(), header);
  }
  if (header.width <= 0 || header.height <= 0)
    return Fail(problem, {header.format == ToxImageFormat::Unknown ? ToxDecodeFailure::NotAPicture
                                                                   : ToxDecodeFailure::Damaged});
  if (!ImageSizeAllowed(header.width, header.height))
    return Fail(problem, {ToxDecodeFailure::TooLarge, 0, header.width, header.height});
  width = header.width;
  height = header.height;
  return true;
}

}  // namespace oxbow
