// The binary "Path" form of paths, alone and as the sub-object of a streamed component.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {
namespace {

// A component that owns a path the way shapes do: as its sub-object "Data".
class PathHolder : public ToxComponent {
  OX_CLASS(PathHolder, ToxComponent)

  explicit PathHolder(ToxComponent* owner) : ToxComponent(owner) {}
  // The builder registers this as the sub-object "Data", so the path's properties are streamed
  // with a "Data." prefix, as in "Data.Path" and "Data.ResourceName".
  ToxPathData* Data() { return &data_; }

 private:
  ToxPathData data_;
};

// Built once, on the first call, through the function-local static. The reader and writer find the
// "Data" sub-object through this class info.
const ToxClassInfo& PathHolder::StaticClass() {
  static const auto info =
      ToxClassBuilder<PathHolder>().Creatable().Object("Data", &PathHolder::Data).Build();
  return *info;
}

using Bytes = std::vector<uint8_t>;

// Little-endian pieces of a payload, written out by hand rather than by the code under test.
void PutInt(Bytes& b, uint32_t v) {
  // The lowest byte comes first, so 5 is written as 05 00 00 00.
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutFloat(Bytes& b, float v) {
  PutInt(b, std::bit_cast<uint32_t>(v));
}
// A record is one kind byte, then three zero pad bytes unless packed, then x and y as floats. That
// makes 12 bytes padded and 9 bytes packed.
void PutRecord(Bytes& b, uint8_t kind, float x, float y, bool packed = false) {
  b.push_back(kind);
  if (!packed) b.insert(b.end(), {0, 0, 0});
  PutFloat(b, x);
  PutFloat(b, y);
}

// The binary stream is rewound because writing left its position at the end.
std::string ToText(ToxMemoryStream& binary) {
  binary.SetPosition(0);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  return std::string(text.Bytes().begin(), text.Bytes().end());
}

ToxMemoryStream FromText(std::string_view text) {
  ToxMemoryStream source(Bytes(text.begin(), text.end()));
  ToxMemoryStream binary;
  ObjectTextToBinary(source, binary);
  binary.SetPosition(0);
  return binary;
}

// The expected payload is a count of 5, then five 12-byte records, 64 bytes in all. The C command
// gives three kind-2 records, one per point, and Z gives a kind-3 record at (0, 0).
TEST(PathStream, WritesCountThenPaddedRecords) {
  ToxPathData path;
  path.SetData("M 1,2 C 3,4 5,6 -7,0.5 Z");
  ToxMemoryStream out;
  path.WritePath(out);
  Bytes expected;
  PutInt(expected, 5);
  PutRecord(expected, 0, 1, 2);
  PutRecord(expected, 2, 3, 4);
  PutRecord(expected, 2, 5, 6);
  PutRecord(expected, 2, -7, 0.5f);
  PutRecord(expected, 3, 0, 0);
  EXPECT_EQ(out.Bytes(), expected);
}

TEST(PathStream, RoundTripsThroughAComponentStream) {
  PathHolder written(nullptr);
  written.Data()->SetData("M 0.125,-3 L 1000,2 C 1,2 3,4 5,6 Z m 1,1 h 2.5");
  // 1/3 cannot be held in three decimals. Equal records after the round trip therefore show that
  // the binary Path carries the full float bits.
  written.Data()->MoveTo({1.0f / 3, 2.0f / 3});  // more digits than the text form keeps
  written.Data()->SetResourceName("grid");
  ToxMemoryStream stream;
  WriteComponentToStream(stream, written);

  PathHolder read(nullptr);
  stream.SetPosition(0);
  ToxObjectReader(stream).ReadRoot(read);
  EXPECT_EQ(read.Data()->PathData(), written.Data()->PathData());
  EXPECT_EQ(read.Data()->ResourceName(), "grid");
}

TEST(PathStream, StoresPathOnlyWithRecordsAndNeverTheText) {
  PathHolder holder(nullptr);
  ToxMemoryStream empty;
  WriteComponentToStream(empty, holder);
  // An empty path writes no Data.Path property at all.
  EXPECT_EQ(ToText(empty), "object : PathHolder\nend\n");

  holder.Data()->SetData("M 1,2 Z");
  ToxMemoryStream filled;
  WriteComponentToStream(filled, holder);
  // The dump is a count of 2, then the move record (kind 0, three pad bytes, 1.0f as 0000803F,
  // 2.0f), then the close record (kind 3, zero point). No text form of the path appears.
  EXPECT_EQ(ToText(filled),
            "object : PathHolder\n"
            "  Data.Path = {"
            "02000000"
            "00000000"
            "0000803F"
            "00000040"
            "03000000"
            "00000000"
            "00000000}\n"
            "end\n");
}

struct PayloadCase {
  const char* name;
  Bytes payload;
  bool accepted;
  // Checked only when accepted. A rejected payload must leave the records that were there before.
  std::vector<ToxPathPoint> records;  // when accepted
};

// The count is written as its unsigned bit pattern, so -4 goes out as FC FF FF FF. The extra 0xEE
// bytes are trailing bytes that the count does not cover.
Bytes Payload(int32_t count, std::initializer_list<ToxPathPoint> records, bool packed = false,
              size_t extra = 0) {
  Bytes b;
  PutInt(b, static_cast<uint32_t>(count));
  for (const ToxPathPoint& r : records) PutRecord(b, r.Kind, r.Point.X, r.Point.Y, packed);
  b.insert(b.end(), extra, 0xEE);
  return b;
}

// Offset 16 is 4 count bytes plus one 12-byte record, which is the kind byte of the second padded
// record.
Bytes WithKind(Bytes b, size_t offset, uint8_t kind) {
  b[offset] = kind;
  return b;
}

const ToxPathPoint kMove{oxPathPointMoveTo, {1, 2}};
const ToxPathPoint kLine{oxPathPointLineTo, {-3, 4.5f}};
const ToxPathPoint kClose{oxPathPointClose, {0, 0}};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

class PathPayload : public ::testing::TestWithParam<PayloadCase> {};

TEST_P(PathPayload, ReadsValidFormsAndRejectsTheRestUnchanged) {
  const PayloadCase& c = GetParam();
  ToxPathData path;
  // A single move record is put in first, so that a rejected payload can be seen to keep it.
  path.SetData("M 9,9");
  const std::vector<ToxPathPoint> before = path.PathData();
  ToxReadOnlyMemoryStream stream(c.payload.data(), c.payload.size());
  EXPECT_EQ(path.ReadPath(stream), c.accepted) << c.name;
  EXPECT_EQ(path.PathData(), c.accepted ? c.records : before) << c.name;
}

// Using the existing (size - 4) / count rule: one spare byte after packed records gives (23 - 4) /
// 2 = 9, five spare bytes after padded records give (33 - 4) / 2 = 14, and both are accepted.
// "Short of the count" gives (26 - 4) / 2 = 11 and is rejected. A negative count reads as no
// records. Two curve points with no third, and a kind of 4, are rejected. NaN becomes 0 and
// infinities become the float maximum.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathPayload,
    ::testing::Values(
        PayloadCase{"padded", Payload(2, {kMove, kLine}), true, {kMove, kLine}},
        // (22 - 4) / 2 = 9: the packed form.
        PayloadCase{"packed", Payload(2, {kMove, kLine}, true), true, {kMove, kLine}},
        PayloadCase{
            "packed with a spare byte", Payload(2, {kMove, kLine}, true, 1), true, {kMove, kLine}},
        PayloadCase{
            "padded with spare bytes", Payload(2, {kMove, kLine}, false, 5), true, {kMove, kLine}},
        PayloadCase{"count zero", Payload(0, {}), true, {}},
        PayloadCase{"negative count", Payload(-4, {kMove}), true, {}},
        PayloadCase{
            "close keeps no point", Payload(1, {{oxPathPointClose, {5, 6}}}), true, {kClose}},
        PayloadCase{
            "non-finite numbers saturate",
            Payload(2, {{oxPathPointMoveTo, {kNaN, kInf}}, {oxPathPointLineTo, {-kInf, 1}}}),
            true,
            {{oxPathPointMoveTo, {0, kMax}}, {oxPathPointLineTo, {-kMax, 1}}}},
        PayloadCase{"no count", Bytes{1, 0, 0}, false, {}},
        PayloadCase{"short of the count", Payload(2, {kMove}, false, 10), false, {}},
        PayloadCase{"huge count", Payload(0x7FFFFFFF, {kMove}), false, {}},
        PayloadCase{"unknown kind", WithKind(Payload(2, {kMove, kLine}), 16, 4), false, {}},
        PayloadCase{"broken curve",
                    Payload(3, {kMove, {oxPathPointCurveTo, {1, 1}}, {oxPathPointCurveTo, {2, 2}}}),
                    false,
                    {}}));

// The bytes are a count of 2 and four zero bytes, with no records. The reader skips the value and
// goes on to ResourceName.
TEST(PathStream, MalformedPathInAComponentStreamIsSkipped) {
  // The count promises two records that are not there; the property after it is still read.
  ToxMemoryStream stream = FromText(
      "object : PathHolder\n"
      "  Data.Path = {0200000000000000}\n"
      "  Data.ResourceName = 'grid'\n"
      "end\n");
  PathHolder holder(nullptr);
  ToxObjectReader(stream).ReadRoot(holder);
  EXPECT_TRUE(holder.Data()->IsEmpty());
  EXPECT_EQ(holder.Data()->ResourceName(), "grid");
}

// The bytes are a count of 2, then two packed 9-byte records: kind 0 at (1, 2) and kind 1 at (3,
// 4), with 00004040 and 00008040 as 3.0f and 4.0f.
TEST(PathStream, PackedFormReadThroughAComponentStream) {
  ToxMemoryStream stream = FromText(
      "object : PathHolder\n"
      "  Data.Path = {02000000000000803F00000040010000404000008040}\n"
      "end\n");
  PathHolder holder(nullptr);
  ToxObjectReader(stream).ReadRoot(holder);
  // The text form ends each command with a space, including the last one.
  EXPECT_EQ(holder.Data()->Data(), "M 1,2 L 3,4 ");
}

}  // namespace
}  // namespace oxbow
