/*
 * Encodes and decodes the value layer of the TPF0 component stream: each value is a kind byte
 * followed by a little-endian payload, and lists, collections, sets and property lists end with a
 * 0 byte. ToxBinaryWriter builds every value from WriteKind, WriteShortString and WriteRaw.
 * ToxBinaryReader reads through ReadRaw and Require, so a declared length is checked against the
 * bytes left before any buffer is sized. Peeking reads a byte and then moves the stream position
 * back by one, which lets a caller look at the kind before choosing a typed read. Floating-point
 * values are stored as 80-bit extended numbers, converted by DoubleToExtended and
 * ExtendedToDouble.
 */
#include "oxbow/classes/ox_binary_stream.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace oxbow {
namespace {

// The extended format keeps the integer bit explicitly at bit 63, unlike a double, where it is
// implied.
constexpr uint64_t kMantissaTop = uint64_t{1} << 63;
constexpr uint64_t kDoubleFraction = (uint64_t{1} << 52) - 1;
constexpr int kExtendedBias = 16383;
constexpr int kDoubleBias = 1023;
// This byte value opens a collection item; it equals List's kind number but is only ever read at
// item positions.
constexpr uint8_t kItemMarker = 1;

// Little-endian integer of N bytes, whatever the host's byte order.
template <typename T>
void PutLittleEndian(uint8_t* out, T value) {
  // Converting to unsigned makes the right shifts logical and keeps the two's-complement bytes of
  // negatives, for example int16 −2 gives the bytes FE FF.
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}

template <typename T>
T GetLittleEndian(const uint8_t* in) {
  std::make_unsigned_t<T> bits = 0;
  // Each byte is cast before it is shifted, so a shift by up to 56 happens in T's unsigned width
  // and not in int.
  for (size_t i = 0; i < sizeof(T); ++i)
    bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(in[i])
                                                 << (8 * i));
  return static_cast<T>(bits);
}

void WriteUtf16Units(ToxBinaryWriter& writer, std::u16string_view text) {
  // The count prefix is a signed 32-bit number and readers reject negative counts, so nothing
  // longer can be read back.
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw ToxStreamError("Text too long for a stream");
  uint8_t head[4];
  PutLittleEndian(head, static_cast<int32_t>(text.size()));
  writer.WriteRaw(head, 4);
  // Each code unit takes two bytes; the count written above is in units, not characters.
  std::vector<uint8_t> bytes(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) PutLittleEndian(&bytes[2 * i], text[i]);
  writer.WriteRaw(bytes.data(), bytes.size());
}

void WriteLength(ToxBinaryWriter& writer, size_t size) {
  if (size > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw ToxStreamError("Value too long for a stream");
  uint8_t head[4];
  PutLittleEndian(head, static_cast<int32_t>(size));
  writer.WriteRaw(head, 4);
}

}  // namespace

// Example: 1.0 has exponent 1023 and fraction 0, giving mantissa 0x8000000000000000 and biased
// exponent 1023 − 1023 + 16383 = 16383 (0x3FFF). Zero has exponent 0 and fraction 0, so it leaves
// both fields 0 and keeps only the sign, which preserves −0.0.
void DoubleToExtended(double value, uint8_t out[10]) {
  uint64_t bits = std::bit_cast<uint64_t>(value);
  uint16_t sign = (bits >> 63) ? 0x8000 : 0;
  int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & kDoubleFraction;
  uint64_t mantissa = 0;
  int biased = 0;
  if (exponent == 0x7FF) {  // infinity, or NaN with its payload kept
    // Shifting left by 11 places the 52 fraction bits directly below the explicit bit (52 + 11 =
    // 63).
    mantissa = kMantissaTop | (fraction << 11);
    biased = 0x7FFF;
  } else if (exponent != 0) {
    mantissa = kMantissaTop | (fraction << 11);
    biased = exponent - kDoubleBias + kExtendedBias;
  } else if (fraction != 0) {  // a denormal double is a normal extended
    // A denormal equals fraction × 2^−1074. Normalising moves its top set bit to bit 63, and the
    // exponent is lowered to match. Example: fraction 1 needs shift 63, so biased = −1074 − 63 +
    // 63 + 16383 = 15309, and 2^(15309 − 16383) is 2^−1074.
    int shift = std::countl_zero(fraction);
    mantissa = fraction << shift;
    biased = -1074 - shift + 63 + kExtendedBias;
  }
  PutLittleEndian(out, mantissa);
  // The biased exponent fits in 15 bits, so OR-ing it with the sign bit cannot collide.
  PutLittleEndian(out + 8, static_cast<uint16_t>(sign | biased));
}

