// Tokens of the component text form.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

enum class ToxTextToken { End, Ident, Integer, QWord, Float, Text, Binary, Symbol };

struct ToxTextTokenValue {
  ToxTextToken kind = ToxTextToken::End;
  int line = 1;
  std::string text;            // Ident: the name; Symbol: the character
  int64_t integer = 0;         // Integer
  uint64_t qword = 0;          // QWord: a whole number above the int64 range
  double number = 0;           // Float
  WideString wide;             // Text: UTF-16 code units, lone surrogates kept
  std::vector<uint8_t> bytes;  // Binary

  bool IsSymbol(char c) const { return kind == ToxTextToken::Symbol && text[0] == c; }
};

// Splits the text into tokens on demand; raises ToxReadError("line N: ...") on malformed input.
// A text token is a run of quoted pieces and #n codes without blanks between them; the "+" that
// joins such runs is left to the parser.
class ToxTextFormLexer {
 public:
  explicit ToxTextFormLexer(std::string_view text);

  const ToxTextTokenValue& Peek(size_t ahead = 0);
  ToxTextTokenValue Next();
  [[noreturn]] void Fail(int line, const std::string& message) const;
  int LastLine() const { return last_line_; }  // of the token Next returned last

 private:
  ToxTextTokenValue Scan();
  void SkipBlanks();
  void ScanIdent(ToxTextTokenValue& token);
  void ScanNumber(ToxTextTokenValue& token);
  void ScanHex(ToxTextTokenValue& token);
  void ScanText(ToxTextTokenValue& token);
  void ScanBinary(ToxTextTokenValue& token);
  bool ScanSpecialFloat(ToxTextTokenValue& token);

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
  int last_line_ = 1;
  std::deque<ToxTextTokenValue> ahead_;
};

}  // namespace oxbow
