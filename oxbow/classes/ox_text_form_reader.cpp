// Text form -> binary stream.
#include <algorithm>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/classes/ox_text_form_lexer.h"
#include "oxbow/classes/ox_text_form_syntax.h"

namespace oxbow {
namespace {

// Recursive-descent parser over the lexer that writes each element to the binary writer as soon as
// it is read. The depth arguments apply the same limits the printer checks.
class TextFormParser {
 public:
  TextFormParser(std::string_view text, ToxBinaryWriter& out) : lexer_(text), out_(out) {}

  // Exactly one root object is allowed; any token other than End after it fails at that token's
  // line.
  void ParseStream() {
    out_.WriteSignature();
    ParseObject(0);
    if (lexer_.Peek().kind != ToxTextToken::End)
      lexer_.Fail(lexer_.Peek().line, "text after the end of the root object");
  }

  // Used by ObjectTextToBinary to put a line number on errors raised by the writer.
  int LastLine() const { return lexer_.LastLine(); }

 private:
  int Line() { return lexer_.Peek().line; }

  bool PeekKeyword(std::string_view word, size_t ahead = 0) {
    const ToxTextTokenValue& token = lexer_.Peek(ahead);
    return token.kind == ToxTextToken::Ident && SameText(token.text, word);
  }

  // An identifier followed by "=" starts a property line, whatever its name.
  bool PeekProperty() {
    // This makes "end = 1" or "object = 2" a property rather than a keyword, and it needs two
    // tokens of lookahead.
    return lexer_.Peek().kind == ToxTextToken::Ident && lexer_.Peek(1).IsSymbol('=');
  }

  bool PeekObjectKeyword() {
    return PeekKeyword("object") || PeekKeyword("inherited") || PeekKeyword("inline");
  }

  void Expect(char symbol) {
    ToxTextTokenValue token = lexer_.Next();
    if (!token.IsSymbol(symbol)) lexer_.Fail(token.line, std::string("'") + symbol + "' expected");
  }

  // Dotted names pass only when dotted is true, which is the case for property names. Every name
  // is limited to 255 bytes.
  std::string ExpectName(bool dotted, const char* what) {
    ToxTextTokenValue token = lexer_.Next();
    if (token.kind != ToxTextToken::Ident || (!dotted && !IsPlainIdentifier(token.text)))
      lexer_.Fail(token.line, std::string(what) + " expected");
    if (token.text.size() > 255) lexer_.Fail(token.line, std::string(what) + " too long");
    return token.text;
  }

  // Only an Integer token is taken, so a value above the int64 range fails here, even in
  // hexadecimal. Negative values pass.
  int64_t ExpectBracketedInteger(const char* what) {
    Expect('[');
    ToxTextTokenValue token = lexer_.Next();
    if (token.kind != ToxTextToken::Integer)
      lexer_.Fail(token.line, std::string(what) + " expected");
    Expect(']');
    return token.integer;
  }

  void ParseObject(int depth) {
    // Taken before any token is consumed, so errors point at the object's first line.
    int line = Line();
    if (depth > kMaxTextFormObjectNesting) lexer_.Fail(line, "objects nested too deeply");
    ToxObjectHeader header;
    if (!PeekObjectKeyword()) lexer_.Fail(line, "'object' expected");
    // Up to two keywords: "inline inherited Name: Class" keeps both flags.
    for (int keywords = 0; keywords < 2 && PeekObjectKeyword(); ++keywords) {
      // The second keyword counts only when an identifier follows it. "inline inherited Form1:
      // TFoo" sets both flags, while in "inline inherited: TFoo" the word inherited becomes the
      // object name.
      if (keywords == 1 && lexer_.Peek(1).kind != ToxTextToken::Ident) break;
      std::string word = lexer_.Next().text;
      if (SameText(word, "inherited")) header.flags |= ffInherited;
      if (SameText(word, "inline")) header.flags |= ffInline;
    }
    // A colon right after the keywords means an empty name, as printed for "object : TFoo".
    if (!lexer_.Peek().IsSymbol(':')) header.object_name = ExpectName(false, "object name");
    Expect(':');
    header.class_name = ExpectName(false, "class name");
    // The class name has a tighter limit than the 255 bytes ExpectName allows: 0xF0 bytes or more
    // fail.
    if (header.class_name.size() >= 0xF0) lexer_.Fail(line, "class name too long");
    if (lexer_.Peek().IsSymbol('[')) {
      header.flags |= ffChildPos;
      header.child_pos = ExpectBracketedInteger("child position");
    }
    // The header is written at once, so the binary grows in text order.
    out_.WriteObjectHeader(header);

    while (PeekProperty()) ParseProperty(0);
    // Ends the property list; the second WriteEnd, after "end", ends the child list.
    out_.WriteEnd();
    while (!PeekKeyword("end")) {
      // All properties must come before the first child object.
      if (PeekProperty()) lexer_.Fail(Line(), "property after a child object");
      if (!PeekObjectKeyword()) lexer_.Fail(Line(), "property, object or 'end' expected");
      ParseObject(depth + 1);
    }
    // Consumes the "end" that PeekKeyword found.
    lexer_.Next();
    out_.WriteEnd();
  }

  void ParseProperty(int depth) {
    out_.WritePropertyName(ExpectName(true, "property name"));
    Expect('=');
    ParseValue(depth);
  }

