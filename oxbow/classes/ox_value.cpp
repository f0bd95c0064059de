/*
 * Maps ToxValue alternatives to and from the binary reader and writer, and renders them as short
 * texts. WriteValue and ValueToDebugString dispatch with std::visit on the alternative the value
 * holds. ReadValue goes the other way: it peeks at the stream's kind tag and picks the reader
 * call, which folds several stored kinds into one alternative.
 */
#include "oxbow/classes/ox_value.h"

#include <sstream>

namespace oxbow {

void WriteValue(ToxBinaryWriter& writer, const ToxValue& value) {
  struct Visitor {
    ToxBinaryWriter& w;
    // Each alternative maps to one writer call, and the writer decides which stored kind that call
    // produces.
    void operator()(std::monostate) { w.WriteNil(); }
    void operator()(int64_t v) { w.WriteInteger(v); }
    void operator()(double v) { w.WriteFloat(v); }
    void operator()(bool v) { w.WriteBoolean(v); }
    void operator()(const std::string& v) { w.WriteString(v); }
    void operator()(const WideString& v) { w.WriteWideString(v); }
    void operator()(const ToxIdent& v) { w.WriteIdent(v.name); }
    void operator()(const ToxSetMembers& v) { w.WriteSet(v); }
    void operator()(const ToxBytes& v) { w.WriteBinary(v.data(), v.size()); }
  };
  std::visit(Visitor{writer}, value);
}

ToxValue ReadValue(ToxBinaryReader& reader) {
  switch (reader.PeekKind()) {
    case ToxValueKind::Null:
    case ToxValueKind::Nil:
      // Nil and null carry no payload, so here the kind tag itself is read to consume them.
      reader.ReadKind();
      return std::monostate{};
    case ToxValueKind::Int8:
    case ToxValueKind::Int16:
    case ToxValueKind::Int32:
    case ToxValueKind::Int64:
    case ToxValueKind::QWord:
      return reader.ReadInteger();
    case ToxValueKind::Extended:
    case ToxValueKind::Single:
    case ToxValueKind::Currency:
    case ToxValueKind::Date:
      return reader.ReadFloat();
    case ToxValueKind::False:
    case ToxValueKind::True:
      return reader.ReadBoolean();
    case ToxValueKind::String:
    case ToxValueKind::LString:
    case ToxValueKind::Utf8String:
      return reader.ReadString();
    case ToxValueKind::WString:
    case ToxValueKind::UString:
      return reader.ReadWideString();
    case ToxValueKind::Ident:
      return ToxIdent{reader.ReadIdent()};
    case ToxValueKind::Set:
      return reader.ReadSet();
    case ToxValueKind::Binary:
      return reader.ReadBinary();
    case ToxValueKind::List:
    case ToxValueKind::Collection:
      break;
  }
  // List and Collection break out of the switch to this throw, and this function has read nothing
  // from the stream.
  throw ToxReadError("A list or collection where a single value was expected");
}

std::string ValueToDebugString(const ToxValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) { return "nil"; }
    std::string operator()(int64_t v) { return std::to_string(v); }
    std::string operator()(double v) {
      std::ostringstream s;
      // Default stream formatting keeps six significant digits, so 0.1 shows as 0.1 and 1e20 as
      // 1e+20.
      s << v;
      return s.str();
    }
    std::string operator()(bool v) { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) { return Quoted(v); }
    // Wide texts go through UTF-8 first, so unpaired surrogates show as U+FFFD.
    std::string operator()(const WideString& v) { return Quoted(Utf16ToUtf8(v)); }
    std::string operator()(const ToxIdent& v) { return v.name; }
    std::string operator()(const ToxSetMembers& v) {
      std::string s = "[";
      // Members are joined with a comma and a space: {"a", "b"} gives [a, b], and an empty set
      // gives [].
      for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + v[i];
      return s + "]";
    }
    std::string operator()(const ToxBytes& v) {
      std::string s = "{";  // appended: GCC 12 warns about "{" + string&& as an overlapping copy
      s += std::to_string(v.size());
      return s + " bytes}";
    }
    // Quotes are added without escaping, so a quote inside the text appears as it is.
    static std::string Quoted(std::string_view text) {
      std::string s = "'";
      s += text;
      return s + "'";
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace oxbow
