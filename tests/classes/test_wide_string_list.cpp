/*
 * Tests ToxWideStringList, a list of UTF-16 strings with optional attached objects. Sorted lists
 * place each Add by binary search under a duplicate policy, and strings compare through their
 * UTF-8 forms. Misuse goes to the virtual Error and changes nothing. Change notifications are
 * bundled by nested update blocks. The tests also cover name=value lines, splitting of text at
 * line breaks, loading and saving streams and files by byte-order mark, and Assign. ObservedList
 * overrides Error to record messages and counts OnChanging and OnChange, checking that the sender
 * is always itself.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "oxbow/classes/ox_wide_string_list.h"

namespace oxbow {
namespace {

// A list that records its error reports and change notifications.
class ObservedList : public ToxWideStringList {
 public:
  ObservedList() {
    OnChanging = [this](ToxWideStrings* sender) {
      EXPECT_EQ(sender, this);
      ++changing;
    };
    OnChange = [this](ToxWideStrings* sender) {
      EXPECT_EQ(sender, this);
      ++changed;
    };
  }
  // The vector is mutable because Error is a const method and still has to append.
  mutable std::vector<std::string> errors;
  int changing = 0;
  int changed = 0;

 protected:
  // Recording instead of the base behaviour lets a test continue after misuse and check that the
  // list is unchanged.
  void Error(std::string_view message) const override { errors.emplace_back(message); }
};

std::vector<WideString> Entries(const ToxWideStrings& list) {
  std::vector<WideString> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
  return out;
}

using Lines = std::vector<WideString>;

struct DuplicateCase {
  ToxDuplicates policy;
  Lines expected;
  mutable std::vector<std::string> errors;
};

class SortedDuplicates : public ::testing::TestWithParam<DuplicateCase> {};

// b, then a, then b again on a sorted, case-sensitive list. a is placed at index 0, and the second
// b is dropped, added or added with a reported error depending on the policy. Under every policy
// the returned index points at a b.
TEST_P(SortedDuplicates, AddFollowsThePolicy) {
  ObservedList list;
  list.SetSorted(true);
  list.SetCaseSensitive(true);
  list.SetDuplicates(GetParam().policy);
  EXPECT_EQ(list.Add(u"b"), 0);
  EXPECT_EQ(list.Add(u"a"), 0);
  int again = list.Add(u"b");
  EXPECT_EQ(Entries(list), GetParam().expected);
  EXPECT_EQ(list.errors, GetParam().errors);
  EXPECT_EQ(list.Get(again), u"b");
}

INSTANTIATE_TEST_SUITE_P(
    Policies, SortedDuplicates,
    ::testing::Values(DuplicateCase{dupIgnore, {u"a", u"b"}, {}},
                      DuplicateCase{dupAccept, {u"a", u"b", u"b"}, {}},
                      DuplicateCase{dupError, {u"a", u"b", u"b"}, {"Doublicate string"}}));

// The sorted entries are a, b, b, b, b, c. Find returns the first b at 1, and the default
// comparison ignores case, so B finds it too. For bb, Find fails but sets index to 5, the slot
// before c where bb would be inserted.
TEST(WideStringList, FindUnderAcceptGivesTheFirstEqualEntry) {
  ToxWideStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  for (const char16_t* s : {u"b", u"c", u"b", u"a", u"b", u"b"}) list.Add(s);
  int index = -1;
  EXPECT_TRUE(list.Find(u"b", index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.IndexOf(u"B"), 1);
  EXPECT_FALSE(list.Find(u"bb", index));
  EXPECT_EQ(index, 5) << "the insertion point";
  EXPECT_EQ(list.IndexOf(u"bb"), -1);
}

// The object goes in with its string, so it follows the string to the sorted position.
TEST(WideStringList, AddObjectStoresTheObjectAtTheSortedPosition) {
  ToxWideStringList list, a, c;
  list.SetSorted(true);
  list.AddObject(u"c", &c);
  list.AddObject(u"a", &a);
  EXPECT_EQ(list.GetObject(0), &a);
  EXPECT_EQ(list.GetObject(1), &c);
}

struct CompareCase {
  const char16_t* a;
  const char16_t* b;
  bool case_sensitive;
  int sign;
};

class CompareStrings : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareStrings, ComparesTheUtf8Forms) {
  ToxWideStringList list;
  list.SetCaseSensitive(GetParam().case_sensitive);
  // Only the sign of the result is compared, normalised to -1, 0 or 1 by (c > 0) - (c < 0).
  int c = list.CompareStrings(GetParam().a, GetParam().b);
  EXPECT_EQ((c > 0) - (c < 0), GetParam().sign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CompareStrings,
    ::testing::Values(CompareCase{u"Abc", u"aBC", false, 0}, CompareCase{u"Abc", u"aBC", true, -1},
                      CompareCase{u"abc", u"abd", false, -1}, CompareCase{u"ab", u"abc", true, -1},
                      CompareCase{u"", u"", true, 0},
                      // Only ASCII letters fold.
                      CompareCase{u"\u00e9", u"\u00c9", false, 1},
                      // Code point order, not UTF-16 unit order: U+10000 sorts after U+FFFD.
                      CompareCase{u"\U00010000", u"\uFFFD", true, 1},
                      // "_" lies between the upper and lower case letters.
                      CompareCase{u"_", u"a", false, -1}, CompareCase{u"_", u"A", false, -1}));

// With case ignored, a is dropped as a copy of A. Switching to case-sensitive does not re-sort or
// re-check existing entries. Only later adds see the new rule, so a is then added and Count
// becomes 4.
TEST(WideStringList, CaseSensitiveSetterDoesNotResort) {
  ToxWideStringList list;
  list.SetSorted(true);
  for (const char16_t* s : {u"b", u"A", u"a", u"C"}) list.Add(s);
  EXPECT_EQ(Entries(list), (Lines{u"A", u"b", u"C"}));  // "a" is a duplicate of "A"
  list.SetCaseSensitive(true);
  EXPECT_EQ(Entries(list), (Lines{u"A", u"b", u"C"}));
  list.Add(u"a");
  EXPECT_EQ(list.Count(), 4);
}

// SetSorted(true) sorts the five entries once, and later adds go to their sorted place: grape
// lands at 3, between fig and kiwi. Sorting a list that is already in order sends no OnChange.
TEST(WideStringList, SortedSetterSortsOnceAndAddKeepsOrder) {
  ObservedList list;
  list.SetDuplicates(dupAccept);
  for (const char16_t* s : {u"pear", u"Apple", u"fig", u"apple", u"kiwi"}) list.Add(s);
  list.SetSorted(true);
  Lines sorted = Entries(list);
  ASSERT_EQ(sorted.size(), 5u);
  EXPECT_EQ(sorted[2], u"fig");
  EXPECT_EQ(sorted[3], u"kiwi");
  EXPECT_EQ(sorted[4], u"pear");
  list.Add(u"grape");
  EXPECT_EQ(list.Get(3), u"grape");
  int changed = list.changed;
  list.Sort();  // already sorted: nothing
  EXPECT_EQ(list.changed, changed);
}

// Each call uses an index outside the two-entry list. It must report exactly "list index error",
// leave a and b in place and send no OnChange. The reading calls return an empty string or
// nullptr.
TEST(WideStringList, MisuseIsReportedAndChangesNothing) {
  struct Misuse {
    const char* what;
    void (*act)(ObservedList&);
    const char* error;
  };
  const Misuse cases[] = {
      {"Get", [](ObservedList& l) { EXPECT_EQ(l.Get(2), u""); }, "list index error"},
      {"Get negative", [](ObservedList& l) { EXPECT_EQ(l.Get(-1), u""); }, "list index error"},
      {"GetObject", [](ObservedList& l) { EXPECT_EQ(l.GetObject(5), nullptr); },
       "list index error"},
      {"Put", [](ObservedList& l) { l.Put(2, u"x"); }, "list index error"},
      {"PutObject", [](ObservedList& l) { l.PutObject(-1, &l); }, "list index error"},
      {"Insert", [](ObservedList& l) { l.Insert(3, u"x"); }, "list index error"},
      {"Delete", [](ObservedList& l) { l.Delete(2); }, "list index error"},
      {"Exchange", [](ObservedList& l) { l.Exchange(0, 2); }, "list index error"},
      {"Move", [](ObservedList& l) { l.Move(0, 2); }, "list index error"},
  };
  for (const Misuse& m : cases) {
    ObservedList list;
    list.Add(u"a");
    list.Add(u"b");
    int changed = list.changed;
    m.act(list);
    EXPECT_EQ(list.errors, std::vector<std::string>{m.error}) << m.what;
    EXPECT_EQ(Entries(list), (Lines{u"a", u"b"})) << m.what;
    EXPECT_EQ(list.changed, changed) << m.what;
  }
}

// Insert and Move are refused on a sorted list with "sorted list error", so the order that
// IndexOf's search depends on is kept.
TEST(WideStringList, InsertAndMoveOnASortedListReportAndKeepTheOrder) {
  ObservedList list;
  list.SetSorted(true);
  list.Add(u"a");
  list.Add(u"c");
  list.Insert(0, u"z");
  list.Move(0, 1);
  EXPECT_EQ(list.errors, (std::vector<std::string>{"sorted list error", "sorted list error"}));
  EXPECT_EQ(Entries(list), (Lines{u"a", u"c"}));
  EXPECT_EQ(list.IndexOf(u"c"), 1);
}

TEST(WideStringList, InsertDeleteExchangeMove) {
  ToxWideStringList list, object;
  for (const char16_t* s : {u"a", u"b", u"c", u"d"}) list.Add(s);
  // Insert at Count (4 here) appends. Index 2 was refused above only because that list had 2
  // entries.
  list.Insert(4, u"e");
  list.Insert(0, u"_");
  EXPECT_EQ(Entries(list), (Lines{u"_", u"a", u"b", u"c", u"d", u"e"}));
  list.Delete(0);
  list.Exchange(0, 4);
  EXPECT_EQ(Entries(list), (Lines{u"e", u"b", u"c", u"d", u"a"}));
  // The object moves with its string: b goes from 1 to 3 with its object, and the entry now at 1
  // has none.
  list.PutObject(1, &object);
  list.Move(1, 3);
  EXPECT_EQ(Entries(list), (Lines{u"e", u"c", u"d", u"b", u"a"}));
  EXPECT_EQ(list.GetObject(3), &object);
  EXPECT_EQ(list.GetObject(1), nullptr);
  list.Put(0, u"E");
  EXPECT_EQ(list.IndexOf(u"e"), 0) << "unsorted IndexOf is linear, case ignored";
}

TEST(WideStringList, CapacityGrowsInSteps) {
  // By 4 up to 8, by 16 up to 64, by a quarter above.
  const std::pair<int, int> steps[] = {{0, 0},   {1, 4},   {4, 4},   {5, 8},   {9, 12},
                                       {13, 28}, {29, 44}, {45, 60}, {61, 76}, {77, 95}};
  // For example, 76 is above 64, so the 77th entry grows capacity by 76 / 4 = 19 to 95.
  for (auto [count, capacity] : steps) {
    ToxWideStringList list;
    for (int i = 0; i < count; ++i) list.Add(u"x");
    EXPECT_EQ(list.Capacity(), capacity) << count << " entries";
  }
}

// A capacity below Count is raised to Count, so 2 becomes 5 and no entry is lost.
TEST(WideStringList, CapacitySetterNeverDropsEntries) {
  ToxWideStringList list;
  for (int i = 0; i < 5; ++i) list.Add(u"x");
  list.SetCapacity(2);
  EXPECT_EQ(list.Capacity(), 5);
  EXPECT_EQ(list.Count(), 5);
  list.SetCapacity(100);
  EXPECT_EQ(list.Capacity(), 100);
}

// Clear on an empty list sends nothing. The two notifications of each kind come from the Add and
// from the Clear that emptied the list.
TEST(WideStringList, ClearReleasesStorageAndNotifiesOnlyWhenItEmptied) {
  ObservedList list;
  list.Clear();
  EXPECT_EQ(list.changed, 0);
  list.Add(u"x");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_EQ(list.changing, 2);
  EXPECT_EQ(list.changed, 2);
}

// Inside nested blocks, changes send no OnChange. OnChanging fired once, when the first change
// came inside the outer block. OnChange arrives only when the count returns to 0, and a surplus
// EndUpdate leaves the count at 0, not below.
TEST(WideStringList, UpdateBlocksNestAndNotifyOnce) {
  ObservedList list;
  list.Add(u"x");
  EXPECT_EQ(list.changing, 1);
  EXPECT_EQ(list.changed, 1);
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add(u"y");
  list.Put(0, u"z");
  list.EndUpdate();
  list.Delete(0);
  EXPECT_EQ(list.changing, 2) << "once when the outer block began";
  EXPECT_EQ(list.changed, 1);
  list.EndUpdate();
  EXPECT_EQ(list.changed, 2);
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(list.changed, 2);
  EXPECT_EQ(list.UpdateCount(), 0);
}

// The name is the text before the first '=', so Key=a=b has the value a=b. Names match without
// case and the first match wins, which is why the empty name finds plain at 0 rather than
// =anonymous at 3.
TEST(WideStringList, NamesAndValues) {
  ToxWideStringList list;
  list.SetTextStr(u"plain\r\nKey=a=b\r\nother=x\r\n=anonymous\r\nkey=second");
  EXPECT_EQ(list.Values(u"key"), u"a=b");
  EXPECT_EQ(list.IndexOfName(u"KEY"), 1);
  EXPECT_EQ(list.IndexOfName(u""), 0) << "a line without = has an empty name";
  EXPECT_EQ(list.IndexOfValue(u"x"), 2);
  EXPECT_EQ(list.IndexOfValue(u"missing"), -1);
  EXPECT_EQ(list.Values(u"missing"), u"");

  // SetValues replaces the line of an existing name and appends name=value for a new one. An empty
  // value deletes the line: Key goes, other=y moves to 1 and key=second becomes the first match.
  // For an absent name an empty value adds nothing, so Count stays 5.
  list.SetValues(u"other", u"y");
  EXPECT_EQ(list.Get(2), u"other=y");
  list.SetValues(u"new", u"1");
  EXPECT_EQ(list.Get(5), u"new=1");
  list.SetValues(u"KEY", u"");
  EXPECT_EQ(list.Get(1), u"other=y");
  EXPECT_EQ(list.Values(u"key"), u"second");
  list.SetValues(u"absent", u"");
  EXPECT_EQ(list.Count(), 5);
}

TEST(WideStringList, ValuesAreCutAtTheLimit) {
  ToxWideStringList list;
  list.Add(u"long=" + WideString(40000, u'v'));
  EXPECT_EQ(list.Values(u"long").size(), ToxWideStrings::kMaxValueLength);
}

struct TextCase {
  const char* what;
  std::u16string_view text;
  Lines lines;
};

class SetTextStr : public ::testing::TestWithParam<TextCase> {};

// The existing "old" entry must be replaced, not kept. A trailing break adds no empty last entry,
// a NUL ends the text, and besides CR, LF and CR LF, the \v, \f, U+2028 and U+2029 breaks also
// split.
TEST_P(SetTextStr, SplitsAtLineBreaks) {
  ToxWideStringList list;
  list.Add(u"old");
  list.SetTextStr(GetParam().text);
  EXPECT_EQ(Entries(list), GetParam().lines);
}

using namespace std::string_view_literals;
INSTANTIATE_TEST_SUITE_P(
    Breaks, SetTextStr,
    ::testing::Values(TextCase{"mixed", u"a\r\nb\rc\nd", {u"a", u"b", u"c", u"d"}},
                      TextCase{"trailing break", u"a\r\n", {u"a"}}, TextCase{"empty", u"", {}},
                      TextCase{"empty lines", u"\n\r\n\rx", {u"", u"", u"", u"x"}},
                      TextCase{"LF CR is two", u"a\n\rb", {u"a", u"", u"b"}},
                      TextCase{
                          "other breaks", u"a\vb\fc\u2028d\u2029e", {u"a", u"b", u"c", u"d", u"e"}},
                      TextCase{"NUL ends", u"a\nb\0c\nd"sv, {u"a", u"b"}},
                      TextCase{"NUL first", u"\0a"sv, {}}),
    [](const auto& info) {
      // Spaces become underscores because Google Test accepts only letters, digits and underscores
      // in parameter names.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Every entry, the last included, is followed by CR LF. An empty list gives an empty string.
TEST(WideStringList, GetTextStrEndsEveryEntryWithCrLf) {
  ToxWideStringList list;
  list.SetTextStr(u"a\r\nb\rc\nd");
  EXPECT_EQ(list.GetTextStr(), u"a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(ToxWideStringList().GetTextStr(), u"");
}

// Three lines are set under a single pair of notifications, not one pair per line.
TEST(WideStringList, SetTextStrNotifiesOnce) {
  ObservedList list;
  list.SetTextStr(u"a\nb\nc");
  EXPECT_EQ(list.changing, 1);
  EXPECT_EQ(list.changed, 1);
}

struct LoadCase {
  const char* what;
  std::vector<uint8_t> bytes;
  Lines lines;
};

class LoadFromStream : public ::testing::TestWithParam<LoadCase> {};

// The leading byte-order mark, if any, selects the decoding, and the mark itself never becomes
// text. Without a mark the bytes are read as UTF-8, with an invalid byte becoming U+FFFD. A
// trailing odd byte in UTF-16 is dropped.
TEST_P(LoadFromStream, DecodesByByteOrderMark) {
  ToxWideStringList list;
  ToxMemoryStream stream(GetParam().bytes);
  list.LoadFromStream(stream);
  EXPECT_EQ(Entries(list), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, LoadFromStream,
    ::testing::Values(
        LoadCase{"utf16le", {0xFF, 0xFE, 'a', 0, '\n', 0, 0xAC, 0x20}, {u"a", u"\u20AC"}},
        LoadCase{"utf16be", {0xFE, 0xFF, 0, 'a', 0, '\r', 0x20, 0xAC}, {u"a", u"\u20AC"}},
        LoadCase{"utf16 odd byte dropped", {0xFF, 0xFE, 'a', 0, 'b'}, {u"a"}},
        LoadCase{"utf8", {'a', '\n', 0xE2, 0x82, 0xAC}, {u"a", u"\u20AC"}},
        LoadCase{"utf8 invalid", {'a', 0xFF, 'b'}, {u"a\uFFFDb"}},
        LoadCase{"utf8 bom", {0xEF, 0xBB, 0xBF, 'k', '=', 'v'}, {u"k=v"}},
        LoadCase{"single byte", {'x'}, {u"x"}}, LoadCase{"bom only", {0xFF, 0xFE}, {}},
        LoadCase{"nothing", {}, {}}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Decoding starts at the stream's position, so the mark at offset 4 is recognised and the four
// skipped bytes are ignored.
TEST(WideStringList, LoadReadsFromTheCurrentPosition) {
  ToxMemoryStream stream({'s', 'k', 'i', 'p', 0xFF, 0xFE, 'z', 0});
  stream.SetPosition(4);
  ToxWideStringList list;
  list.LoadFromStream(stream);
  EXPECT_EQ(Entries(list), Lines{u"z"});
}

TEST(WideStringList, SaveToStreamWritesBomAndUtf16le) {
  ToxWideStringList list;
  list.Add(u"a\u20AC");
  list.Add(u"\U0001F600");
  ToxMemoryStream stream;
  list.SaveToStream(stream);
  const std::vector<uint8_t> expected = {0xFF, 0xFE, 'a',  0,    0xAC, 0x20, '\r', 0,    '\n',
                                         0,    0x3D, 0xD8, 0x00, 0xDE, '\r', 0,    '\n', 0};
  // A character above U+FFFF is written as a surrogate pair, and every entry ends in CR LF.
  EXPECT_EQ(stream.Bytes(), expected);
  // Saving leaves the position at the end, so it is reset before reading back.
  stream.SetPosition(0);
  ToxWideStringList back;
  back.LoadFromStream(stream);
  EXPECT_EQ(Entries(back), Entries(list));
}

// Decodes with the C library's converter, independent of ours.
std::string IconvToUtf8(const std::vector<uint8_t>& bytes, const char* from) {
  iconv_t cd = iconv_open("UTF-8", from);
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  // The buffer is sized at twice the input plus 16. UTF-16 to UTF-8 grows at most 2 bytes into 3,
  // and UTF-8 to UTF-8 keeps the size.
  std::string out(bytes.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
  size_t in_left = bytes.size();
  char* dest = out.data();
  size_t out_left = out.size();
  // A failed conversion is recorded but the function still closes the converter and returns what
  // was written.
  EXPECT_NE(iconv(cd, &in, &in_left, &dest, &out_left), static_cast<size_t>(-1));
  iconv_close(cd);
  // Trims the buffer to the bytes iconv actually produced.
  out.resize(out.size() - out_left);
  return out;
}

// A file that cannot be opened yields an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WideStringFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory name combines the random seed and the test name, so tests never share it.
    // Removing it first clears anything left by an earlier run.
    dir_ = std::filesystem::temp_directory_path() /
           ("wide_strings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    list_.SetTextStr(u"one\n\u00fcber=\u20AC\n\U0001F600");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // True only when the directory holds exactly one entry and that entry is file.
  bool OnlyFile(const std::filesystem::path& file) const {
    auto it = std::filesystem::directory_iterator(dir_);
    return it != std::filesystem::directory_iterator() && it->path() == file &&
           ++it == std::filesystem::directory_iterator();
  }

  std::filesystem::path dir_;
  ToxWideStringList list_;
};

TEST_F(WideStringFiles, SaveAndLoadRoundTrip) {
  auto file = dir_ / "list.txt";
  list_.SaveToFile(file);
  EXPECT_TRUE(OnlyFile(file)) << "no temporary file is left";
  // iconv's "UTF-16" reads the mark to choose the byte order, so this checks the saved bytes with
  // an independent decoder.
  EXPECT_EQ(IconvToUtf8(ReadFile(file), "UTF-16"), Utf16ToUtf8(list_.GetTextStr()));
  ToxWideStringList back;
  back.LoadFromFile(file);
  EXPECT_EQ(Entries(back), Entries(list_));
}

TEST_F(WideStringFiles, Utf8SaveWritesPlainUtf8) {
  auto file = dir_ / "list8.txt";
  list_.SaveToUtf8File(file);
  std::vector<uint8_t> bytes = ReadFile(file);
  // No mark is written, and each line ends in CR LF, the last included. Loading back must still
  // detect UTF-8 without a mark.
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "one\r\n\xC3\xBC"
            "ber=\xE2\x82\xAC\r\n\xF0\x9F\x98\x80\r\n");
  EXPECT_EQ(IconvToUtf8(bytes, "UTF-8"), Utf16ToUtf8(list_.GetTextStr()));
  ToxWideStringList back;
  back.LoadFromFile(file);
  EXPECT_EQ(Entries(back), Entries(list_));
}

TEST_F(WideStringFiles, SaveReplacesAnExistingFile) {
  auto file = dir_ / "list.txt";
  { std::ofstream(file) << "a much longer old content that must not survive in any part"; }
  // Reading back exactly list_ shows the longer old content did not survive past the new end.
  list_.SaveToFile(file);
  ToxWideStringList back;
  back.LoadFromFile(file);
  EXPECT_EQ(Entries(back), Entries(list_));
}

// Saving onto a directory raises ToxStreamError and leaves that directory, its contents and no
// other entry behind. Saving into a missing directory raises as well.
TEST_F(WideStringFiles, FailedSaveRaisesAndLeavesNoTrace) {
  auto target = dir_ / "taken";
  std::filesystem::create_directories(target / "inside");
  EXPECT_THROW(list_.SaveToFile(target), ToxStreamError);
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
  EXPECT_TRUE(OnlyFile(target));
  EXPECT_THROW(list_.SaveToUtf8File(dir_ / "missing" / "x.txt"), ToxStreamError);
}

TEST_F(WideStringFiles, LoadingAMissingFileRaises) {
  EXPECT_THROW(list_.LoadFromFile(dir_ / "absent.txt"), ToxStreamError);
  // The failed load leaves the three entries from SetUp in place.
  EXPECT_EQ(list_.Count(), 3);
}

TEST(WideStringList, AssignCopiesEntriesAndObjects) {
  ToxWideStringList source, target, object;
  source.AddObject(u"b", &object);
  source.Add(u"a");
  target.Add(u"old");
  // Assign replaces the old entries and copies the object pointers. Assigning a list to itself
  // keeps its entries, and a sorted target sorts what it receives.
  target.Assign(source);
  EXPECT_EQ(Entries(target), (Lines{u"b", u"a"}));
  EXPECT_EQ(target.GetObject(0), &object);

  target.Assign(target);
  EXPECT_EQ(Entries(target), (Lines{u"b", u"a"})) << "assigning to itself keeps the entries";

  ToxWideStringList sorted;
  sorted.SetSorted(true);
  sorted.Assign(source);
  EXPECT_EQ(Entries(sorted), (Lines{u"a", u"b"}));
}

TEST(WideStringList, AssignFromAnotherClassRaises) {
  class Other : public ToxPersistent {};
  ToxWideStringList list;
  list.Add(u"kept");
  // A source of an unrelated class raises ToxAssignError before the target's entries are touched.
  EXPECT_THROW(list.Assign(Other()), ToxAssignError);
  EXPECT_EQ(Entries(list), Lines{u"kept"});
}

}  // namespace
}  // namespace oxbow