double ExtendedToDouble(const uint8_t in[10]) {
  uint64_t mantissa = GetLittleEndian<uint64_t>(in);
  uint16_t top = GetLittleEndian<uint16_t>(in + 8);
  bool negative = (top & 0x8000) != 0;
  int biased = top & 0x7FFF;
  double magnitude;
  if (biased == 0x7FFF) {
    // Shifting left by one drops the explicit bit, and shifting right by 12 keeps the top 52 of
    // the remaining 63 fraction bits as the double's fraction.
    uint64_t fraction = (mantissa << 1) >> 12;
    // Infinity is recognised from the fraction bits alone; the explicit bit is ignored here.
    if ((mantissa << 1) == 0) {
      magnitude = std::numeric_limits<double>::infinity();
    } else {
      // Keep the payload that fits; a payload only in the dropped bits still has to be a NaN.
      if (fraction == 0) fraction = uint64_t{1} << 51;
      magnitude = std::bit_cast<double>((uint64_t{0x7FF} << 52) | fraction);
    }
  } else {
    // Converting the mantissa rounds it to nearest; ldexp then scales exactly, saturating to
    // infinity or zero outside the double range.
    int exponent = (biased == 0 ? 1 : biased) - kExtendedBias - 63;
    magnitude = std::ldexp(static_cast<double>(mantissa), exponent);
  }
  // The sign is applied last, so −0.0, negative infinities and NaNs keep their sign bit.
  return negative ? -magnitude : magnitude;
}

// ---- Writer ----

void ToxBinaryWriter::WriteSignature() {
  WriteRaw("TPF0", 4);
}

void ToxBinaryWriter::WriteObjectHeader(const ToxObjectHeader& header) {
  // The upper four bits are reserved to mark a flags byte, so only the low four can carry flags.
  if (header.flags & 0xF0) throw ToxStreamError("Invalid object flags");
  if (header.flags != 0) {
    // Example: ffChildPos alone gives the byte 0xF2, followed by the child position as an ordinary
    // integer value. With no flags the byte is left out, and the reader finds the class name's
    // length byte first.
    uint8_t byte = 0xF0 | header.flags;
    WriteRaw(&byte, 1);
    if (header.flags & ffChildPos) WriteInteger(header.child_pos);
  }
  // A class name of 240 bytes or more would start with a byte that reads as a flags byte.
  if (header.class_name.size() >= 0xF0) throw ToxStreamError("Class name too long");
  WriteShortString(header.class_name);
  WriteShortString(header.object_name);
}

void ToxBinaryWriter::WriteEnd() {
  uint8_t zero = 0;
  WriteRaw(&zero, 1);
}

void ToxBinaryWriter::WritePropertyName(std::string_view path) {
  WriteShortString(path);
}

void ToxBinaryWriter::WriteNull() {
  WriteKind(ToxValueKind::Null);
}
void ToxBinaryWriter::WriteNil() {
  WriteKind(ToxValueKind::Nil);
}
void ToxBinaryWriter::WriteListBegin() {
  WriteKind(ToxValueKind::List);
}

