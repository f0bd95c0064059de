/*
 * Tests how a wide string list streams its entries through the single "strings" property it
 * defines. CapturingFiler stands in for a filer and keeps the read and write procedures the list
 * hands it, so each test drives them directly against a memory stream. The tests cover the written
 * bytes, reading every string kind, refusal of malformed lists and a component round trip in which
 * ListHolder publishes the list as its "Items" sub-object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_wide_string_list.h"

namespace oxbow {
namespace {

// Catches the one defined property a wide list declares.
class CapturingFiler : public ToxFiler {
 public:
  // Each call overwrites what an earlier call stored, so every DefineProperties run gets a fresh
  // filer.
  void DefineProperty(const std::string& name, const ReadProc& read, const WriteProc& write,
                      bool has_data) override {
    this->name = name;
    this->read = read;
    this->write = write;
    this->has_data = has_data;
  }
  void DefineBinaryProperty(const std::string&, const StreamProc&, const StreamProc&,
                            bool) override {
    ADD_FAILURE() << "a wide list stores no binary property";
  }
  std::string name;
  ReadProc read;
  WriteProc write;
  bool has_data = false;
};

// A component holding a wide list as a sub-object, the way controls publish their items.
class ListHolder : public ToxComponent {
  OX_CLASS(ListHolder, ToxComponent)
  using ToxComponent::ToxComponent;
  ToxWideStringList* Items() { return &items_; }

 private:
  ToxWideStringList items_;
};

const ToxClassInfo& ListHolder::StaticClass() {
  // Built once, on the first call. The round-trip test expects the list's property to appear in
  // the stream as "Items.strings".
  static const auto info =
      ToxClassBuilder<ListHolder>().Creatable().Object("Items", &ListHolder::Items).Build();
  return *info;
}

std::vector<WideString> Entries(const ToxWideStrings& list) {
  std::vector<WideString> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get(i));
  return out;
}

TEST(WideStringStream, WritesAListOfWideStrings) {
  ToxWideStringList list;
  CapturingFiler empty;
  list.DefineProperties(empty);
  EXPECT_EQ(empty.name, "strings");
  // has_data false lets the writer leave the property out.
  EXPECT_FALSE(empty.has_data) << "an empty list is not written";

  list.Add(u"a");
  list.Add(u"\u20AC");
  CapturingFiler filer;
  list.DefineProperties(filer);
  ASSERT_TRUE(filer.has_data);
  ToxMemoryStream stream;
  ToxBinaryWriter writer(stream);
  filer.write(writer);
  // List, then each text as a wide string (kind, 32-bit length in units, UTF-16LE), then 0.
  const std::vector<uint8_t> expected = {1, 18, 1, 0, 0, 0, 'a', 0, 18, 1, 0, 0, 0, 0xAC, 0x20, 0};
  // Traced: 1 opens the list. 18 followed by 1,0,0,0 is a wide string of one unit, 'a',0. The euro
  // sign U+20AC is also one unit, stored low byte first as 0xAC,0x20. The final 0 closes the list.
  EXPECT_EQ(stream.Bytes(), expected);
}

TEST(WideStringStream, ReadsEveryStringKindAndReplacesTheEntries) {
  ToxMemoryStream stream;
  ToxBinaryWriter writer(stream);
  writer.WriteListBegin();
  writer.WriteString("short");
  writer.WriteString(std::string(300, 'l'));  // long string
  writer.WriteUtf8String("\xC3\xBC");
  writer.WriteWideString(u"wide");
  writer.WriteUnicodeString(u"\U0001F600");
  writer.WriteEnd();
  stream.SetPosition(0);

  ToxWideStringList list;
  // This entry must be gone afterwards, because reading replaces the contents rather than
  // appending to them.
  list.Add(u"old");
  CapturingFiler filer;
  list.DefineProperties(filer);
  ToxBinaryReader reader(stream);
  filer.read(reader);
  EXPECT_EQ(Entries(list), (std::vector<WideString>{u"short", WideString(300, u'l'), u"\u00fc",
                                                    u"wide", u"\U0001F600"}));
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(WideStringStream, MalformedListRaisesAndLeavesNoUpdateOpen) {
  // In the second case the length bytes FF,FF,0,0 read little-endian as 65535 units, which is
  // 131070 bytes, and none follow.
  const std::vector<std::vector<uint8_t>> streams = {
      {1, 2, 7, 0},               // an integer in the list
      {1, 18, 0xFF, 0xFF, 0, 0},  // a length beyond the end
      {1, 6, 3, 'a'},             // truncated
      {6, 1, 'a'},                // not a list
  };
  for (const auto& bytes : streams) {
    ToxWideStringList list;
    CapturingFiler filer;
    list.DefineProperties(filer);
    ToxMemoryStream stream(bytes);
    ToxBinaryReader reader(stream);
    EXPECT_THROW(filer.read(reader), ToxReadError);
    // A count of zero after the throw shows that any update the read opened was closed again on
    // the error path.
    EXPECT_EQ(list.UpdateCount(), 0);
  }
}

TEST(WideStringStream, RoundTripsThroughAComponentStream) {
  ListHolder source(nullptr);
  source.SetName("Holder");
  source.Items()->SetTextStr(u"one\ntwo=2\n\u00fcber");
  ToxMemoryStream stream;
  WriteComponentToStream(stream, source);

  const char name[] = "Items.strings";
  auto& bytes = stream.Bytes();
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), name, name + std::strlen(name)), bytes.end());

  ListHolder target(nullptr);
  stream.SetPosition(0);
  ToxObjectReader(stream).ReadRoot(target);
  // The result is compared with the source's own entries, so the check does not depend on how
  // SetTextStr splits the text.
  EXPECT_EQ(Entries(*target.Items()), Entries(*source.Items()));
}

}  // namespace
}  // namespace oxbow
