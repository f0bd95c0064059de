/*
 * Converts between the stream's generic ToxValue variant and typed property values. Each ValueTo*
 * returns the alternatives it accepts, converting only from integer to floating point and between
 * UTF-8 and UTF-16 text; any other alternative raises ToxPropertyError naming the expected kind
 * and the value's debug text. Enumerations and sets map names to ordinals through ToxEnumInfo.
 * EnumToValue and SetToValue go the other way and produce identifiers and member lists from
 * ordinals and masks.
 */
#include "oxbow/classes/ox_class_builder.h"

namespace oxbow::detail {

namespace {

// Being marked noreturn lets every ValueTo* end in a call to Mismatch without a return statement.
[[noreturn]] void Mismatch(const char* wanted, const ToxValue& value) {
  throw ToxPropertyError(std::string("Expected ") + wanted + ", got " + ValueToDebugString(value));
}

}  // namespace

int64_t ValueToInteger(const ToxValue& value) {
  if (auto i = std::get_if<int64_t>(&value)) return *i;
  Mismatch("an integer", value);
}

double ValueToFloat(const ToxValue& value) {
  if (auto d = std::get_if<double>(&value)) return *d;
  // Integers above 2^53 in magnitude round to the nearest double.
  if (auto i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  Mismatch("a number", value);
}

bool ValueToBoolean(const ToxValue& value) {
  if (auto b = std::get_if<bool>(&value)) return *b;
  Mismatch("a Boolean", value);
}

std::string ValueToString(const ToxValue& value) {
  if (auto s = std::get_if<std::string>(&value)) return *s;
  if (auto w = std::get_if<WideString>(&value)) return Utf16ToUtf8(*w);
  Mismatch("a text", value);
}

WideString ValueToWide(const ToxValue& value) {
  if (auto w = std::get_if<WideString>(&value)) return *w;
  if (auto s = std::get_if<std::string>(&value)) return Utf8ToUtf16(*s);
  Mismatch("a text", value);
}

ToxColor ValueToColor(const ToxValue& value) {
  // Only the text form: colours stream as texts, and a number in a stream is no colour.
  if (auto s = std::get_if<std::string>(&value))
    if (std::optional<ToxColor> color = ReadColorText(*s)) return *color;
  Mismatch("a colour text", value);
}

int64_t ValueToEnum(const ToxValue& value, const ToxEnumInfo& names) {
  // Example: with the names {a, b, c}, the identifier b gives 1, the integer 2 gives 2, and the
  // integer 3 or the identifier d raises an error.
  if (auto id = std::get_if<ToxIdent>(&value)) {
    int index = names.IndexOf(id->name);
    if (index < 0) throw ToxPropertyError("Unknown value name " + id->name);
    return index;
  }
  if (auto i = std::get_if<int64_t>(&value)) {
    if (*i < 0 || *i >= static_cast<int64_t>(names.names.size()))
      throw ToxPropertyError("Enumeration value out of range: " + std::to_string(*i));
    return *i;
  }
  Mismatch("an enumeration value", value);
}

uint64_t ValueToSet(const ToxValue& value, const ToxEnumInfo& names) {
  auto members = std::get_if<ToxSetMembers>(&value);
  if (!members) Mismatch("a set", value);
  uint64_t mask = 0;
  for (const std::string& m : *members) {
    int index = names.IndexOf(m);
    // Only ordinals below 64 have a bit in the mask. Example: the members {a, c} out of {a, b, c}
    // give the mask 0b101 = 5.
    if (index < 0 || index >= 64) throw ToxPropertyError("Unknown set member " + m);
    mask |= uint64_t{1} << index;
  }
  return mask;
}

ToxValue EnumToValue(int64_t ordinal, const ToxEnumInfo& names) {
  if (ordinal >= 0 && ordinal < static_cast<int64_t>(names.names.size()))
    return ToxIdent{names.names[static_cast<size_t>(ordinal)]};
  // An ordinal without a name is returned as a plain integer; ValueToEnum rejects it when it is
  // read back.
  return ordinal;
}

ToxValue SetToValue(uint64_t mask, const ToxEnumInfo& names) {
  ToxSetMembers members;
  // Bits at or beyond the number of names, or beyond 63, produce no member. Example: mask 5 with
  // the names {a, b, c} gives {a, c}.
  for (size_t i = 0; i < names.names.size() && i < 64; ++i)
    if (mask & (uint64_t{1} << i)) members.push_back(names.names[i]);
  return members;
}

void ThrowOutOfRange(const std::string& property) {
  throw ToxPropertyError("Value out of range for " + property);
}

}  // namespace oxbow::detail