  void ParseValue(int depth) {
    // The token is consumed before the depth check so the error can name its line.
    ToxTextTokenValue token = lexer_.Next();
    if (depth > ToxBinaryReader::kMaxNesting) lexer_.Fail(token.line, "values nested too deeply");
    switch (token.kind) {
      case ToxTextToken::Integer:
        return out_.WriteInteger(token.integer);
      case ToxTextToken::QWord:
        return out_.WriteQWord(token.qword);
      case ToxTextToken::Float:
        return out_.WriteFloat(token.number);
      case ToxTextToken::Text:
        return WriteText(token);
      case ToxTextToken::Binary:
        return out_.WriteBinary(token.bytes.data(), token.bytes.size());
      case ToxTextToken::Ident:
        return WriteIdent(token);
      case ToxTextToken::Symbol:
        if (token.IsSymbol('[')) return ParseSet();
        if (token.IsSymbol('(')) return ParseList(depth);
        if (token.IsSymbol('<')) return ParseCollection(depth);
        break;
      // The end of the text where a value belongs, and any symbol other than [, ( and <, fall
      // through to the failure below.
      case ToxTextToken::End:
        break;
    }
    lexer_.Fail(token.line, "value expected");
  }

  // Joins text runs separated by "+", which the lexer leaves as symbols. For example, 'ab' + #233
  // becomes the units a, b and U+00E9. When every unit is below 0x80 a narrow string is stored;
  // any other unit, a lone surrogate included, makes it a wide string.
  void WriteText(ToxTextTokenValue& token) {
    WideString text = std::move(token.wide);
    while (lexer_.Peek().IsSymbol('+')) {
      lexer_.Next();
      ToxTextTokenValue piece = lexer_.Next();
      // A '+' followed by anything other than text fails, even at the end of input.
      if (piece.kind != ToxTextToken::Text) lexer_.Fail(piece.line, "text expected after '+'");
      text += piece.wide;
    }
    if (std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; })) {
      // Every unit is below 0x80 here, so narrowing it to char keeps its value.
      out_.WriteString(std::string(text.begin(), text.end()));
    } else {
      out_.WriteWideString(text);
    }
  }

  void WriteIdent(const ToxTextTokenValue& token) {
    // The four reserved names become their own kinds, which PrintIdent prints back in one
    // spelling.
    if (SameText(token.text, "True")) return out_.WriteBoolean(true);
    if (SameText(token.text, "False")) return out_.WriteBoolean(false);
    if (SameText(token.text, "nil")) return out_.WriteNil();
    if (SameText(token.text, "Null")) return out_.WriteNull();
    if (token.text.size() > 255) lexer_.Fail(token.line, "identifier too long");
    out_.WriteIdent(token.text);
  }

  // Called after '[' was consumed. "[]" is an empty set, and a trailing comma, as in "[a,]", fails
  // because a member name is expected.
  void ParseSet() {
    std::vector<std::string> members;
    if (!lexer_.Peek().IsSymbol(']')) {
      members.push_back(ExpectName(false, "set member"));
      while (lexer_.Peek().IsSymbol(',')) {
        lexer_.Next();
        members.push_back(ExpectName(false, "set member"));
      }
    }
    Expect(']');
    out_.WriteSet(members);
  }

  // Called after '('. Values are read until ')', so a missing ')' at the end of the text fails as
  // "value expected".
  void ParseList(int depth) {
    out_.WriteListBegin();
    while (!lexer_.Peek().IsSymbol(')')) ParseValue(depth + 1);
    lexer_.Next();
    out_.WriteEnd();
  }

  // Items read "item" or "item [order]", then property lines, then "end".
  void ParseCollection(int depth) {
    out_.WriteCollectionBegin();
    while (!lexer_.Peek().IsSymbol('>')) {
      if (!PeekKeyword("item")) lexer_.Fail(Line(), "'item' or '>' expected");
      lexer_.Next();
      if (lexer_.Peek().IsSymbol('[')) {
        int line = Line();
        // The order must fit in int32, so [2147483648] fails. It is written before the item's
        // begin marker.
        int64_t order = ExpectBracketedInteger("item order");
        if (order < INT32_MIN || order > INT32_MAX) lexer_.Fail(line, "item order out of range");
        out_.WriteItemOrder(order);
      }
      out_.WriteItemBegin();
      while (PeekProperty()) ParseProperty(depth + 1);
      if (!PeekKeyword("end")) lexer_.Fail(Line(), "property or 'end' expected");
      lexer_.Next();
      // Ends the item's property list; the WriteEnd after the loop ends the collection.
      out_.WriteEnd();
    }
    lexer_.Next();
    out_.WriteEnd();
  }

  ToxTextFormLexer lexer_;
  ToxBinaryWriter& out_;
};

}  // namespace

void ObjectTextToBinary(ToxStream& text, ToxStream& binary) {
  // A negative Remaining is treated as zero, so the buffer size never wraps.
  std::string source(static_cast<size_t>(std::max<int64_t>(0, text.Remaining())), '\0');
  text.ReadBuffer(source.data(), source.size());
  // Built apart so that a failure leaves Binary untouched.
  ToxMemoryStream result;
  ToxBinaryWriter writer(result);
  TextFormParser parser(source, writer);
  try {
    parser.ParseStream();
  } catch (const ToxReadError&) {
    throw;
  } catch (const ToxStreamError& error) {
    // Other stream errors, such as those raised by the writer, get the line of the token consumed
    // last.
    throw ToxReadError("line " + std::to_string(parser.LastLine()) + ": " + error.what());
  }
  binary.WriteBuffer(result.Bytes().data(), result.Bytes().size());
}

}  // namespace oxbow