void ToxBinaryWriter::WriteInteger(int64_t value) {
  uint8_t bytes[9];
  size_t size;
  // The smallest kind that holds the value wins. Example: 200 does not fit int8, so it is written
  // as kind Int16 with bytes C8 00, 3 bytes in all; −129 also becomes Int16.
  if (value >= INT8_MIN && value <= INT8_MAX) {
    bytes[0] = static_cast<uint8_t>(ToxValueKind::Int8);
    PutLittleEndian(bytes + 1, static_cast<int8_t>(value));
    size = 2;
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    bytes[0] = static_cast<uint8_t>(ToxValueKind::Int16);
    PutLittleEndian(bytes + 1, static_cast<int16_t>(value));
    size = 3;
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    bytes[0] = static_cast<uint8_t>(ToxValueKind::Int32);
    PutLittleEndian(bytes + 1, static_cast<int32_t>(value));
    size = 5;
  } else {
    bytes[0] = static_cast<uint8_t>(ToxValueKind::Int64);
    PutLittleEndian(bytes + 1, value);
    size = 9;
  }
  WriteRaw(bytes, size);
}

void ToxBinaryWriter::WriteFloat(double value) {
  // The remaining bytes start as zero and are filled by the conversion; 11 is the kind byte plus
  // 10 payload bytes.
  uint8_t bytes[11] = {static_cast<uint8_t>(ToxValueKind::Extended)};
  DoubleToExtended(value, bytes + 1);
  WriteRaw(bytes, sizeof bytes);
}

void ToxBinaryWriter::WriteSingle(float value) {
  uint8_t bytes[5] = {static_cast<uint8_t>(ToxValueKind::Single)};
  // The float is stored as its raw IEEE bits; the reader bit-casts them back, so the value is
  // unchanged.
  PutLittleEndian(bytes + 1, std::bit_cast<uint32_t>(value));
  WriteRaw(bytes, sizeof bytes);
}

void ToxBinaryWriter::WriteCurrency(int64_t scaled) {
  uint8_t bytes[9] = {static_cast<uint8_t>(ToxValueKind::Currency)};
  PutLittleEndian(bytes + 1, scaled);
  WriteRaw(bytes, sizeof bytes);
}

void ToxBinaryWriter::WriteDate(double value) {
  uint8_t bytes[9] = {static_cast<uint8_t>(ToxValueKind::Date)};
  // The double's bits are stored unchanged; no meaning is given to the number here.
  PutLittleEndian(bytes + 1, std::bit_cast<uint64_t>(value));
  WriteRaw(bytes, sizeof bytes);
}

void ToxBinaryWriter::WriteQWord(uint64_t value) {
  uint8_t bytes[9] = {static_cast<uint8_t>(ToxValueKind::QWord)};
  PutLittleEndian(bytes + 1, value);
  WriteRaw(bytes, sizeof bytes);
}

void ToxBinaryWriter::WriteString(std::string_view utf8) {
  // 255 is the largest length a single byte can hold; a 256-byte text switches to LString with a
  // 4-byte length.
  if (utf8.size() <= 255) {
    WriteKind(ToxValueKind::String);
    WriteShortString(utf8);
    return;
  }
  WriteKind(ToxValueKind::LString);
  WriteLength(*this, utf8.size());
  WriteRaw(utf8.data(), utf8.size());
}

// Unlike WriteString, this always uses the 4-byte length form, whatever the text's size.
void ToxBinaryWriter::WriteUtf8String(std::string_view utf8) {
  WriteKind(ToxValueKind::Utf8String);
  WriteLength(*this, utf8.size());
  WriteRaw(utf8.data(), utf8.size());
}

// WString and UString share one layout and differ only in the kind byte.
void ToxBinaryWriter::WriteWideString(std::u16string_view text) {
  WriteKind(ToxValueKind::WString);
  WriteUtf16Units(*this, text);
}

void ToxBinaryWriter::WriteUnicodeString(std::u16string_view text) {
  WriteKind(ToxValueKind::UString);
  WriteUtf16Units(*this, text);
}

