/*
 * Splits UTF-8 text-form source into tokens on demand and keeps scanned but unused tokens in a
 * lookahead queue. Peek scans until the queue is deep enough. Next removes the front token and
 * remembers its line for LastLine. Scan skips blanks and then picks a scanner by the first
 * character. line_ grows as newlines are passed, so each token carries the line it starts on.
 * Every malformed input ends in Fail, which throws ToxReadError with a "line N: " prefix.
 */
#include "oxbow/classes/ox_text_form_lexer.h"

#include <charconv>
#include <limits>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_text_form_syntax.h"

namespace oxbow {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

ToxTextFormLexer::ToxTextFormLexer(std::string_view text) : text_(text) {
  // Only a mark at the very start is skipped; the same bytes later, outside quotes, fail as
  // unexpected characters.
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;  // UTF-8 byte order mark
}

// Past the end Scan keeps returning End tokens, so any lookahead distance works. The returned
// reference stays valid until Next removes that token, because deque push_back does not move
// existing elements.
const ToxTextTokenValue& ToxTextFormLexer::Peek(size_t ahead) {
  while (ahead_.size() <= ahead) ahead_.push_back(Scan());
  return ahead_[ahead];
}

ToxTextTokenValue ToxTextFormLexer::Next() {
  // Makes sure the queue holds at least one token before the front is taken.
  Peek();
  ToxTextTokenValue token = std::move(ahead_.front());
  ahead_.pop_front();
  last_line_ = token.line;
  return token;
}

void ToxTextFormLexer::Fail(int line, const std::string& message) const {
  throw ToxReadError("line " + std::to_string(line) + ": " + message);
}

void ToxTextFormLexer::SkipBlanks() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    // CR is skipped as a blank and only LF counts a line, so CR LF line ends number the same as
    // LF.
    if (c == '\n') {
      ++line_;
    } else if (c != ' ' && c != '\t' && c != '\r') {
      return;
    }
    ++pos_;
  }
}

ToxTextTokenValue ToxTextFormLexer::Scan() {
  SkipBlanks();
  ToxTextTokenValue token;
  // The line is taken before scanning, so a binary value spanning lines reports the line of its
  // opening brace. At the end of the text the token keeps the default End kind.
  token.line = line_;
  if (pos_ >= text_.size()) return token;
  char c = text_[pos_];
  char next = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
  if (IsIdentStart(c)) {
    ScanIdent(token);
  } else if (IsDigit(c) || (c == '-' && IsDigit(next))) {
    // A minus starts a number only when a digit follows it, so "-5" is one Integer token.
    ScanNumber(token);
  } else if ((c == '-' || c == '+') && ScanSpecialFloat(token)) {
  } else if (c == '$') {
    ScanHex(token);
  } else if (c == '\'' || c == '#') {
    ScanText(token);
  } else if (c == '{') {
    ScanBinary(token);
  } else if (std::string_view("=:[](),<>+").find(c) != std::string_view::npos) {
    // A '+' that did not begin +INF or +NAN ends up here as the symbol joining text runs. A lone
    // '-' is not in the list and fails below.
    token.kind = ToxTextToken::Symbol;
    token.text = std::string(1, c);
    ++pos_;
  } else {
    Fail(line_,
         "unexpected character (code " + std::to_string(static_cast<unsigned char>(c)) + ")");
  }
  return token;
}

// A dot is taken only between two identifiers. "Fill.Color" is one token, while in "Fill." or
// "A.1" the dot is left behind and then fails as an unexpected character.
void ToxTextFormLexer::ScanIdent(ToxTextTokenValue& token) {
  size_t start = pos_;
  while (true) {
    while (pos_ < text_.size() && IsIdentChar(text_[pos_])) ++pos_;
    // A dot joins the next identifier of a path such as Fill.Color.
    if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsIdentStart(text_[pos_ + 1])) {
      ++pos_;
      continue;
    }
    break;
  }
  token.kind = ToxTextToken::Ident;
  token.text = std::string(text_.substr(start, pos_ - start));
}

// Scans an optional minus, digits, an optional fraction and an optional exponent, then parses the
// span with from_chars. A fraction or exponent makes it a Float; otherwise it is tried as int64
// and then as uint64.
void ToxTextFormLexer::ScanNumber(ToxTextTokenValue& token) {
  size_t start = pos_;
  auto digits = [this] {
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
  };
  if (text_[pos_] == '-') ++pos_;
  digits();
  bool is_float = false;
  if (pos_ < text_.size() && text_[pos_] == '.') {
    is_float = true;
    ++pos_;
    digits();
  }
  // For example, "2E" gives Integer 2 followed by Ident "E", while "2e5" is the Float 200000.
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    size_t mark = pos_++;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (pos_ < text_.size() && IsDigit(text_[pos_])) {
      is_float = true;
      digits();
    } else {
      pos_ = mark;  // not an exponent: leave the letter to the next token
    }
  }
  const char* first = text_.data() + start;
  const char* last = text_.data() + pos_;
  if (is_float) {
    token.kind = ToxTextToken::Float;
    auto [end, error] = std::from_chars(first, last, token.number);
    // An exponent too large for a double, such as 1e400, lands here.
    if (error != std::errc() || end != last) Fail(line_, "number out of range");
    return;
  }
  token.kind = ToxTextToken::Integer;
  auto [end, error] = std::from_chars(first, last, token.integer);
  if (error == std::errc() && end == last) return;
  // Whole numbers above the int64 range are kept as unsigned 64-bit values.
  if (*first != '-') {
    auto [qend, qerror] = std::from_chars(first, last, token.qword);
    if (qerror == std::errc() && qend == last) {
      token.kind = ToxTextToken::QWord;
      return;
    }
  }
  Fail(line_, "integer out of range");
}

