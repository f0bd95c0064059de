/*
 * Tests the two converters between the indented text form of an object tree and its binary stream,
 * ObjectTextToBinary and ObjectBinaryToText, each run over memory streams. Values are checked for
 * the kind byte the reader picks, for the canonical text the printer writes and for the looser
 * spellings it accepts. The tests also cover headers and indentation, splitting of long values,
 * error messages that carry a line number and write no output, nesting limits in both directions,
 * unprintable names and truncated binaries.
 */
#include <gtest/gtest.h>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "stream_samples.h"

namespace oxbow {
namespace {

using testing::EveryKindStream;
using testing::EveryKindText;

// Exceptions from the conversion propagate, so tests can use it inside EXPECT_THROW.
std::vector<uint8_t> ToBinary(const std::string& text) {
  ToxReadOnlyMemoryStream in(text.data(), text.size());
  ToxMemoryStream out;
  ObjectTextToBinary(in, out);
  return out.Bytes();
}

std::string ToText(const std::vector<uint8_t>& binary) {
  ToxReadOnlyMemoryStream in(binary.data(), binary.size());
  ToxMemoryStream out;
  ObjectBinaryToText(in, out);
  return std::string(out.Bytes().begin(), out.Bytes().end());
}

// Builds the value at the two-space indent the printer itself uses, so the printed output can be
// compared with this text directly.
std::string Document(const std::string& value) {
  return "object : T\n  p = " + value + "\nend\n";
}

// The kind byte of the value of the first property in Document(...).
constexpr size_t kFirstValueOffset = 9;

// The second comparison parses the printed text and prints it again. Printing is stable only if
// every kind survives text to binary to text.
TEST(TextForm, EveryKindPrintsAndReadsBack) {
  std::string text = ToText(EveryKindStream());
  EXPECT_EQ(text, EveryKindText());
  EXPECT_EQ(ToText(ToBinary(text)), text);
}

// Each value is in the form the printer writes back unchanged, paired with the kind the reader
// must store. Integers take the smallest kind that holds them: 127 is Int8 and 128 is Int16.
// 2147483648 is one past the 32-bit signed range and is Int64. 18446744073709551615 exceeds Int64
// and becomes QWord. Every floating value, including infinities and NaN, is Extended and keeps a
// fractional part or exponent.
TEST(TextForm, CanonicalValuesRoundTrip) {
  struct Case {
    std::string value;
    ToxValueKind kind;
  };
  const Case cases[] = {
      {"0", ToxValueKind::Int8},
      {"127", ToxValueKind::Int8},
      {"128", ToxValueKind::Int16},
      {"-129", ToxValueKind::Int16},
      {"2147483648", ToxValueKind::Int64},
      {"-9223372036854775808", ToxValueKind::Int64},
      {"18446744073709551615", ToxValueKind::QWord},
      {"73.0", ToxValueKind::Extended},
      {"-0.0", ToxValueKind::Extended},
      {"0.20000000298023224", ToxValueKind::Extended},
      {"1e+100", ToxValueKind::Extended},
      {"-1.5e-05", ToxValueKind::Extended},
      {"+INF", ToxValueKind::Extended},
      {"-INF", ToxValueKind::Extended},
      {"+NAN", ToxValueKind::Extended},
      {"''", ToxValueKind::String},
      {"'it''s'", ToxValueKind::String},
      {"'a'#13#10'b'", ToxValueKind::String},
      {"#0#127", ToxValueKind::String},
      {"'\xC3\x96"
       "ffnen'",
       ToxValueKind::WString},
      {"'a'#55296'b'", ToxValueKind::WString},  // a lone surrogate survives
      {"'\xF0\x9F\x98\x80'", ToxValueKind::WString},
      {"#128", ToxValueKind::WString},
      {"True", ToxValueKind::True},
      {"False", ToxValueKind::False},
      {"nil", ToxValueKind::Nil},
      {"Null", ToxValueKind::Null},
      {"vaClient", ToxValueKind::Ident},
      {"Form1.Button1Click", ToxValueKind::Ident},
      {"[]", ToxValueKind::Set},
      {"[fsBold, fsItalic]", ToxValueKind::Set},
      {"()", ToxValueKind::List},
      {"(\n    1\n    (\n      'x'\n    )\n  )", ToxValueKind::List},
      {"{}", ToxValueKind::Binary},
      {"{00FF7A}", ToxValueKind::Binary},
      {"<>", ToxValueKind::Collection},
      {"<\n    item [-5]\n      a = <\n        item\n        end\n      >\n    end\n  >",
       ToxValueKind::Collection},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> binary = ToBinary(Document(c.value));
    // Checked before indexing, so a short output fails the case instead of reading past the
    // vector.
    ASSERT_GT(binary.size(), kFirstValueOffset) << c.value;
    EXPECT_EQ(binary[kFirstValueOffset], static_cast<uint8_t>(c.kind)) << c.value;
    EXPECT_EQ(ToText(binary), Document(c.value));
  }
}

// Inputs in looser spellings must print canonically. Hex integers print as decimal, and strings
// joined by + fold into one literal. Character codes that fit plainly are quoted, and keywords are
// case-insensitive. Lists and collections are re-laid out one item per line, and binary hex is
// uppercased and run together.
TEST(TextForm, ValuesNormalise) {
  struct Case {
    std::string input;
    std::string printed;
  };
  const Case cases[] = {
      {"$1F", "31"},
      {"$FFFFFFFFFFFFFFFF", "18446744073709551615"},
      {"1.50", "1.5"},
      {"-1.5e-3", "-0.0015"},
      {"1E3", "1000.0"},
      {"'a' + 'b'", "'ab'"},
      {"'a' +\n      'b'+#33", "'ab!'"},
      {"#65#66", "'AB'"},
      {"#196", "'\xC3\x84'"},
      {"TRUE", "True"},
      {"NIL", "nil"},
      {"-inf", "-INF"},
      {"( 1 2\n\t3 )", "(\n    1\n    2\n    3\n  )"},
      {"{ 0a 0B\n 0c }", "{0A0B0C}"},
      {"<item end>", "<\n    item\n    end\n  >"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToText(ToBinary(Document(c.input))), Document(c.printed));
}

// The input mixes a byte-order mark, CRLF, tabs and arbitrary indentation, and the printer
// normalises them. Each level is indented two spaces, lines end in a bare LF, and the inline and
// inherited flags and the bracketed position are kept.
TEST(TextForm, ObjectHeadersAndLayout) {
  const std::string input =
      "\xEF\xBB\xBFinherited Form1: TForm1 [2]\r\n"
      "\tCaption = 'x'\r\n"
      "\t\tinline Child: TFrame\r\n"
      "end\r\n"
      "   inline inherited Other: TFrame [-1]\r\n"
      "      object inherited: TShape\n"
      "      end\n"
      "    end\n"
      "end";
  const std::string printed =
      "inherited Form1: TForm1 [2]\n"
      "  Caption = 'x'\n"
      "  inline Child: TFrame\n"
      "  end\n"
      "  inline inherited Other: TFrame [-1]\n"
      "    object inherited: TShape\n"
      "    end\n"
      "  end\n"
      "end\n";
  std::vector<uint8_t> binary = ToBinary(input);
  EXPECT_EQ(binary[4], 0xF3);  // inherited, child position
  EXPECT_EQ(ToText(binary), printed);
}

// Printed strings break into chunks of 64 characters joined by " +", with continuation lines
// indented four spaces, so 130 characters print as 64, 64 and 2.
TEST(TextForm, LongTextsAndBinariesBreakIntoLines) {
  std::string a64(64, 'a');
  EXPECT_EQ(ToText(ToBinary(Document("'" + a64 + a64 + "bb'"))),
            Document("'" + a64 + "' +\n    '" + a64 + "' +\n    'bb'"));
  // #n codes count as one character each.
  std::string a63(63, 'a');
  // 63 letters plus two #10 codes make 65 characters, so the first #10 ends the first chunk and
  // the second starts the next line.
  EXPECT_EQ(ToText(ToBinary(Document("'" + a63 + "'#10#10"))),
            Document("'" + a63 + "'#10 +\n    #10"));
  // Binaries print 64 hex digits per line inside braces on their own lines. Here 132 digits split
  // as 64, 64 and 4.
  std::string hex32(64, 'E');
  EXPECT_EQ(ToText(ToBinary(Document("{" + hex32 + hex32 + "0102}"))),
            Document("{\n    " + hex32 + "\n    " + hex32 + "\n    0102\n  }"));
}

// Each malformed text must raise ToxReadError with a message starting "line N:". rfind(prefix, 0)
// == 0 is a prefix test. The line is where the fault is found: for an unclosed binary or a missing
// final end, that is the line after the value.
TEST(TextForm, ErrorsReportTheLine) {
  struct Case {
    std::string text;
    std::string line;
  };
  const Case cases[] = {
      {"", "line 1:"},
      {"object : T\n  p = 'abc\nend\n", "line 2:"},
      {"object : T\n  p = 1\n  q 2\nend\n", "line 3:"},
      {"object : T\n  p = {0G}\nend\n", "line 2:"},
      {"object : T\n  p = {01\nend\n", "line 3:"},
      {"object : T\n  p = {012}\nend\n", "line 2:"},
      {"object : T\n  p = 99999999999999999999999\nend\n", "line 2:"},
      {"object : T\n  p = -9223372036854775809\nend\n", "line 2:"},
      {"object : T\n  p = 1e999\nend\n", "line 2:"},
      {"object : T\n  object : U\n  end\n  p = 1\nend\n", "line 4:"},
      {"object : T\nend\nextra", "line 3:"},
      {"object : T\n  p = [a, ]\nend\n", "line 2:"},
      {"object : T\n  p = 'a' +\nend\n", "line 3:"},
      {"object : T\n  p = #1114112\nend\n", "line 2:"},
      {"object : T\n  p = <\n    item\n      a = 1\n  >\nend\n", "line 5:"},
      {"object : T\n  p = <item [99999999999] end>\nend\n", "line 2:"},
      {"object : T\n  p = 1\n", "line 3:"},
      {"object : T\n  p = ;\nend\n", "line 2:"},
      {"object T\nend\n", "line 2:"},
      {"object : T\n  p = $\nend\n", "line 2:"},
  };
  for (const Case& c : cases) {
    ToxReadOnlyMemoryStream in(c.text.data(), c.text.size());
    ToxMemoryStream out;
    try {
      ObjectTextToBinary(in, out);
      ADD_FAILURE() << "no error for: " << c.text;
    } catch (const ToxReadError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.line, 0), 0u) << error.what() << "\n" << c.text;
    }
    // A failure must leave the output stream empty even when part of the input was already valid.
    EXPECT_EQ(out.Size(), 0) << "a failed conversion wrote output";
  }
}

// 200 nested objects convert, while 1100 nested objects and 300 nested lists are refused with
// ToxReadError rather than recursing further.
TEST(TextForm, DeepNestingIsRefused) {
  auto nested_objects = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "object : T\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  };
  EXPECT_NO_THROW(ToBinary(nested_objects(200)));
  EXPECT_THROW(ToBinary(nested_objects(1100)), ToxReadError);
  EXPECT_THROW(ToBinary(Document(std::string(300, '(') + std::string(300, ')'))), ToxReadError);

  // The same limits hold when printing.
  std::vector<uint8_t> deep = {'T', 'P', 'F', '0'};
  for (int i = 0; i < 1100; ++i) deep.insert(deep.end(), {1, 'T', 0, 0});
  deep.insert(deep.end(), 1100 * 2, 0);  // wrong ends do not matter: the depth fails first
  EXPECT_THROW(ToText(deep), ToxReadError);
  std::vector<uint8_t> lists = {'T', 'P', 'F', '0', 1, 'T', 0, 1, 'p'};
  lists.insert(lists.end(), 300, 1);
  lists.insert(lists.end(), 302, 0);
  EXPECT_THROW(ToText(lists), ToxReadError);
}

// Names that the printer could not write as identifiers are refused with ToxReadError instead of
// producing text that would not read back.
TEST(TextForm, UnprintableBinaryIsRefused) {
  std::vector<uint8_t> names[] = {
      {'T', 'P', 'F', '0', 1, 'T', 0, 3, 'a', ' ', 'b', 8, 0, 0},    // property "a b"
      {'T', 'P', 'F', '0', 1, '1', 0, 0, 0},                         // class "1"
      {'T', 'P', 'F', '0', 1, 'T', 0, 1, 'p', 7, 1, '-', 0, 0},      // identifier "-"
      {'T', 'P', 'F', '0', 1, 'T', 0, 1, 'p', 11, 1, '.', 0, 0, 0},  // set member "."
  };
  for (const auto& bytes : names) EXPECT_THROW(ToText(bytes), ToxReadError);
}

// Every proper prefix of the sample binary, down to the empty one, must raise ToxReadError. The
// full stream is excluded because cut stops before bytes.size().
TEST(TextForm, EveryCutOfABinaryIsAReadError) {
  std::vector<uint8_t> bytes = EveryKindStream();
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(cut));
    EXPECT_THROW(ToText(part), ToxReadError) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace oxbow