void ToxBinaryWriter::WriteIdent(std::string_view name) {
  WriteKind(ToxValueKind::Ident);
  WriteShortString(name);
}

void ToxBinaryWriter::WriteBoolean(bool value) {
  WriteKind(value ? ToxValueKind::True : ToxValueKind::False);
}

void ToxBinaryWriter::WriteBinary(const void* data, size_t size) {
  WriteKind(ToxValueKind::Binary);
  WriteLength(*this, size);
  WriteRaw(data, size);
}

void ToxBinaryWriter::WriteSet(const std::vector<std::string>& members) {
  for (const std::string& member : members)  // an empty member would end the set early
    if (member.empty()) throw ToxStreamError("Empty set member");
  WriteKind(ToxValueKind::Set);
  for (const std::string& member : members) WriteShortString(member);
  // The terminator is an empty short string, which is a single 0 byte.
  WriteShortString({});
}

void ToxBinaryWriter::WriteCollectionBegin() {
  WriteKind(ToxValueKind::Collection);
}

void ToxBinaryWriter::WriteItemBegin() {
  WriteRaw(&kItemMarker, 1);
}

void ToxBinaryWriter::WriteItemOrder(int64_t order) {
  // ReadItemBegin accepts only Int8, Int16 and Int32 as order kinds, so an order outside int32
  // could not be read back.
  if (order < INT32_MIN || order > INT32_MAX) throw ToxStreamError("Item order out of range");
  WriteInteger(order);
}

void ToxBinaryWriter::WriteKind(ToxValueKind kind) {
  uint8_t byte = static_cast<uint8_t>(kind);
  WriteRaw(&byte, 1);
}

void ToxBinaryWriter::WriteShortString(std::string_view text) {
  // The check comes before any byte is written, so an over-long text writes nothing.
  if (text.size() > 255) throw ToxStreamError("Short string longer than 255 bytes");
  uint8_t length = static_cast<uint8_t>(text.size());
  WriteRaw(&length, 1);
  WriteRaw(text.data(), text.size());
}

// ---- Reader ----

namespace {

template <typename T>
T ReadLittleEndian(ToxBinaryReader& reader) {
  uint8_t bytes[sizeof(T)];
  reader.ReadRaw(bytes, sizeof bytes);
  return GetLittleEndian<T>(bytes);
}

uint32_t ReadLength(ToxBinaryReader& reader) {
  int32_t length = ReadLittleEndian<int32_t>(reader);
  // A valid length lies between 0 and INT32_MAX.
  if (length < 0) throw ToxReadError("Negative length in stream");
  return static_cast<uint32_t>(length);
}

std::string ReadBytes(ToxBinaryReader& reader, uint64_t size) {
  // Checking the remaining bytes before sizing the string means a length larger than the stream
  // allocates nothing.
  reader.Require(size);
  std::string text(size, '\0');
  reader.ReadRaw(text.data(), size);
  return text;
}

WideString ReadUtf16Units(ToxBinaryReader& reader) {
  uint64_t count = ReadLength(reader);
  // The count is at most INT32_MAX, so doubling it in 64 bits cannot overflow.
  reader.Require(count * 2);
  std::vector<uint8_t> bytes(count * 2);
  reader.ReadRaw(bytes.data(), bytes.size());
  WideString text(count, u'\0');
  for (size_t i = 0; i < count; ++i) text[i] = GetLittleEndian<char16_t>(&bytes[2 * i]);
  return text;
}

std::string KindName(ToxValueKind kind) {
  return "value kind " + std::to_string(static_cast<int>(kind));
}

}  // namespace

void ToxBinaryReader::ReadSignature() {
  char signature[4];
  ReadRaw(signature, 4);
  if (std::memcmp(signature, "TPF0", 4) != 0) throw ToxReadError("Invalid stream format");
}

