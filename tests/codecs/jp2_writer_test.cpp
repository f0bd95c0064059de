// The JPEG 2000 writer, read back by OpenJPEG's own tool.
#include <gtest/gtest.h>

#include <algorithm>

#include "image_fixtures.h"
#include "oxbow/codecs/ox_jp2_codec.h"
#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

TEST(Jp2Writer, HasAnOpacityChannelDefinitionAndIsLossless) {
  const ToxDecodedImage source = Premultiplied(GradientStraight());
  std::vector<uint8_t> jp2;
  ASSERT_TRUE(EncodeJp2(source, jp2));
  // Box 'cdef': four entries (channel, type, association); type 1 is opacity.
  const std::vector<uint8_t> cdef = {'c', 'd', 'e', 'f', 0, 4, 0, 0, 0, 0, 0, 1, 0, 1, 0,
                                     0,   0,   2,   0,   2, 0, 0, 0, 3, 0, 3, 0, 1, 0, 0};
  EXPECT_NE(std::search(jp2.begin(), jp2.end(), cdef.begin(), cdef.end()), jp2.end());
  // OpenJPEG's own tool decodes it to exactly the straight source colours.
  const fs::path file = ScratchFolder() / "lossless.jp2";
  const fs::path png = ScratchFolder() / "lossless-back.png";
  WriteBytes(file, jp2);
  ASSERT_TRUE(RunTool("/usr/bin/opj_decompress", "-i " + file.string() + " -o " + png.string()));
  ToxDecodedImage straight;
  ASSERT_TRUE(ReadWithPillow(png, straight));
  ASSERT_EQ(straight.pixels.size(), source.pixels.size());
  for (size_t i = 0; i < source.pixels.size(); i += 4) {
    const uint8_t* p = &source.pixels[i];
    const uint8_t expected[4] = {UnpremultiplyChannel(p[0], p[3]), UnpremultiplyChannel(p[1], p[3]),
                                 UnpremultiplyChannel(p[2], p[3]), p[3]};
    for (int ch = 0; ch < 4; ++ch) ASSERT_EQ(straight.pixels[i + size_t(ch)], expected[ch]) << i;
  }
  // And a one-pixel picture still encodes.
  EXPECT_TRUE(EncodeJp2({1, 1, {1, 2, 3, 255}}, jp2));
}

}  // namespace
}  // namespace oxbow::test
