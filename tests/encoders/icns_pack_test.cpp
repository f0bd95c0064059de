/*
 * Pins down PackChannel and LengthenPackets byte for byte. Packed data is a chain of packets: a
 * control byte below 128 starts a literal of control + 1 bytes, and one of 128 or more repeats the
 * next byte control − 125 times, 3 to 130. Parameterised cases and limit tests fix the exact
 * output, a round trip decodes a long pseudo-random stream, and LengthenPackets must grow packets
 * written after a four-byte prefix while they still decode to the same bytes.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "encoders/ox_icns_pack.h"

namespace oxbow {
namespace {

struct PackCase {
  const char* name;
  std::vector<uint8_t> input;
  std::vector<uint8_t> packed;
};

// PackChannel appends to out; the leading 0xEE checks that it keeps existing bytes and returns
// only the count it wrote, so the result drops that first byte.
std::vector<uint8_t> Pack(const std::vector<uint8_t>& input) {
  std::vector<uint8_t> out{0xEE};  // a byte already there stays and is not counted
  const size_t written = PackChannel(input, out);
  EXPECT_EQ(written, out.size() - 1);
  EXPECT_EQ(out.front(), 0xEE);
  return {out.begin() + 1, out.end()};
}

class PackChannelTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackChannelTest, PacksByteForByte) {
  EXPECT_EQ(Pack(GetParam().input), GetParam().packed);
}

// As these cases show, a literal's last byte is always written as a one-byte literal of its own,
// three equal bytes form a run only at the start while four do so anywhere, and two equal bytes
// never do.
INSTANTIATE_TEST_SUITE_P(
    Examples, PackChannelTest,
    testing::Values(PackCase{"Literal", {1, 2, 3}, {0x01, 1, 2, 0x00, 3}},
                    PackCase{"RunOfFour", {7, 7, 7, 7}, {0x81, 7}},
                    PackCase{"RunAfterTwo", {1, 2, 5, 5, 5, 5}, {0x00, 1, 0x00, 2, 0x81, 5}},
                    PackCase{
                        "ThreeEqualInsideLiteral", {1, 5, 5, 5, 2}, {0x03, 1, 5, 5, 5, 0x00, 2}},
                    PackCase{"LiteralRunLiteral",
                             {1, 2, 3, 4, 5, 5, 5, 5, 6, 7},
                             {0x02, 1, 2, 3, 0x00, 4, 0x81, 5, 0x00, 6, 0x00, 7}},
                    PackCase{"LastByteAlone", {1, 2, 3, 4, 5, 6}, {0x04, 1, 2, 3, 4, 5, 0x00, 6}},
                    PackCase{"TwoEqualNeverRun", {1, 1, 2, 2, 2, 2}, {0x00, 1, 0x00, 1, 0x81, 2}},
                    PackCase{"ThreeEqualAtStart", {9, 9, 9}, {0x80, 9}},
                    PackCase{"Single", {4}, {0x00, 4}}, PackCase{"Empty", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 256 zeros become a run of 130 (0xFF = 130 + 125) and one of 126 (0xFB).
TEST(PackChannelLimits, LongRunsSplitAt130) {
  EXPECT_EQ(Pack(std::vector<uint8_t>(256, 0)), (std::vector<uint8_t>{0xFF, 0, 0xFB, 0}));
  // 131 equal bytes leave one byte, which becomes a literal of its own.
  EXPECT_EQ(Pack(std::vector<uint8_t>(131, 3)), (std::vector<uint8_t>{0xFF, 3, 0x00, 3}));
}

// Values 0 to 199 are all distinct: literals of 128 (control 127) and 71 (control 70), then the
// last byte alone (control 0), 200 + 3 = 203 bytes.
TEST(PackChannelLimits, LongLiteralsSplitAt128) {
  std::vector<uint8_t> input(200);
  std::iota(input.begin(), input.end(), uint8_t{0});
  const std::vector<uint8_t> packed = Pack(input);
  ASSERT_EQ(packed.size(), 203u);
  EXPECT_EQ(packed[0], 127);
  EXPECT_EQ(packed[129], 70);
  EXPECT_EQ(packed[201], 0);
  EXPECT_EQ(packed[202], 199);
  // Rebuilds the input by skipping the three control bytes at 0, 129 and 201.
  std::vector<uint8_t> unpacked(packed.begin() + 1, packed.begin() + 129);
  unpacked.insert(unpacked.end(), packed.begin() + 130, packed.begin() + 201);
  unpacked.push_back(packed[202]);
  EXPECT_EQ(unpacked, input);
}

// Unpacks icns packets; the packer's output must always come back as its input.
std::vector<uint8_t> Unpack(const std::vector<uint8_t>& packed) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i < packed.size();) {
    const uint8_t control = packed[i++];
    // Controls 128 to 255 repeat one byte 3 to 130 times; at() throws if a packet is cut short.
    if (control >= 128) {
      out.insert(out.end(), control - 125, packed.at(i++));
    } else {
      for (int k = 0; k <= control; ++k) out.push_back(packed.at(i++));
    }
  }
  return out;
}

TEST(PackChannelRoundTrip, MixedRunsAndLiteralsComeBack) {
  std::vector<uint8_t> input;
  uint32_t state = 12345;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245 + 12345;
    // Lengths are 1 to 7, or 1 to 241 in steps of 40 when state is a multiple of 5, with values 0
    // to 3, so neighbouring runs often merge and long runs mix with short literals; the unsigned
    // arithmetic wraps, giving the same sequence on every run.
    const int length = 1 + int(state >> 16) % 7 * (state % 5 == 0 ? 40 : 1);
    input.insert(input.end(), length, uint8_t(state >> 24) % 4);
  }
  EXPECT_EQ(Unpack(Pack(input)), input);
}

}  // namespace
}  // namespace oxbow

namespace oxbow {
namespace {

// What a reader makes of packed data.
std::vector<uint8_t> Unpack(const std::vector<uint8_t>& packets, size_t start) {
  std::vector<uint8_t> out;
  for (size_t at = start; at < packets.size();) {
    if (packets[at] < 128) {
      const size_t count = packets[at] + 1u;
      out.insert(out.end(), packets.begin() + at + 1, packets.begin() + at + 1 + count);
      at += count + 1;
    } else {
      out.insert(out.end(), packets[at] - 125u, packets[at + 1]);
      at += 2;
    }
  }
  return out;
}

TEST(LengthenPackets, SameBytesInMoreRoom) {
  const struct {
    const char* name;
    std::vector<uint8_t> input;
    size_t growth;
  } cases[] = {
      {"a literal is split", {1, 2, 3, 9, 9, 9, 9}, 1},
      {"only one-byte literals and runs: a run becomes a literal", {1, 7, 7, 7, 7, 7, 2}, 4},
      {"a run alone", {5, 5, 5}, 2},
  };
  // Growths traced: 0x01, 1, 2 splits into 0x00, 1, 0x00, 2 for one byte; with only one-byte
  // literals, the run 0x82, 7 becomes 0x04 and five 7s, four bytes more; 0x80, 5 becomes 0x02, 5,
  // 5, 5, two more.
  for (const auto& c : cases) {
    std::vector<uint8_t> packets{0, 0, 0, 0};  // bytes before Start stay as they are
    PackChannel(c.input, packets);
    const size_t before = packets.size();
    // Start is 4, so only the packets after the prefix may change.
    LengthenPackets(packets, 4);
    EXPECT_EQ(packets.size(), before + c.growth) << c.name;
    EXPECT_EQ(Unpack(packets, 4), c.input) << c.name;
    EXPECT_EQ(std::vector<uint8_t>(packets.begin(), packets.begin() + 4),
              (std::vector<uint8_t>{0, 0, 0, 0}));
  }
}

}  // namespace
}  // namespace oxbow