ToxObjectHeader ToxBinaryReader::ReadObjectHeader() {
  ToxObjectHeader header;
  Require(1);
  uint8_t first = ReadByte();
  // A first byte with all four upper bits set is a flags byte. Any other byte is the class name's
  // length, so the position is moved back for ReadShortString to read it again; this is why the
  // writer refuses class names of 240 bytes or more.
  if ((first & 0xF0) == 0xF0) {
    header.flags = first & 0x0F;
    if (header.flags & ffChildPos) header.child_pos = ReadInteger();
  } else {
    stream_.SetPosition(stream_.Position() - 1);
  }
  header.class_name = ReadShortString();
  header.object_name = ReadShortString();
  return header;
}

bool ToxBinaryReader::EndOfList() {
  Require(1);
  uint8_t byte = ReadByte();
  stream_.SetPosition(stream_.Position() - 1);
  return byte == 0;
}

void ToxBinaryReader::ReadEnd() {
  if (ReadByte() != 0) throw ToxReadError("End of list expected");
}

ToxValueKind ToxBinaryReader::PeekKind() {
  ToxValueKind kind = ReadKind();
  stream_.SetPosition(stream_.Position() - 1);
  return kind;
}

ToxValueKind ToxBinaryReader::ReadKind() {
  uint8_t byte = ReadByte();
  // Rejecting bytes above 22 means every later switch on ToxValueKind sees only the named kinds.
  if (byte > kLastValueKind) throw ToxReadError("Unknown value kind " + std::to_string(byte));
  return static_cast<ToxValueKind>(byte);
}

int64_t ToxBinaryReader::ReadInteger() {
  ToxValueKind kind = ReadKind();
  switch (kind) {
    case ToxValueKind::Int8:
      return ReadLittleEndian<int8_t>(*this);
    case ToxValueKind::Int16:
      return ReadLittleEndian<int16_t>(*this);
    case ToxValueKind::Int32:
      return ReadLittleEndian<int32_t>(*this);
    case ToxValueKind::Int64:
      return ReadLittleEndian<int64_t>(*this);
    case ToxValueKind::QWord: {
      uint64_t value = ReadLittleEndian<uint64_t>(*this);
      if (value > static_cast<uint64_t>(INT64_MAX)) throw ToxReadError("Integer out of range");
      return static_cast<int64_t>(value);
    }
    default:
      throw ToxReadError("Integer expected, found " + KindName(kind));
  }
}

double ToxBinaryReader::ReadFloat() {
  ToxValueKind kind = PeekKind();
  switch (kind) {
    case ToxValueKind::Int8:
    case ToxValueKind::Int16:
    case ToxValueKind::Int32:
    case ToxValueKind::Int64:
      // ReadInteger reads the kind byte itself, so unlike the other cases this one does not call
      // ReadKind first.
      return static_cast<double>(ReadInteger());
    case ToxValueKind::QWord:
      ReadKind();
      // Unlike ReadInteger, any unsigned value is accepted here; values above 2^53 round to the
      // nearest double.
      return static_cast<double>(ReadLittleEndian<uint64_t>(*this));
    case ToxValueKind::Extended: {
      ReadKind();
      uint8_t bytes[10];
      ReadRaw(bytes, 10);
      return ExtendedToDouble(bytes);
    }
    case ToxValueKind::Single:
      ReadKind();
      return std::bit_cast<float>(ReadLittleEndian<uint32_t>(*this));
    case ToxValueKind::Currency:
      ReadKind();
      // Example: a stored 15000 reads as 1.5.
      return static_cast<double>(ReadLittleEndian<int64_t>(*this)) / 10000.0;
    case ToxValueKind::Date:
      ReadKind();
      return std::bit_cast<double>(ReadLittleEndian<uint64_t>(*this));
    default:
      throw ToxReadError("Number expected, found " + KindName(kind));
  }
}

bool ToxBinaryReader::ReadBoolean() {
  ToxValueKind kind = ReadKind();
  if (kind == ToxValueKind::True) return true;
  if (kind == ToxValueKind::False) return false;
  throw ToxReadError("Boolean expected, found " + KindName(kind));
}

