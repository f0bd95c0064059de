// Translations: the language component's payload and file, the choice of language, and the
// process-wide table through which texts are translated and restored.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_lang.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "oxbow/scene/ox_translation.h"

namespace oxbow {
namespace {

WideString W(const char* text) {
  return Utf8ToUtf16(text);
}

// Sets or unsets an environment variable for a scope.
class EnvVar {
 public:
  // The previous value is kept and restored in the destructor. A null value unsets the variable.
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is stored, so the name must outlive the object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Each line is "source=translation". The caller owns the returned table, so the tests hold it in a
// unique_ptr.
ToxWideStringList* Table(std::initializer_list<const char*> lines) {
  ToxWideStringList* table = NewTranslationTable();
  for (const char* line : lines) table->Add(W(line));
  return table;
}

// Restyles count as a scene would see them.
class CountingScene : public ToxCustomScene {
 public:
  using ToxCustomScene::ToxCustomScene;
  void UpdateStyle() override {
    ++restyles;
    // Records what "Open" translates to at the moment of each restyle, to show the table's state
    // during the restyle. The base UpdateStyle is not called.
    seen.push_back(Translate(W("Open")));
  }
  int restyles = 0;
  std::vector<WideString> seen;
};

class Translation : public ::testing::Test {
 protected:
  void SetUp() override { InitializeScene(); }
  // Language and text collection are process-wide, so both are reset after every test.
  void TearDown() override {
    ResetLanguage();
    EndCollectTexts();
  }
};

TEST_F(Translation, TranslatesByNameAndRestoresByValueCaseSensitively) {
  std::unique_ptr<ToxWideStringList> table(
      Table({"Open=Öffnen", "Close", "Quit=", "Save=Sichern"}));
  CountingScene scene(nullptr);
  ApplyLanguage(table.get());
  EXPECT_EQ(scene.restyles, 1);
  EXPECT_EQ(Translate(W("Open")), W("Öffnen"));
  EXPECT_EQ(Translate(W("open")), W("open"));
  EXPECT_EQ(Translate(W("Close")), W("Close"));  // no "=": never matches
  EXPECT_EQ(Translate(W("Quit")), W("Quit"));    // an empty translation keeps the text
  EXPECT_EQ(Translate(W("")), W(""));

  // Resetting restyles once while untranslating: translations map back to their sources.
  scene.seen.clear();
  ResetLanguage();
  EXPECT_EQ(scene.restyles, 2);
  // During the reset restyle, Translate still yields the source "Open", so restyling sees
  // untranslated texts.
  EXPECT_EQ(scene.seen, std::vector<WideString>{W("Open")});
  EXPECT_FALSE(Untranslating());
  EXPECT_EQ(ActiveTranslation(), nullptr);
  EXPECT_EQ(Translate(W("Open")), W("Open"));
}

TEST_F(Translation, NullTableChangesNothingAndResetWithoutTableDoesNotRestyle) {
  std::unique_ptr<ToxWideStringList> table(Table({"Open=Öffnen"}));
  ApplyLanguage(table.get());
  CountingScene scene(nullptr);
  // A null table leaves the current translation in place.
  ApplyLanguage(nullptr);
  EXPECT_EQ(Translate(W("Open")), W("Öffnen"));
  ResetLanguage();
  ResetLanguage();
  // The scene is created after the table was applied, so the single restyle comes from the first
  // reset; the second reset has no table to undo.
  EXPECT_EQ(scene.restyles, 1);
}

TEST_F(Translation, CollectsEveryTextOnce) {
  BeginCollectTexts();
  Translate(W("b"));
  Translate(W("a"));
  Translate(W("b"));
  ASSERT_NE(CollectedTexts(), nullptr);
  // Collected texts are kept sorted and each appears once, so "b", "a", "b" give "a" then "b".
  EXPECT_EQ(CollectedTexts()->GetTextStr(), W("a\r\nb\r\n"));
  EndCollectTexts();
  EXPECT_EQ(CollectedTexts(), nullptr);
}

TEST_F(Translation, LangSetterAppliesTablesAndOnlyExactEnResets) {
  ToxLang lang(nullptr);
  lang.AddLang("de");
  // LangTable("DE") finds the "de" table, so table lookup ignores case.
  lang.LangTable("DE")->Add(W("Open=Öffnen"));
  lang.SetLang("de");
  EXPECT_EQ(Translate(W("Open")), W("Öffnen"));
  lang.SetLang("EN");  // a code without a table: the translation stays
  EXPECT_EQ(Translate(W("Open")), W("Öffnen"));
  // Only the exact code "en" resets the language; "EN" does not.
  lang.SetLang("en");
  EXPECT_EQ(Translate(W("Open")), W("Open"));
}

TEST_F(Translation, PayloadRoundTripsBothLanguagesAndTablesComeBackSorted) {
  ToxLang lang(nullptr);
  lang.Original().SetTextStr(W("Open\nSave\n"));
  lang.AddLang("de");
  lang.LangTable("de")->SetSorted(false);
  // With sorting off, "Save" is added before "Open". The table read back from the file is sorted.
  lang.LangTable("de")->Add(W("Save=Sichern"));
  lang.LangTable("de")->Add(W("Open=Öffnen"));
  lang.AddLang("fr");
  lang.LangTable("fr")->Add(W("Open=Ouvrir"));
  const auto file = std::filesystem::temp_directory_path() / "oxbow_lang_roundtrip.lng";
  lang.SaveToFile(file);

  ToxLang read(nullptr);
  read.LoadFromFile(file);
  std::filesystem::remove(file);
  EXPECT_EQ(read.Original().GetTextStr(), W("Open\r\nSave\r\n"));
  ASSERT_EQ(read.Languages().Count(), 2);
  // Languages keep the order in which they were added.
  EXPECT_EQ(read.Languages().Get(1), W("fr"));
  EXPECT_EQ(read.LangTable("de")->GetTextStr(), W("Open=Öffnen\r\nSave=Sichern\r\n"));
  EXPECT_EQ(read.LangTable("fr")->GetTextStr(), W("Open=Ouvrir\r\n"));

  // Loading a missing file changes nothing.
  read.LoadFromFile(file);  // gone: not an error
  EXPECT_EQ(read.Languages().Count(), 2);
}

TEST_F(Translation, PayloadLinesBreakAtEveryBreakAndNulEndsTheText) {
  const std::u16string text = u"a\rb\nc\r\nd\ve\ff\u2028g\u2029h\0ignored";
  ToxMemoryStream stream;
  // The payload is a 32-bit count of UTF-16 units followed by the units. No language count
  // follows, so the language list reads as empty.
  const int32_t count = static_cast<int32_t>(text.size());
  stream.WriteBuffer(&count, 4);
  stream.WriteBuffer(text.data(), text.size() * 2);
  stream.SetPosition(0);
  ToxLang lang(nullptr);
  lang.ReadPayload(stream);
  // Each of \r, \n, \r\n, \v, \f, U+2028 and U+2029 ends one line.
  EXPECT_EQ(lang.Original().GetTextStr(), W("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\n"));
  EXPECT_EQ(lang.Languages().Count(), 0);  // the stream ends before the count
}

TEST_F(Translation, TruncatedOrLyingPayloadReadsEmptyAndStops) {
  ToxMemoryStream stream;
  const int32_t huge = 0x7fffffff;
  stream.WriteBuffer(&huge, 4);  // Original claims 4 GB
  stream.SetPosition(0);
  ToxLang lang(nullptr);
  lang.ReadPayload(stream);
  EXPECT_EQ(lang.Original().Count(), 0);

  ToxMemoryStream languages;
  const int32_t empty = 0;
  languages.WriteBuffer(&empty, 4);
  // After an empty Original, the language count claims more entries than the stream holds, and
  // reading stops with none.
  languages.WriteBuffer(&huge, 4);  // two billion languages, none there
  languages.SetPosition(0);
  lang.ReadPayload(languages);
  EXPECT_EQ(lang.Languages().Count(), 0);
}

// The variables are tried in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
struct EnvCase {
  const char* name;
  const char* language;
  const char* lc_all;
  const char* lc_messages;
  const char* lang;
  const char* expected;  // null: none
};

void PrintTo(const EnvCase& c, std::ostream* os) {
  *os << c.name;
}

class SystemLanguageFromEnvironment : public ::testing::TestWithParam<EnvCase> {};

TEST_P(SystemLanguageFromEnvironment, TakesTheFirstSetVariable) {
  const EnvCase& c = GetParam();
  // Each EnvVar restores its variable when the test ends.
  EnvVar language("LANGUAGE", c.language), all("LC_ALL", c.lc_all),
      messages("LC_MESSAGES", c.lc_messages), lang("LANG", c.lang);
  const std::optional<std::string> code = SystemLanguage();
  if (c.expected)
    EXPECT_EQ(code, std::string(c.expected));
  else
    EXPECT_EQ(code, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemLanguageFromEnvironment,
    ::testing::Values(EnvCase{"LangOnly", nullptr, nullptr, "", "de_DE.UTF-8", "de"},
                      EnvCase{"AllWins", nullptr, "fr_FR", "it_IT", "de_DE", "fr"},
                      EnvCase{"LanguageListLeads", "pt:en", "fr_FR", nullptr, "de_DE", "pt"},
                      EnvCase{"NoneSet", nullptr, nullptr, nullptr, nullptr, nullptr},
                      EnvCase{"CLocaleNamesNone", nullptr, "C.UTF-8", nullptr, "de_DE", nullptr},
                      EnvCase{"PosixNamesNone", nullptr, nullptr, nullptr, "POSIX", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Translation, LoadedKeepsTheStreamedLanguageWhenTheEnvironmentHasNone) {
  EnvVar language("LANGUAGE", nullptr), all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr),
      lang_var("LANG", nullptr);
  ToxLang lang(nullptr);
  lang.AddLang("de");
  lang.LangTable("de")->Add(W("Open=Öffnen"));
  // "xx" has no table, so it is only stored.
  lang.SetLang("xx");  // stored; no table
  lang.Loaded();
  // With no language in the environment, Loaded keeps "xx".
  EXPECT_EQ(lang.Lang(), "xx");

  EnvVar german("LANG", "de_AT.UTF-8");
  lang.Loaded();
  // With LANG set to "de_AT.UTF-8", Loaded switches to "de" and applies its table.
  EXPECT_EQ(lang.Lang(), "de");
  EXPECT_EQ(Translate(W("Open")), W("Öffnen"));
}

}  // namespace
}  // namespace oxbow
