/*
 * Tests the binary object stream. ToxBinaryWriter must produce exactly the bytes of
 * EveryKindStream, and ToxBinaryReader must read, skip and refuse those bytes correctly. Helpers
 * write into a ToxMemoryStream and read back through a ToxReadOnlyMemoryStream over the same
 * bytes. Further tests pin several choices: the smallest integer and string kinds, object header
 * flags, and the 10-byte extended float conversion both ways. They also cover conversions between
 * numeric kinds on read, and a ToxReadError for input that is truncated, malformed or too deeply
 * nested.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "oxbow/classes/ox_binary_stream.h"
#include "stream_samples.h"

namespace oxbow {
namespace {

using testing::ByteBuilder;
using testing::EveryKindStream;

// Runs write against a fresh writer and returns every byte it produced.
std::vector<uint8_t> Written(const std::function<void(ToxBinaryWriter&)>& write) {
  ToxMemoryStream stream;
  ToxBinaryWriter writer(stream);
  write(writer);
  return stream.Bytes();
}

ToxObjectHeader Header(std::string class_name) {
  ToxObjectHeader header;
  header.class_name = std::move(class_name);
  return header;
}

// Ten bytes, the size DoubleToExtended fills.
std::vector<uint8_t> ExtendedBytes(double value) {
  std::vector<uint8_t> bytes(10);
  DoubleToExtended(value, bytes.data());
  return bytes;
}

TEST(BinaryWriter, WritesEveryKindExactly) {
  std::vector<uint8_t> bytes = Written([](ToxBinaryWriter& w) {
    w.WriteSignature();
    w.WriteObjectHeader(Header("T"));
    // Writes the property name and hands the writer on for the value.
    auto p = [&w]() -> ToxBinaryWriter& {
      w.WritePropertyName("p");
      return w;
    };
    p().WriteNull();
    p().WriteListBegin();
    w.WriteInteger(5);
    w.WriteEnd();
    p().WriteInteger(-1);
    p().WriteInteger(-129);
    // 32768 is one above the int16 maximum, so it goes out as int32.
    p().WriteInteger(32768);
    p().WriteFloat(1.0);
    p().WriteString("ab");
    p().WriteIdent("vaClient");
    p().WriteBoolean(false);
    p().WriteBoolean(true);
    const uint8_t data[] = {1, 2};
    p().WriteBinary(data, 2);
    p().WriteSet({"a", "bc"});
    p().WriteString(std::string(256, 'x'));
    p().WriteNil();
    p().WriteCollectionBegin();
    w.WriteItemOrder(3);
    w.WriteItemBegin();
    w.WritePropertyName("a");
    w.WriteInteger(1);
    w.WriteEnd();
    w.WriteItemBegin();
    w.WriteEnd();
    w.WriteEnd();
    p().WriteSingle(1.5f);
    // Currency is an integer scaled by 10000: 123456 stands for 12.3456.
    p().WriteCurrency(123456);
    p().WriteDate(2.5);
    p().WriteWideString(u"\u00D6");
    p().WriteInteger(int64_t{1} << 31);
    p().WriteUtf8String("\xC3\xA9");
    p().WriteUnicodeString(u"a");
    p().WriteQWord(std::numeric_limits<uint64_t>::max());
    // The first WriteEnd closes the root's property list, the second its empty list of children.
    w.WriteEnd();
    w.WriteEnd();
  });
  EXPECT_EQ(bytes, EveryKindStream());
}

TEST(BinaryReader, ReadsEveryKind) {
  std::vector<uint8_t> bytes = EveryKindStream();
  ToxReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  ToxBinaryReader r(stream);
  r.ReadSignature();
  ToxObjectHeader header = r.ReadObjectHeader();
  EXPECT_EQ(header.class_name, "T");
  EXPECT_EQ(header.object_name, "");
  EXPECT_EQ(header.flags, 0);
  // Checks the next property name and hands the reader on for its value.
  auto p = [&r]() -> ToxBinaryReader& {
    EXPECT_EQ(r.ReadPropertyName(), "p");
    return r;
  };
  // The null kind reads back as the identifier "Null", and the nil kind below as "nil".
  EXPECT_EQ(p().ReadIdent(), "Null");
  p().ReadListBegin();
  EXPECT_EQ(r.ReadInteger(), 5);
  EXPECT_TRUE(r.EndOfList());
  r.ReadEnd();
  EXPECT_EQ(p().ReadInteger(), -1);
  EXPECT_EQ(p().ReadInteger(), -129);
  // ReadFloat also accepts integer kinds, so the int32 32768 reads as 32768.0.
  EXPECT_EQ(p().ReadFloat(), 32768.0);
  EXPECT_EQ(p().ReadFloat(), 1.0);
  EXPECT_EQ(p().ReadString(), "ab");
  EXPECT_EQ(p().ReadIdent(), "vaClient");
  EXPECT_FALSE(p().ReadBoolean());
  EXPECT_TRUE(p().ReadBoolean());
  EXPECT_EQ(p().ReadBinary(), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(p().ReadSet(), (std::vector<std::string>{"a", "bc"}));
  EXPECT_EQ(p().ReadString(), std::string(256, 'x'));
  EXPECT_EQ(p().ReadIdent(), "nil");
  p().ReadCollectionBegin();
  int64_t order = -1;
  EXPECT_TRUE(r.ReadItemBegin(&order));
  EXPECT_EQ(order, 3);
  EXPECT_EQ(r.ReadPropertyName(), "a");
  EXPECT_EQ(r.ReadInteger(), 1);
  r.ReadEnd();
  order = -1;
  EXPECT_TRUE(r.ReadItemBegin(&order));
  // An item without an order marker leaves order untouched, so -1 shows it was absent.
  EXPECT_EQ(order, -1);
  r.ReadEnd();
  // Returns false at the collection's end marker, which ReadEnd then consumes.
  EXPECT_FALSE(r.ReadItemBegin());
  r.ReadEnd();
  EXPECT_EQ(p().ReadFloat(), 1.5);
  EXPECT_EQ(p().ReadFloat(), 12.3456);
  EXPECT_EQ(p().ReadFloat(), 2.5);
  EXPECT_EQ(p().ReadWideString(), u"\u00D6");
  EXPECT_EQ(p().ReadInteger(), int64_t{1} << 31);
  // The UTF-8 kind also reads through ReadWideString, coming back as UTF-16.
  EXPECT_EQ(p().ReadWideString(), u"\u00E9");
  EXPECT_EQ(p().ReadString(), "a");
  EXPECT_THROW(p().ReadInteger(), ToxReadError);  // qword above the int64 range
  // The position after the failed qword read is not relied on, so the stream is set to the final
  // two end markers.
  stream.SetPosition(stream.Size() - 2);
  r.ReadEnd();
  r.ReadEnd();
  EXPECT_EQ(stream.Remaining(), 0);
}

// Skips every property of the root object and its children.
void SkipObject(ToxBinaryReader& r) {
  // Recurses once per child object until the list of children hits its end marker.
  r.ReadObjectHeader();
  while (!r.EndOfList()) r.SkipProperty();
  r.ReadEnd();
  while (!r.EndOfList()) SkipObject(r);
  r.ReadEnd();
}

TEST(BinaryReader, SkipsEveryKind) {
  std::vector<uint8_t> bytes = EveryKindStream();
  ToxReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  ToxBinaryReader r(stream);
  r.ReadSignature();
  SkipObject(r);
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(BinaryReader, EveryCutOfTheStreamIsAReadError) {
  std::vector<uint8_t> bytes = EveryKindStream();
  // Every prefix, from empty up to one byte short, must throw rather than read as complete.
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    ToxReadOnlyMemoryStream stream(bytes.data(), cut);
    ToxBinaryReader r(stream);
    EXPECT_THROW(
        {
          r.ReadSignature();
          SkipObject(r);
        },
        ToxReadError)
        << "cut at " << cut;
  }
}

TEST(BinaryWriter, IntegerTakesTheSmallestKind) {
  struct Case {
    int64_t value;
    ToxValueKind kind;
  };
  const Case cases[] = {
      {0, ToxValueKind::Int8},
      {127, ToxValueKind::Int8},
      {128, ToxValueKind::Int16},
      {-128, ToxValueKind::Int8},
      {-129, ToxValueKind::Int16},
      {32767, ToxValueKind::Int16},
      {32768, ToxValueKind::Int32},
      {-32768, ToxValueKind::Int16},
      {-32769, ToxValueKind::Int32},
      {(int64_t{1} << 31) - 1, ToxValueKind::Int32},
      {int64_t{1} << 31, ToxValueKind::Int64},
      {-(int64_t{1} << 31), ToxValueKind::Int32},
      {-(int64_t{1} << 31) - 1, ToxValueKind::Int64},
      {std::numeric_limits<int64_t>::max(), ToxValueKind::Int64},
      {std::numeric_limits<int64_t>::min(), ToxValueKind::Int64},
  };
  const std::map<ToxValueKind, size_t> payload = {{ToxValueKind::Int8, 1},
                                                  {ToxValueKind::Int16, 2},
                                                  {ToxValueKind::Int32, 4},
                                                  {ToxValueKind::Int64, 8}};
  for (const Case& c : cases) {
    ToxMemoryStream stream;
    ToxBinaryWriter(stream).WriteInteger(c.value);
    // Kind byte plus payload: 128 is above the int8 maximum of 127, so it takes 1 + 2 = 3 bytes.
    ASSERT_EQ(stream.Size(), 1 + static_cast<int64_t>(payload.at(c.kind))) << c.value;
    EXPECT_EQ(stream.Bytes()[0], static_cast<uint8_t>(c.kind)) << c.value;
    stream.SetPosition(0);
    EXPECT_EQ(ToxBinaryReader(stream).ReadInteger(), c.value);
  }
}

TEST(BinaryWriter, StringBecomesLongStringAbove255Bytes) {
  for (size_t size : {0, 255, 256, 70000}) {
    ToxMemoryStream stream;
    ToxBinaryWriter(stream).WriteString(std::string(size, 'q'));
    bool is_long = size > 255;
    EXPECT_EQ(stream.Bytes()[0],
              static_cast<uint8_t>(is_long ? ToxValueKind::LString : ToxValueKind::String));
    // A short string costs a kind byte and one length byte; a long one costs a kind byte and four
    // length bytes, so 256 characters take 261 bytes.
    EXPECT_EQ(stream.Size(), static_cast<int64_t>(size + (is_long ? 5 : 2)));
    stream.SetPosition(0);
    EXPECT_EQ(ToxBinaryReader(stream).ReadString(), std::string(size, 'q'));
  }
}

TEST(BinaryWriter, ObjectHeaderFlagsAndChildPosition) {
  ToxObjectHeader header = Header("TA");
  header.flags = ffInherited | ffChildPos | ffInline;
  header.child_pos = 300;
  header.object_name = "b";
  std::vector<uint8_t> bytes = Written([&](ToxBinaryWriter& w) { w.WriteObjectHeader(header); });
  // After the flags byte comes child position 300 as a tagged int16 (0x012C, low byte first), then
  // the class and object names, each prefixed by its length.
  EXPECT_EQ(bytes, ByteBuilder().Add({0xF7, 3, 0x2C, 0x01, 2}).Add("TA").Add({1, 'b'}).Bytes());
  ToxReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  ToxObjectHeader back = ToxBinaryReader(stream).ReadObjectHeader();
  EXPECT_EQ(back.flags, header.flags);
  EXPECT_EQ(back.child_pos, 300);
  EXPECT_EQ(back.class_name, "TA");
  EXPECT_EQ(back.object_name, "b");
}

TEST(BinaryWriter, RefusesWhatCannotBeReadBack) {
  ToxMemoryStream stream;
  ToxBinaryWriter w(stream);
  // A class name of 240+ bytes would start with a byte that reads as a flags byte.
  EXPECT_THROW(w.WriteObjectHeader(Header(std::string(240, 'A'))), ToxStreamError);
  // A short string's length must fit one byte. An empty set member is refused because a zero
  // length byte ends the set. An item order of 2^31 is one past the int32 maximum.
  EXPECT_THROW(w.WriteShortString(std::string(256, 'a')), ToxStreamError);
  EXPECT_THROW(w.WriteSet({"a", ""}), ToxStreamError);
  EXPECT_THROW(w.WriteItemOrder(int64_t{1} << 31), ToxStreamError);
}

TEST(Extended, ExactBytes) {
  struct Case {
    double value;
    std::vector<uint8_t> bytes;
  };
  // Eight mantissa bytes, low first, with the integer bit explicit (0x80 in the top byte), then a
  // 15-bit exponent biased by 16383 and the sign. 1.0 has exponent 0x3FFF and 0.5 one less;
  // 2^-1074 gives 16383 - 1074 = 15309 = 0x3BCD.
  const Case cases[] = {
      {1.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {0.5, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x3F}},
      {-2.0, {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0}},
      // 0.2f is 0x3E4CCCCD: its 24-bit significand moves to the top of the mantissa.
      {0.2f, {0, 0, 0, 0, 0, 0xCD, 0xCC, 0xCC, 0xFC, 0x3F}},
      {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {-0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}},
      {std::numeric_limits<double>::infinity(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F}},
      // The smallest denormal double, 2^-1074, is a normal extended.
      {std::numeric_limits<double>::denorm_min(), {0, 0, 0, 0, 0, 0, 0, 0x80, 0xCD, 0x3B}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtendedBytes(c.value), c.bytes) << c.value;
}

TEST(Extended, EveryDoubleSurvives) {
  const double values[] = {0.0,
                           -0.0,
                           1.0 / 3,
                           -123456.789,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min() * 12345,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           std::bit_cast<double>(uint64_t{0xFFF0000000000123})};  // NaN payload
  for (double value : values) {
    std::vector<uint8_t> bytes = ExtendedBytes(value);
    // Compared bit for bit, so the sign of zero and NaN payloads count.
    EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(bytes.data())),
              std::bit_cast<uint64_t>(value))
        << value;
  }
}

TEST(Extended, OutOfDoubleRangeSaturates) {
  // 1.0 with exponents far beyond the double range.
  uint8_t huge[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFE, 0x7F};
  uint8_t tiny[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x01, 0x80};
  uint8_t denormal[10] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Exponent 0x7FFE is far above the double range and becomes infinity; the signed tiny value
  // becomes -0.0 and keeps its sign.
  EXPECT_EQ(ExtendedToDouble(huge), std::numeric_limits<double>::infinity());
  EXPECT_EQ(std::bit_cast<uint64_t>(ExtendedToDouble(tiny)), std::bit_cast<uint64_t>(-0.0));
  // An extended with exponent 0 and a bare low mantissa bit reads as zero.
  EXPECT_EQ(ExtendedToDouble(denormal), 0.0);
  // A NaN whose payload lies only in the bits a double drops stays a NaN.
  uint8_t nan[10] = {1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
  EXPECT_TRUE(std::isnan(ExtendedToDouble(nan)));
}

TEST(BinaryReader, TypedReadsConvert) {
  auto read = [](const std::function<void(ToxBinaryWriter&)>& write) {
    std::vector<uint8_t> bytes = Written(write);
    ToxReadOnlyMemoryStream stream(bytes.data(), bytes.size());
    return ToxBinaryReader(stream).ReadFloat();
  };
  EXPECT_EQ(read([](auto& w) { w.WriteInteger(-5); }), -5.0);
  EXPECT_EQ(read([](auto& w) { w.WriteInteger(int64_t{1} << 40); }), 0x1p40);
  EXPECT_EQ(read([](auto& w) { w.WriteQWord(uint64_t{1} << 63); }), 0x1p63);
  EXPECT_EQ(read([](auto& w) { w.WriteSingle(0.25f); }), 0.25);
  // The currency -15000 is -1.5 after the scale of 10000; a string is not converted and raises.
  EXPECT_EQ(read([](auto& w) { w.WriteCurrency(-15000); }), -1.5);
  EXPECT_EQ(read([](auto& w) { w.WriteDate(45000.5); }), 45000.5);
  EXPECT_THROW(read([](auto& w) { w.WriteString("1"); }), ToxReadError);

  std::vector<uint8_t> qword = Written([](auto& w) { w.WriteQWord(77); });
  ToxReadOnlyMemoryStream stream(qword.data(), qword.size());
  // ReadInteger accepts a qword as long as it fits int64.
  EXPECT_EQ(ToxBinaryReader(stream).ReadInteger(), 77);
}

TEST(BinaryReader, MalformedInputRaises) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Each case claims more bytes than follow, uses a kind past the last one (22), or lacks a marker
  // or terminator.
  const Case cases[] = {
      {"binary longer than the stream", {10, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}},
      {"long string longer than the stream", {12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
      {"wide string longer than the stream", {18, 0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}},
      {"negative length", {20, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"short string longer than the stream", {6, 200, 'a'}},
      {"unknown kind", {23}},
      {"unknown kind 255", {255}},
      {"collection item without marker", {14, 5, 0}},
      {"order value without marker", {14, 2, 1, 2, 0, 0}},
      {"unterminated list", {1, 2, 1}},
      {"unterminated set", {11, 1, 'a'}},
  };
  for (const Case& c : cases) {
    ToxReadOnlyMemoryStream stream(c.bytes.data(), c.bytes.size());
    // Skipping and typed reading must both raise on each case.
    EXPECT_THROW(ToxBinaryReader(stream).SkipValue(), ToxReadError) << c.what;
    stream.SetPosition(0);
    EXPECT_THROW(ToxBinaryReader(stream).ReadString(), ToxReadError) << c.what;
  }
  std::vector<uint8_t> lying = {10, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
  ToxReadOnlyMemoryStream stream(lying.data(), lying.size());
  EXPECT_THROW(ToxBinaryReader(stream).ReadBinary(), ToxReadError);
}

TEST(BinaryReader, DeepNestingRaises) {
  const int depth = ToxBinaryReader::kMaxNesting + 10;
  // Kind 1 opens a list and 0 ends one, so depth ones followed by depth zeros nest depth lists.
  std::vector<uint8_t> bytes(depth, 1);  // lists inside lists
  bytes.insert(bytes.end(), depth, 0);
  ToxReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  EXPECT_THROW(ToxBinaryReader(stream).SkipValue(), ToxReadError);

  std::vector<uint8_t> allowed(ToxBinaryReader::kMaxNesting, 1);
  allowed.insert(allowed.end(), ToxBinaryReader::kMaxNesting, 0);
  ToxReadOnlyMemoryStream fits(allowed.data(), allowed.size());
  // Exactly kMaxNesting levels are accepted and consumed to the last byte.
  ToxBinaryReader(fits).SkipValue();
  EXPECT_EQ(fits.Remaining(), 0);
}

}  // namespace
}  // namespace oxbow