std::string ToxBinaryReader::ReadString() {
  ToxValueKind kind = ReadKind();
  switch (kind) {
    case ToxValueKind::String:
      // Only the String kind uses a one-byte length; the other byte kinds use a 4-byte length.
      return ReadBytes(*this, ReadByte());
    case ToxValueKind::LString:
    case ToxValueKind::Utf8String:
      return ReadBytes(*this, ReadLength(*this));
    case ToxValueKind::WString:
    case ToxValueKind::UString:
      return Utf16ToUtf8(ReadUtf16Units(*this));
    default:
      throw ToxReadError("Text expected, found " + KindName(kind));
  }
}

WideString ToxBinaryReader::ReadWideString() {
  ToxValueKind kind = PeekKind();
  // The wide kinds are taken directly without a round trip through UTF-8; any other kind goes
  // through ReadString, which raises for kinds that are not text.
  if (kind == ToxValueKind::WString || kind == ToxValueKind::UString) {
    ReadKind();
    return ReadUtf16Units(*this);
  }
  return Utf8ToUtf16(ReadString());
}

std::string ToxBinaryReader::ReadIdent() {
  ToxValueKind kind = ReadKind();
  switch (kind) {
    case ToxValueKind::Ident:
      return ReadShortString();
    // These value kinds carry no payload, so they map to fixed names, and such a value is accepted
    // wherever an identifier is expected.
    case ToxValueKind::False:
      return "False";
    case ToxValueKind::True:
      return "True";
    case ToxValueKind::Nil:
      return "nil";
    case ToxValueKind::Null:
      return "Null";
    default:
      throw ToxReadError("Identifier expected, found " + KindName(kind));
  }
}

std::vector<std::string> ToxBinaryReader::ReadSet() {
  ToxValueKind kind = ReadKind();
  if (kind != ToxValueKind::Set) throw ToxReadError("Set expected, found " + KindName(kind));
  std::vector<std::string> members;
  // The loop stops at the empty short string that ends a set, which is why members can never be
  // empty.
  for (std::string member = ReadShortString(); !member.empty(); member = ReadShortString())
    members.push_back(std::move(member));
  return members;
}

std::vector<uint8_t> ToxBinaryReader::ReadBinary() {
  ToxValueKind kind = ReadKind();
  if (kind != ToxValueKind::Binary) throw ToxReadError("Binary expected, found " + KindName(kind));
  uint32_t size = ReadLength(*this);
  // The size is checked against the remaining bytes before the vector is allocated.
  Require(size);
  std::vector<uint8_t> data(size);
  ReadRaw(data.data(), size);
  return data;
}

void ToxBinaryReader::ReadListBegin() {
  ToxValueKind kind = ReadKind();
  if (kind != ToxValueKind::List) throw ToxReadError("List expected, found " + KindName(kind));
}

void ToxBinaryReader::ReadCollectionBegin() {
  ToxValueKind kind = ReadKind();
  if (kind != ToxValueKind::Collection)
    throw ToxReadError("Collection expected, found " + KindName(kind));
}

bool ToxBinaryReader::ReadItemBegin(int64_t* order) {
  if (EndOfList()) return false;
  uint8_t next = ReadByte();
  // An item opens either with the marker 1, or with an order value of kind Int8, Int16 or Int32
  // (bytes 2, 3, 4) followed by the marker.
  if (next != kItemMarker) {
    if (next != static_cast<uint8_t>(ToxValueKind::Int8) &&
        next != static_cast<uint8_t>(ToxValueKind::Int16) &&
        next != static_cast<uint8_t>(ToxValueKind::Int32))
      throw ToxReadError("Collection item expected");
    // The position is moved back so that ReadInteger can read the kind byte itself. The order is
    // read even when Order is null, so the stream still advances past it.
    stream_.SetPosition(stream_.Position() - 1);
    int64_t value = ReadInteger();
    if (order) *order = value;
    if (ReadByte() != kItemMarker) throw ToxReadError("Collection item expected");
  }
  return true;
}

