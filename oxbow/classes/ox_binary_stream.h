// The binary component stream ("TPF0"): value kinds and the value-level reader and writer.
// The object-level reader and writer (classes, properties, children) sit on top of these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

enum class ToxValueKind : uint8_t {
  Null = 0,
  List = 1,
  Int8 = 2,
  Int16 = 3,
  Int32 = 4,
  Extended = 5,
  String = 6,
  Ident = 7,
  False = 8,
  True = 9,
  Binary = 10,
  Set = 11,
  LString = 12,
  Nil = 13,
  Collection = 14,
  Single = 15,
  Currency = 16,
  Date = 17,
  WString = 18,
  Int64 = 19,
  Utf8String = 20,
  UString = 21,
  QWord = 22,
};
constexpr uint8_t kLastValueKind = 22;

// Object flags byte: present only when its upper four bits are all set.
enum ToxFilerFlag : uint8_t {
  ffInherited = 1,
  ffChildPos = 2,
  ffInline = 4,
};

// Malformed or truncated stream content.
class ToxReadError : public ToxStreamError {
 public:
  using ToxStreamError::ToxStreamError;
};

// 80-bit x87 extended precision, little-endian: 64-bit mantissa with explicit leading bit,
// 15-bit exponent biased by 16383, sign in the top bit.
void DoubleToExtended(double value, uint8_t out[10]);
double ExtendedToDouble(const uint8_t in[10]);

struct ToxObjectHeader {
  uint8_t flags = 0;  // ToxFilerFlag bits
  int64_t child_pos = -1;
  std::string class_name;
  std::string object_name;
};

class ToxBinaryWriter {
 public:
  explicit ToxBinaryWriter(ToxStream& stream) : stream_(stream) {}

  void WriteSignature();  // "TPF0"
  void WriteObjectHeader(const ToxObjectHeader& header);
  void WriteEnd();  // the 0 byte that ends property lists, child lists, lists, collections
  void WritePropertyName(std::string_view path);

  // Values: a kind byte and its payload.
  void WriteNull();
  void WriteNil();
  void WriteListBegin();             // then values, then WriteEnd
  void WriteInteger(int64_t value);  // the smallest of int8, int16, int32, int64
  void WriteFloat(double value);     // extended
  void WriteSingle(float value);
  void WriteCurrency(int64_t scaled);  // value × 10000
  void WriteDate(double value);
  void WriteQWord(uint64_t value);
  void WriteString(std::string_view utf8);  // string up to 255 bytes, else long string
  void WriteUtf8String(std::string_view utf8);
  void WriteWideString(std::u16string_view text);
  void WriteUnicodeString(std::u16string_view text);
  void WriteIdent(std::string_view name);
  void WriteBoolean(bool value);
  void WriteBinary(const void* data, size_t size);
  void WriteSet(const std::vector<std::string>& members);
  void WriteCollectionBegin();         // then items, then WriteEnd
  void WriteItemBegin();               // the byte 1; then properties, then WriteEnd
  void WriteItemOrder(int64_t order);  // optional, before WriteItemBegin

  void WriteKind(ToxValueKind kind);
  void WriteShortString(std::string_view text);  // length byte; longer texts raise ToxStreamError
  void WriteRaw(const void* data, size_t size) { stream_.WriteBuffer(data, size); }
  ToxStream& Stream() { return stream_; }

 private:
  ToxStream& stream_;
};

// Every Read* raises ToxReadError on malformed input (wrong kind, truncated, declared length
// beyond the end of the stream, nesting deeper than kMaxNesting); nothing is allocated for more
// bytes than remain in the stream.
class ToxBinaryReader {
 public:
  static constexpr int kMaxNesting = 256;

  explicit ToxBinaryReader(ToxStream& stream) : stream_(stream) {}

  void ReadSignature();
  ToxObjectHeader ReadObjectHeader();
  bool EndOfList();  // the next byte is 0 (not consumed)
  void ReadEnd();    // consumes the 0 byte; raises when it is not 0
  std::string ReadPropertyName() { return ReadShortString(); }

  ToxValueKind PeekKind();
  ToxValueKind ReadKind();

  // Typed reads: consume a whole value, converting where the kinds allow.
  int64_t ReadInteger();        // int8, int16, int32, int64, qword (in range)
  double ReadFloat();           // any numeric kind: integers, extended, single, currency, date
  bool ReadBoolean();           // false, true
  std::string ReadString();     // any string kind, as UTF-8
  WideString ReadWideString();  // any string kind, as UTF-16
  std::string ReadIdent();      // identifier; also false, true, nil, null as their names
  std::vector<std::string> ReadSet();
  std::vector<uint8_t> ReadBinary();
  void ReadListBegin();
  void ReadCollectionBegin();
  // Inside a collection: false at its end (0 byte, not consumed); otherwise reads the optional
  // order value and the item marker.
  bool ReadItemBegin(int64_t* order = nullptr);

  // Skips one value of any kind, lists and collections included.
  void SkipValue();
  // Skips a property name and its value.
  void SkipProperty();

  std::string ReadShortString();
  uint8_t ReadByte();
  void ReadRaw(void* data, size_t size);
  // Checks that Size bytes remain; raises otherwise.
  void Require(uint64_t size);
  ToxStream& Stream() { return stream_; }

 private:
  void SkipValueNested(int depth);
  ToxStream& stream_;
};

}  // namespace oxbow
