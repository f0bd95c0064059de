/*
 * Builds the shared behaviour of wide string lists on top of the abstract entry operations. Update
 * blocks are a counter, and only the steps from 0 and back to 0 reach SetUpdateState. Operations
 * that touch many entries open a ToxUpdateScope, so listeners get a single pair of notifications.
 * The text, stream and file forms all pass through GetTextStr and SetTextStr, and loading a stream
 * picks the encoding from its first bytes. Searching and ordering go through CompareStrings.
 */
#include "oxbow/classes/ox_wide_strings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {
namespace {

constexpr char16_t kNameValueSeparator = u'=';

bool IsLineBreak(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u2028' || c == u'\u2029';
}

// Both split at the first '='. So an empty name matches a line without '=' as well as a line
// starting with '='.
std::u16string_view NamePart(std::u16string_view line) {
  size_t eq = line.find(kNameValueSeparator);
  return eq == std::u16string_view::npos ? std::u16string_view() : line.substr(0, eq);
}

std::u16string_view ValuePart(std::u16string_view line) {
  size_t eq = line.find(kNameValueSeparator);
  return eq == std::u16string_view::npos ? std::u16string_view() : line.substr(eq + 1);
}

std::vector<uint8_t> ReadRest(ToxStream& stream) {
  std::vector<uint8_t> bytes;
  // A negative Remaining reserves nothing; reading then goes on in 64 KiB chunks until Read
  // returns 0.
  bytes.reserve(static_cast<size_t>(std::max<int64_t>(0, stream.Remaining())));
  uint8_t chunk[65536];
  while (size_t n = stream.Read(chunk, sizeof chunk)) bytes.insert(bytes.end(), chunk, chunk + n);
  return bytes;
}

// Pairs of bytes from Begin on; a trailing odd byte is dropped.
WideString DecodeUtf16(const std::vector<uint8_t>& bytes, size_t begin, bool big_endian) {
  WideString text;
  text.reserve((bytes.size() - begin) / 2);
  for (size_t i = begin; i + 1 < bytes.size(); i += 2) {
    unsigned lo = big_endian ? bytes[i + 1] : bytes[i];
    unsigned hi = big_endian ? bytes[i] : bytes[i + 1];
    // lo | hi << 8 rebuilds one unit: little-endian 41 00 and big-endian 00 41 both give U+0041.
    text.push_back(static_cast<char16_t>(lo | hi << 8));
  }
  return text;
}

}  // namespace

const ToxClassInfo& ToxWideStrings::StaticClass() {
  static const auto info = ToxClassBuilder<ToxWideStrings>().Build();
  return *info;
}

void ToxWideStrings::BeginUpdate() {
  if (update_count_ == 0) SetUpdateState(true);
  ++update_count_;
}

void ToxWideStrings::EndUpdate() {
  // An EndUpdate with no matching BeginUpdate is ignored, so the count never goes below 0.
  if (update_count_ == 0) return;
  --update_count_;
  if (update_count_ == 0) SetUpdateState(false);
}

void ToxWideStrings::SetSorted(bool value) {
  if (value == sorted_) return;
  // Sort runs before sorted_ is set, because Sort returns early on a list that is already marked
  // Sorted.
  if (value) Sort();
  sorted_ = value;
}

int ToxWideStrings::CompareStrings(std::u16string_view a, std::u16string_view b) const {
  // Comparing UTF-8 bytes orders texts by code point, which raw UTF-16 unit order does not do
  // above U+FFFF.
  std::string x = Utf16ToUtf8(a);
  std::string y = Utf16ToUtf8(b);
  if (!case_sensitive_) return CompareText(x, y);
  int c = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
  if (c == 0) return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
  return c < 0 ? -1 : 1;
}

WideString ToxWideStrings::GetTextStr() const {
  WideString text;
  for (int i = 0, n = Count(); i < n; ++i) {
    text += Get(i);
    text += u"\r\n";
  }
  return text;
}

void ToxWideStrings::SetTextStr(std::u16string_view text) {
  ToxUpdateScope update(*this);
  Clear();
  size_t pos = 0;
  // "a\r\n\r\nb" gives "a", "" and "b", because CR LF counts as one break; a single trailing break
  // adds no empty line.
  while (pos < text.size() && text[pos] != u'\0') {
    size_t start = pos;
    while (pos < text.size() && text[pos] != u'\0' && !IsLineBreak(text[pos])) ++pos;
    Add(WideString(text.substr(start, pos - start)));
    if (pos >= text.size() || text[pos] == u'\0') break;
    bool cr = text[pos] == u'\r';
    ++pos;
    if (cr && pos < text.size() && text[pos] == u'\n') ++pos;
  }
}

int ToxWideStrings::AddObject(const WideString& text, ToxPersistent* object) {
  int index = Add(text);
  // On a sorted list under dupIgnore, Add answers the index of the existing equal entry, so that
  // entry's object is replaced.
  PutObject(index, object);
  return index;
}