void ToxBinaryReader::SkipValue() {
  SkipValueNested(0);
}

void ToxBinaryReader::SkipProperty() {
  // A property name is a short string: a length byte followed by that many bytes, skipped here
  // without copying.
  uint8_t length = ReadByte();
  Require(length);
  stream_.SetPosition(stream_.Position() + length);
  SkipValue();
}

void ToxBinaryReader::SkipValueNested(int depth) {
  // Depth grows by one for each list or collection level, so hostile nesting raises an error
  // before recursion gets deep.
  if (depth > kMaxNesting) throw ToxReadError("Values nested too deeply");
  auto skip = [this](uint64_t size) {
    Require(size);
    stream_.SetPosition(stream_.Position() + static_cast<int64_t>(size));
  };
  ToxValueKind kind = ReadKind();
  switch (kind) {
    case ToxValueKind::Null:
    case ToxValueKind::False:
    case ToxValueKind::True:
    case ToxValueKind::Nil:
      return;
    case ToxValueKind::List:
      while (!EndOfList()) SkipValueNested(depth + 1);
      ReadEnd();
      return;
    case ToxValueKind::Int8:
      return skip(1);
    case ToxValueKind::Int16:
      return skip(2);
    case ToxValueKind::Int32:
    case ToxValueKind::Single:
      return skip(4);
    case ToxValueKind::Extended:
      return skip(10);
    case ToxValueKind::String:
    case ToxValueKind::Ident:
      // Identifiers and short strings both carry a single length byte.
      return skip(ReadByte());
    case ToxValueKind::Binary:
    case ToxValueKind::LString:
    case ToxValueKind::Utf8String:
      return skip(ReadLength(*this));
    case ToxValueKind::WString:
    case ToxValueKind::UString:
      // The length counts UTF-16 units, and each unit takes two bytes.
      return skip(uint64_t{ReadLength(*this)} * 2);
    case ToxValueKind::Set:
      // Each set member is a length byte followed by its bytes; a zero length ends the set.
      for (uint8_t size = ReadByte(); size != 0; size = ReadByte()) skip(size);
      return;
    case ToxValueKind::Collection:
      // Each item is a list of properties (name, then value) closed by a 0 byte. ReadItemBegin
      // consumes any order value, and returns false at the 0 byte that closes the collection,
      // which the ReadEnd after the loop consumes.
      while (ReadItemBegin()) {
        while (!EndOfList()) {
          skip(ReadByte());
          SkipValueNested(depth + 1);
        }
        ReadEnd();
      }
      ReadEnd();
      return;
    case ToxValueKind::Currency:
    case ToxValueKind::Date:
    case ToxValueKind::Int64:
    case ToxValueKind::QWord:
      // These four kinds all carry 8-byte payloads.
      return skip(8);
  }
}

std::string ToxBinaryReader::ReadShortString() {
  return ReadBytes(*this, ReadByte());
}

uint8_t ToxBinaryReader::ReadByte() {
  uint8_t byte;
  ReadRaw(&byte, 1);
  return byte;
}

void ToxBinaryReader::ReadRaw(void* data, size_t size) {
  // The check comes first, so a short stream raises ToxReadError before the stream's own read is
  // reached.
  Require(size);
  stream_.ReadBuffer(data, size);
}

void ToxBinaryReader::Require(uint64_t size) {
  int64_t remaining = stream_.Remaining();
  // A negative remaining count is treated as nothing left. The sign test runs before the cast, so
  // comparing in unsigned cannot wrap, and a size such as 2^40 simply fails.
  if (remaining < 0 || size > static_cast<uint64_t>(remaining))
    throw ToxReadError("Unexpected end of stream");
}

}  // namespace oxbow
