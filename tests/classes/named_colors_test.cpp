/*
 * Checks the table of named colours against the rules the colour reader depends on. It holds 147
 * entries, each name one capital letter followed by lower case and in strictly rising CompareText
 * order. Each value is '#FF' plus six upper-case hex digits, so every named colour is opaque. Each
 * name read by StringToColor and written back by ColorToString must give its table value, and a
 * sample of entries is checked by exact name and value.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "oxbow/classes/ox_color_text.h"
#include "oxbow/classes/ox_named_colors.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {
namespace {

TEST(NamedColors, AlphabeticalCapitalisedOpaqueUpperCaseHex) {
  ASSERT_EQ(NamedColors.size(), 147u);
  for (size_t i = 0; i < NamedColors.size(); ++i) {
    const ToxColorIdent& entry = NamedColors[i];
    SCOPED_TRACE(std::string(entry.Name));
    ASSERT_FALSE(entry.Name.empty());
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(entry.Name[0])));
    for (char c : entry.Name.substr(1)) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)));
    if (i > 0) {
      // Strictly less than the previous name, so the order holds and no name appears twice.
      EXPECT_LT(CompareText(NamedColors[i - 1].Name, entry.Name), 0);
    }

    ASSERT_EQ(entry.Value.size(), 9u);
    EXPECT_TRUE(entry.Value.starts_with("#FF"));
    for (char c : entry.Value.substr(1))
      EXPECT_NE(std::string("0123456789ABCDEF").find(c), std::string::npos);
    // The reader must find every table name and turn it back into exactly the stored text.
    EXPECT_EQ(ColorToString(StringToColor(entry.Name)), entry.Value);
  }
}

TEST(NamedColors, KnownEntries) {
  const struct {
    std::string_view name, value;
  } known[] = {
      {"Aliceblue", "#FFF0F8FF"},     {"Antiquewhite", "#FFFAEBD7"},
      {"Black", "#FF000000"},         {"Gray", "#FF808080"},
      {"Grey", "#FF808080"},          {"Green", "#FF008000"},
      {"Lime", "#FF00FF00"},          {"Lightgoldenrodyellow", "#FFFAFAD2"},
      {"Darkslategrey", "#FF2F4F4F"}, {"Rebeccapurple", ""},  // a later keyword, not in the set
      {"Rosybrown", "#FFBC8F8F"},     {"White", "#FFFFFFFF"},
      {"Yellowgreen", "#FF9ACD32"},
  };
  // A name absent from the table leaves found empty, which is what the empty expected value for
  // Rebeccapurple checks.
  for (const auto& k : known) {
    std::string_view found;
    for (const ToxColorIdent& entry : NamedColors) {
      if (entry.Name == k.name) found = entry.Value;
    }
    EXPECT_EQ(found, k.value) << k.name;
  }
  // The first and last entries pin both ends of the alphabetical order.
  EXPECT_EQ(NamedColors.front().Name, "Aliceblue");
  EXPECT_EQ(NamedColors.back().Name, "Yellowgreen");
}

}  // namespace
}  // namespace oxbow
