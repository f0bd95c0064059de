// The reference gradient, a scratch folder, and independent reading (Pillow, ImageMagick, Qt)
// of the test pictures and of the files our writers make.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "oxbow/codecs/ox_decoded_image.h"

namespace oxbow::test {

inline constexpr int kWidth = 37, kHeight = 23;

struct Rgba {
  int r, g, b, a;
};

// The straight colour of the reference gradient, the test picture "gradient.png": a transparent
// top-left corner and a half-transparent bottom-right corner.
Rgba GradientPixel(int x, int y);

// A folder removed when the test program ends.
std::filesystem::path ScratchFolder();

// Runs a shell command; false (with the output in Log) when it fails. Tool is the program
// checked first so that a missing tool gives a clear message.
bool RunTool(const std::string& tool, const std::string& arguments, std::string* log = nullptr);

// An independent reader's straight R, G, B, A bytes of a file (Pillow, first frame).
bool ReadWithPillow(const std::filesystem::path& file, ToxDecodedImage& straight);

// ImageMagick's straight R, G, B, A bytes of a file (Spec such as "x.psd[0]").
bool ReadWithMagick(const std::string& spec, ToxDecodedImage& straight);

// Qt's own reader's straight R, G, B, A bytes of a file.
bool ReadWithQt(const std::filesystem::path& file, ToxDecodedImage& straight);

// Largest difference per channel between a premultiplied decode and straight reference bytes
// (premultiplied before comparing); a size mismatch answers 1000.
int MaxPremultipliedDifference(const ToxDecodedImage& premultiplied,
                               const ToxDecodedImage& straight);

// A straight-alpha image of the gradient.
ToxDecodedImage GradientStraight();

// The premultiplied form of a straight-alpha image, and the straight form of a premultiplied
// one (what a writer of straight colour can keep of it).
ToxDecodedImage Premultiplied(const ToxDecodedImage& straight);
ToxDecodedImage Unpremultiplied(const ToxDecodedImage& premultiplied);

// Damaged input for a decoder of bytes: every copy cut short before the last Trailer bytes is
// refused and leaves the output alone (when RefuseCuts; readers that fill in what is lost may
// answer true), and whatever decodes from cut or byte-flipped copies is consistent.
using ByteDecoder = std::function<bool(const uint8_t* data, size_t size, ToxDecodedImage& out)>;
void ExpectCutsRefused(const std::vector<uint8_t>& bytes, size_t trailer, bool refuse_cuts,
                       const ByteDecoder& decode);
void ExpectFlippedBytesSurvived(const std::vector<uint8_t>& bytes, const ByteDecoder& decode);

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace oxbow::test
