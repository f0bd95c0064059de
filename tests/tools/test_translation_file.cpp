// The translation file the build makes from the tables in resources/translations: it loads, its
// German table translates the window's texts and gives them back, and oxlang refuses a table
// with a broken line instead of shipping it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "oxbow/scene/ox_lang.h"
#include "oxbow/scene/ox_translation.h"

namespace oxbow {
namespace {

TEST(TranslationFile, GermanTableTranslatesEveryTextToCollectAndRestoresIt) {
  ToxLang lang(nullptr);
  lang.LoadFromFile(OX_TRANSLATION_FILE);
  const ToxWideStringList* german = lang.LangTable("de");
  ASSERT_NE(german, nullptr) << OX_TRANSLATION_FILE;
  ASSERT_GT(lang.Original().Count(), 30);
  ApplyLanguage(german);
  for (int i = 0; i < lang.Original().Count(); ++i) {
    const WideString source = lang.Original().Get(i);
    EXPECT_NE(Translate(source), source) << Utf16ToUtf8(source) << " has no German text";
  }
  EXPECT_EQ(Translate(u"&Load..."), u"Ö&ffnen...");
  EXPECT_EQ(Translate(u"Drop Images Here"), u"Bilder hierher ziehen");
  ResetLanguage();
  EXPECT_EQ(Translate(u"Drop Images Here"), u"Drop Images Here");
}

TEST(TranslationFile, OxlangRefusesABrokenTableAndKeepsTheOldFile) {
  const auto dir = std::filesystem::temp_directory_path() / "oxlang_test";
  std::filesystem::create_directories(dir);
  const auto table = dir / "de.txt";
  const auto output = dir / "out.lng";
  std::ofstream(output) << "old";
  std::ofstream(table) << "Open=Öffnen\nClose\n";
  const std::string command =
      std::string(OXLANG) + " " + output.string() + " " + table.string() + " 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream kept(output);
  std::string text;
  kept >> text;
  EXPECT_EQ(text, "old");

  std::ofstream(table) << "Open=Öffnen\nClose=Schließen\n";
  EXPECT_EQ(std::system(command.c_str()), 0);
  ToxLang lang(nullptr);
  lang.LoadFromFile(output);
  ASSERT_NE(lang.LangTable("de"), nullptr);
  EXPECT_EQ(lang.LangTable("de")->Count(), 2);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace oxbow
