/*
 * Checks GetToken with a table of cases: each row gives the input text, the separator characters,
 * the stop characters, the token expected back and the text expected to remain. GetToken edits its
 * string argument in place, so each case copies the input into a fresh std::string and checks both
 * the returned token and what is left. The rows cover trimming of spaces and control characters,
 * an empty input, a leading separator, several separator characters and a stop character that ends
 * the token without being removed.
 */
#include <gtest/gtest.h>

#include <string>

#include "oxbow/objects/ox_trigger_text.h"

namespace oxbow {
namespace {

TEST(GetToken, CutsTheFirstTokenAndTrims) {
  const struct {
    const char* text;
    const char* separators;
    const char* stop_chars;
    const char* token;
    const char* rest;
  } cases[] = {
      {"IsFocused=true;IsMouseOver=true", ";", "", "IsFocused=true", "IsMouseOver=true"},
      {"IsFocused = true ", "=", "", "IsFocused", "true"},
      {"  a ; b ;", ";", "", "a", "b ;"},
      {"last", ";", "", "last", ""},
      {"", ";", "", "", ""},
      {";x", ";", "", "", "x"},
      {"Fill.Color", ".", "", "Fill", "Color"},
      {"ab]cd.e", ".", "]", "ab", "]cd.e"},  // a stop character stays in the text
      {"a,b;c", ",;", "", "a", "b;c"},
      {"\t\x01x\x1f", ";", "", "x", ""},
  };
  // Each row gets its own copy of the text; the input text is streamed into both failure messages
  // so a failing row can be told apart from the others.
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(GetToken(text, c.separators, c.stop_chars), c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

}  // namespace
}  // namespace oxbow