void ToxWideStrings::AddStrings(const ToxWideStrings& strings) {
  ToxUpdateScope update(*this);
  for (int i = 0, n = strings.Count(); i < n; ++i) AddObject(strings.Get(i), strings.GetObject(i));
}

void ToxWideStrings::Move(int from, int to) {
  if (from == to) return;
  int count = Count();
  // Both indexes must be below Count before the delete, so afterwards To is at most the new Count.
  // Moving from 0 to 2 turns a, b, c into b, c, a.
  if (from < 0 || from >= count || to < 0 || to >= count) return Error("list index error");
  // Insert refuses sorted lists; checking first keeps the entry from being lost.
  if (sorted_) return Error("sorted list error");
  ToxUpdateScope update(*this);
  WideString text = Get(from);
  ToxPersistent* object = GetObject(from);
  Delete(from);
  Insert(to, text);
  PutObject(to, object);
}

int ToxWideStrings::IndexOf(const WideString& text) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (CompareStrings(Get(i), text) == 0) return i;
  return -1;
}

int ToxWideStrings::IndexOfName(std::u16string_view name) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (CompareStrings(NamePart(Get(i)), name) == 0) return i;
  return -1;
}

int ToxWideStrings::IndexOfValue(std::u16string_view value) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (CompareStrings(ValuePart(Get(i)), value) == 0) return i;
  return -1;
}

WideString ToxWideStrings::Values(std::u16string_view name) const {
  int index = IndexOfName(name);
  if (index < 0) return {};
  // The line is held in a local, so the view that ValuePart returns stays valid while it is
  // copied.
  WideString line = Get(index);
  return WideString(ValuePart(line).substr(0, kMaxValueLength));
}

void ToxWideStrings::SetValues(std::u16string_view name, std::u16string_view value) {
  int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    return;
  }
  WideString line = WideString(name) + kNameValueSeparator + WideString(value);
  if (index >= 0)
    Put(index, line);
  else
    Add(line);
}

void ToxWideStrings::LoadFromStream(ToxStream& stream) {
  ToxUpdateScope update(*this);
  std::vector<uint8_t> bytes = ReadRest(stream);
  WideString text;
  // FF FE is checked before FE FF; a stream shorter than two bytes is read as UTF-8.
  if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
    text = DecodeUtf16(bytes, 2, false);
  } else if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
    text = DecodeUtf16(bytes, 2, true);
  } else {
    std::string_view utf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (utf8.starts_with("\xEF\xBB\xBF")) utf8.remove_prefix(3);
    text = Utf8ToUtf16(utf8);
  }
  SetTextStr(text);
}

void ToxWideStrings::SaveToStream(ToxStream& stream) const {
  WideString text = GetTextStr();
  // The output is always little-endian with its mark: u'A' is written as 41 00, and an empty list
  // still writes FF FE.
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  bytes.reserve(2 + text.size() * 2);
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  stream.WriteBuffer(bytes.data(), bytes.size());
}

void ToxWideStrings::LoadFromFile(const std::filesystem::path& path) {
  ToxFileStream stream(path, ToxFileStream::Mode::Read);
  LoadFromStream(stream);
}

void ToxWideStrings::SaveToFile(const std::filesystem::path& path) const {
  ToxMemoryStream stream;
  SaveToStream(stream);
  WriteFileReplacing(path, stream.Bytes());
}

void ToxWideStrings::SaveToUtf8File(const std::filesystem::path& path) const {
  std::string text = Utf16ToUtf8(GetTextStr());
  // No byte-order mark is written, and LoadFromStream reads such a file as UTF-8.
  WriteFileReplacing(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void ToxWideStrings::Assign(const ToxPersistent& source) {
  auto strings = dynamic_cast<const ToxWideStrings*>(&source);
  if (!strings) return ToxPersistent::Assign(source);
  // Assigning a list to itself would clear the source before copying it, so the call returns here.
  if (strings == this) return;
  ToxUpdateScope update(*this);
  Clear();
  AddStrings(*strings);
}

void ToxWideStrings::DefineProperties(ToxFiler& filer) {
  filer.DefineProperty(
      "strings", [this](ToxBinaryReader& reader) { ReadStrings(reader); },
      [this](ToxBinaryWriter& writer) { WriteStrings(writer); }, Count() > 0);
}

void ToxWideStrings::ReadStrings(ToxBinaryReader& reader) {
  // The list start is read before the update block opens. Each text goes in through Add, so a
  // sorted list under dupIgnore drops repeated texts.
  reader.ReadListBegin();
  ToxUpdateScope update(*this);
  Clear();
  while (!reader.EndOfList()) Add(reader.ReadWideString());
  reader.ReadEnd();
}

void ToxWideStrings::WriteStrings(ToxBinaryWriter& writer) const {
  writer.WriteListBegin();
  for (int i = 0, n = Count(); i < n; ++i) writer.WriteWideString(Get(i));
  writer.WriteEnd();
}

}  // namespace oxbow
