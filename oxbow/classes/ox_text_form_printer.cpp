// Binary stream -> text form.
#include <charconv>
#include <cmath>
#include <limits>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/classes/ox_text_form_syntax.h"

namespace oxbow {
namespace {

// Both limits count units of the decoded value: code points for text and bytes for binary. For
// example, a 130-character text prints as pieces of 64, 64 and 2.
constexpr size_t kTextPieceLength = 64;  // characters per quoted piece
constexpr size_t kBinaryLineBytes = 32;  // 64 hexadecimal digits per line

// A character failing this test is written as #n outside quotes. All others, including characters
// above U+FFFF, go inside quotes as UTF-8.
bool IsPrintable(char32_t cp) {
  return cp >= 32 && cp != 127 && !(cp >= 0x80 && cp < 0xA0) && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Characters of a UTF-16 text: pairs joined, lone surrogates kept as they are.
std::u32string CodePoints(std::u16string_view units) {
  // For example, the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. A high
  // surrogate at the end, or one before a unit that is not a low surrogate, is pushed alone, and
  // IsPrintable later sends it to #n.
  std::u32string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t unit = units[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(unit);
    }
  }
  return out;
}

// Shortest text that reads back as the same double; always with "." or an exponent so that it
// reads back as a float.
std::string FormatFloat(double value) {
  // These match the spellings ScanSpecialFloat reads back; the sign of a NaN is not kept.
  if (std::isnan(value)) return "+NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "+INF";
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  // For example, 73 prints as "73" and becomes "73.0", while 1e+100 already has an exponent and is
  // left alone.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Walks one binary stream with ToxBinaryReader and builds the whole text in out_. level is the
// indentation in two-space steps, and depth counts nested lists and collections for the nesting
// limit.
class TextFormPrinter {
 public:
  explicit TextFormPrinter(ToxStream& binary) : reader_(binary) {}

  std::string Print() {
    // The signature must be consumed before the root object header can be read.
    reader_.ReadSignature();
    PrintObject(0);
    return std::move(out_);
  }

 private:
  void Indent(int level) { out_.append(static_cast<size_t>(level) * 2, ' '); }

  static void Check(bool ok, const std::string& message) {
    if (!ok) throw ToxReadError(message);
  }

  void PrintObject(int level) {
    // Each check throws ToxReadError, and ObjectBinaryToText then writes nothing to Text.
    Check(level <= kMaxTextFormObjectNesting, "Objects nested too deeply");
    ToxObjectHeader header = reader_.ReadObjectHeader();
    // An empty object name is allowed and prints as "object : TFoo", because the empty name is
    // followed by ": ".
    Check(header.object_name.empty() || IsPlainIdentifier(header.object_name),
          "Object name cannot be written as text");
    Check(IsPlainIdentifier(header.class_name), "Class name cannot be written as text");
    Check(!(header.flags & ffInline) || !SameText(header.object_name, "inherited"),
          "Object name cannot be written as text");
    Indent(level);
    if ((header.flags & ffInline) && (header.flags & ffInherited)) {
      out_ += "inline inherited ";
    } else if (header.flags & ffInline) {
      out_ += "inline ";
    } else if (header.flags & ffInherited) {
      out_ += "inherited ";
    } else {
      out_ += "object ";
    }
    out_ += header.object_name + ": " + header.class_name;
    // The child position comes after the class name, which is where ParseObject looks for it.
    if (header.flags & ffChildPos) out_ += " [" + std::to_string(header.child_pos) + "]";
    out_ += '\n';
    // Properties come first and close with their own end marker, then child objects follow until
    // the object's end marker. ParseObject writes the two markers in the same order.
    PrintProperties(level + 1, 0);
    while (!reader_.EndOfList()) PrintObject(level + 1);
    reader_.ReadEnd();
    Indent(level);
    out_ += "end\n";
  }

  // Property lines up to and including the 0 byte that ends them.
  void PrintProperties(int level, int depth) {
    while (!reader_.EndOfList()) {
      std::string name = reader_.ReadPropertyName();
      // Dotted names are allowed here because ScanIdent joins them into one token.
      Check(IsDottedIdentifier(name), "Property name cannot be written as text");
      Indent(level);
      out_ += name + " = ";
      PrintValue(level, depth);
      out_ += '\n';
    }
    reader_.ReadEnd();
  }

  // Level is the indentation of the line the value starts on; its further lines go deeper.
  void PrintValue(int level, int depth) {
    // This is the same limit the parser applies to values, so anything printed here stays within
    // what reads back.
    Check(depth <= ToxBinaryReader::kMaxNesting, "Values nested too deeply");
    ToxValueKind kind = reader_.PeekKind();
    switch (kind) {
      case ToxValueKind::Int8:
      case ToxValueKind::Int16:
      case ToxValueKind::Int32:
      case ToxValueKind::Int64:
        // Int8 through Int64 all widen to int64 and print in decimal.
        out_ += std::to_string(reader_.ReadInteger());
        return;
      case ToxValueKind::QWord: {
        // The kind byte is consumed separately because the eight value bytes are read raw.
        reader_.ReadKind();
        uint8_t bytes[8];
        reader_.ReadRaw(bytes, 8);
        uint64_t value = 0;
        // The bytes are little-endian: bytes[7] is shifted in first and ends as the high byte, so
        // eight FF bytes give 18446744073709551615.
        for (int i = 7; i >= 0; --i) value = value << 8 | bytes[i];
        out_ += std::to_string(value);
        return;
      }
      // A currency prints as its decimal value: value / 10000 rounded once to a double, so that
      // it reads back as a float with the same text.
      case ToxValueKind::Currency:
      case ToxValueKind::Extended:
      case ToxValueKind::Single:
      case ToxValueKind::Date:
        out_ += FormatFloat(reader_.ReadFloat());
        return;
      case ToxValueKind::String:
      case ToxValueKind::LString:
      case ToxValueKind::Utf8String:
        // Narrow strings are decoded leniently. For example, a lone byte 0x80 becomes U+0080,
        // prints as #128, and reads back as a wide string.
        return PrintText(DecodeUtf8Lenient(reader_.ReadString()), level);
      case ToxValueKind::WString:
      case ToxValueKind::UString:
        // Wide strings keep their lone surrogates, which print as #n codes.
        return PrintText(CodePoints(reader_.ReadWideString()), level);
      case ToxValueKind::Ident:
      case ToxValueKind::False:
      case ToxValueKind::True:
      case ToxValueKind::Nil:
      case ToxValueKind::Null:
        return PrintIdent(reader_.ReadIdent());
      case ToxValueKind::Set:
        return PrintSet(reader_.ReadSet());
      case ToxValueKind::Binary:
        return PrintBinary(reader_.ReadBinary(), level);
      case ToxValueKind::List:
        return PrintList(level, depth);
      case ToxValueKind::Collection:
        return PrintCollection(level, depth);
    }
  }

  // The four names that read back as their own kinds get one spelling, so that printing what
  // was read back gives the same text.
  void PrintIdent(const std::string& name) {
    for (const char* reserved : {"False", "True", "nil", "Null"}) {
      if (SameText(name, reserved)) {
        out_ += reserved;
        return;
      }
    }
    // Any other name must be plain identifiers joined by dots, the form ScanIdent reads back as
    // one token.
    Check(IsDottedIdentifier(name), "Identifier cannot be written as text");
    out_ += name;
  }

  void PrintSet(const std::vector<std::string>& members) {
    out_ += '[';
    for (size_t i = 0; i < members.size(); ++i) {
      // Members must be plain identifiers because ParseSet accepts no dotted names; an empty set
      // prints as "[]".
      Check(IsPlainIdentifier(members[i]), "Set member cannot be written as text");
      if (i) out_ += ", ";
      out_ += members[i];
    }
    out_ += ']';
  }

  // Prints the text in pieces of kTextPieceLength characters, each piece after the first on its
  // own line. Any open quote is closed at the end of a piece, so " +" never falls inside quotes.
  // For example, it's, CR, LF, x prints as 'it''s'#13#10'x': the quote opens at i, closes before
  // #13 and reopens before x.
  void PrintText(const std::u32string& text, int level) {
    if (text.empty()) {
      out_ += "''";
      return;
    }
    // Continuation pieces go one level deeper than the line the value started on.
    for (size_t start = 0; start < text.size(); start += kTextPieceLength) {
      if (start) {
        out_ += " +\n";
        Indent(level + 1);
      }
      bool quoted = false;
      for (size_t i = start; i < text.size() && i < start + kTextPieceLength; ++i) {
        char32_t cp = text[i];
        // The quote state flips only when printability changes, so a run of printable characters
        // shares one pair of quotes.
        if (IsPrintable(cp) != quoted) {
          out_ += '\'';
          quoted = !quoted;
        }
        if (!quoted) {
          out_ += '#' + std::to_string(static_cast<uint32_t>(cp));
        } else {
          // A quote inside a quoted run is doubled, as ScanText expects.
          if (cp == '\'') out_ += '\'';
          AppendUtf8(out_, cp);
        }
      }
      if (quoted) out_ += '\'';
    }
  }

  // Up to 32 bytes print on one line, such as {00FF}. With 33 bytes the data goes on two lines of
  // 32 and 1 bytes one level deeper, and the closing brace sits on its own line at level.
  // ScanBinary reads this back because it skips blanks inside braces.
  void PrintBinary(const std::vector<uint8_t>& data, int level) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    bool multiline = data.size() > kBinaryLineBytes;
    out_ += '{';
    for (size_t i = 0; i < data.size(); ++i) {
      if (multiline && i % kBinaryLineBytes == 0) {
        out_ += '\n';
        Indent(level + 1);
      }
      out_ += kHex[data[i] >> 4];
      out_ += kHex[data[i] & 15];
    }
    if (multiline) {
      out_ += '\n';
      Indent(level);
    }
    out_ += '}';
  }

  // An empty list prints as "()". Otherwise each value sits on its own line one level deeper, and
  // ReadEnd consumes the list's end marker.
  void PrintList(int level, int depth) {
    reader_.ReadListBegin();
    out_ += '(';
    if (!reader_.EndOfList()) {
      out_ += '\n';
      while (!reader_.EndOfList()) {
        Indent(level + 1);
        PrintValue(level + 1, depth + 1);
        out_ += '\n';
      }
      Indent(level);
    }
    reader_.ReadEnd();
    out_ += ')';
  }

  // Each item prints "item", its optional order, its properties two levels deeper, and "end". An
  // empty collection prints as "<>".
  void PrintCollection(int level, int depth) {
    reader_.ReadCollectionBegin();
    out_ += '<';
    // INT64_MIN marks that no order came with the item.
    constexpr int64_t kNoOrder = std::numeric_limits<int64_t>::min();
    int64_t order = kNoOrder;
    bool any = false;
    while (reader_.ReadItemBegin(&order)) {
      if (!any) out_ += '\n';
      any = true;
      Indent(level + 1);
      out_ += "item";
      if (order != kNoOrder) out_ += " [" + std::to_string(order) + "]";
      out_ += '\n';
      // Reset so that an order is not printed again for a later item, in case ReadItemBegin leaves
      // the variable unchanged.
      order = kNoOrder;
      PrintProperties(level + 2, depth + 1);
      Indent(level + 1);
      out_ += "end\n";
    }
    reader_.ReadEnd();
    if (any) Indent(level);
    out_ += '>';
  }

  ToxBinaryReader reader_;
  std::string out_;
};

}  // namespace

// The text is built fully in memory and written in one call, so a failure leaves Text without
// partial output, though Binary may already be partly read.
void ObjectBinaryToText(ToxStream& binary, ToxStream& text) {
  std::string result = TextFormPrinter(binary).Print();
  text.WriteBuffer(result.data(), result.size());
}

}  // namespace oxbow