// Recognises +INF, -INF, +NAN and -NAN. It returns false without consuming anything, so the caller
// can treat the sign another way.
bool ToxTextFormLexer::ScanSpecialFloat(ToxTextTokenValue& token) {
  std::string_view rest = text_.substr(pos_ + 1, 3);
  bool inf = rest.size() == 3 && SameText(rest, "INF");
  bool nan = rest.size() == 3 && SameText(rest, "NAN");
  if (!inf && !nan) return false;
  // A following identifier character, as in "+INFO", means this is not the special value.
  if (pos_ + 4 < text_.size() && IsIdentChar(text_[pos_ + 4])) return false;
  double magnitude =
      inf ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
  token.kind = ToxTextToken::Float;
  // The sign is applied only to infinity, so -NAN yields the same quiet NaN as +NAN.
  token.number = text_[pos_] == '-' && inf ? -magnitude : magnitude;
  pos_ += 4;
  return true;
}

// Reads up to 16 hexadecimal digits after '$'; a 17th digit fails even when the leading digits are
// zeros. Values up to $7FFFFFFFFFFFFFFF are Integer tokens, and larger ones such as
// $FFFFFFFFFFFFFFFF are QWord. There is no negative hexadecimal form.
void ToxTextFormLexer::ScanHex(ToxTextTokenValue& token) {
  ++pos_;
  uint64_t value = 0;
  int count = 0;
  for (; pos_ < text_.size() && HexValue(text_[pos_]) >= 0; ++pos_, ++count) {
    if (count == 16) Fail(line_, "hexadecimal number out of range");
    value = value << 4 | static_cast<uint64_t>(HexValue(text_[pos_]));
  }
  if (count == 0) Fail(line_, "hexadecimal digits expected after $");
  if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    token.kind = ToxTextToken::QWord;
    token.qword = value;
  } else {
    token.kind = ToxTextToken::Integer;
    token.integer = static_cast<int64_t>(value);
  }
}

// Joins quoted pieces and #n codes that touch one another, as in 'a'#13#10'b', into one UTF-16
// text. Any other character, a blank included, ends the token. Quoted bytes are decoded leniently,
// so invalid UTF-8 survives as code points of the same value.
void ToxTextFormLexer::ScanText(ToxTextTokenValue& token) {
  token.kind = ToxTextToken::Text;
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c == '\'') {
      std::string piece;
      ++pos_;
      while (true) {
        // A quoted piece may not cross a line end.
        if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
          Fail(line_, "unterminated text");
        if (text_[pos_] == '\'') {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            piece.push_back('\'');
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        piece.push_back(text_[pos_++]);
      }
      for (char32_t cp : DecodeUtf8Lenient(piece)) AppendUtf16(token.wide, cp);
    } else if (c == '#') {
      ++pos_;
      if (pos_ >= text_.size() || !IsDigit(text_[pos_])) Fail(line_, "character code expected");
      char32_t code = 0;
      for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_) {
        code = code * 10 + static_cast<char32_t>(text_[pos_] - '0');
        // Checked at every digit, so the running value never exceeds 0x10FFFF * 10 + 9 and cannot
        // overflow. Leading zeros such as #0065 are accepted.
        if (code > 0x10FFFF) Fail(line_, "character code out of range");
      }
      AppendUtf16(token.wide, code);  // a lone surrogate code stays one code unit
    } else {
      return;
    }
  }
}

// Collects pairs of hexadecimal digits into bytes. Blanks and line breaks may appear anywhere
// inside the braces, even between the two digits of one byte, and {} gives an empty value.
void ToxTextFormLexer::ScanBinary(ToxTextTokenValue& token) {
  // Remembered so that a missing closing brace is reported at the line where the value began.
  int start_line = line_;
  token.kind = ToxTextToken::Binary;
  ++pos_;
  int high = -1;
  while (true) {
    if (pos_ >= text_.size()) Fail(start_line, "binary data without closing }");
    char c = text_[pos_++];
    if (c == '}') break;
    // Newlines here never pass through SkipBlanks, so they are counted here to keep the line
    // numbers of later tokens right.
    if (c == '\n') ++line_;
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    int digit = HexValue(c);
    if (digit < 0) Fail(line_, "hexadecimal digit expected in binary data");
    if (high < 0) {
      high = digit;
    } else {
      token.bytes.push_back(static_cast<uint8_t>(high << 4 | digit));
      high = -1;
    }
  }
  if (high >= 0) Fail(line_, "odd number of hexadecimal digits in binary data");
}

}  // namespace oxbow
