// The abstract list of wide (UTF-16) texts with an object per entry; ToxWideStringList is the
// concrete one. The base supplies names and values, text, stream and file forms, assignment and
// streaming on top of the abstract entry operations.
#pragma once

#include <filesystem>
#include <string_view>

#include "oxbow/classes/ox_persistent.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

class ToxWideStrings : public ToxPersistent {
  OX_CLASS(ToxWideStrings, ToxPersistent)

  // Values longer than this are cut when read through Values.
  static constexpr size_t kMaxValueLength = 32767;

  ToxWideStrings() = default;

  // Update blocks nest; the outermost one calls SetUpdateState(true) and SetUpdateState(false).
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return update_count_; }

  int Count() const { return GetCount(); }
  int Capacity() const { return GetCapacity(); }
  bool CaseSensitive() const { return case_sensitive_; }
  // A sorted list is not re-sorted; later searches and insertions use the new rule.
  void SetCaseSensitive(bool value) { case_sensitive_ = value; }
  bool Sorted() const { return sorted_; }
  // Setting true sorts first.
  void SetSorted(bool value);

  // Byte-wise on the UTF-8 forms, or with ASCII letters folded when not CaseSensitive.
  virtual int CompareStrings(std::u16string_view a, std::u16string_view b) const;

  // Entry access: an index out of range reports "list index error" and gives an empty text or
  // nil (reads) or changes nothing (writes).
  virtual WideString Get(int index) const = 0;
  virtual ToxPersistent* GetObject(int index) const = 0;
  virtual void Put(int index, const WideString& text) = 0;
  // The object is not owned.
  virtual void PutObject(int index, ToxPersistent* object) = 0;
  virtual int GetCount() const = 0;
  virtual int GetCapacity() const = 0;
  virtual void SetCapacity(int capacity) = 0;

  // Every entry followed by CR LF.
  virtual WideString GetTextStr() const;
  // Clear, then one Add per line. Lines end at LF, CR, VT, FF, U+2028 or U+2029; CR LF counts
  // once; NUL ends the text.
  virtual void SetTextStr(std::u16string_view text);

  // Appends (or, sorted, inserts in order); answers the index of the entry.
  virtual int Add(const WideString& text) = 0;
  virtual int AddObject(const WideString& text, ToxPersistent* object);
  virtual void AddStrings(const ToxWideStrings& strings);
  virtual void Insert(int index, const WideString& text) = 0;
  virtual void Delete(int index) = 0;
  virtual void Exchange(int index1, int index2) = 0;
  // Delete, then insert with the same object.
  virtual void Move(int from, int to);
  virtual void Clear() = 0;
  virtual void Sort() = 0;

  virtual int IndexOf(const WideString& text) const;
  // The name of a line is the part before its first "=", the value the part after; a line
  // without "=" has an empty name and an empty value.
  virtual int IndexOfName(std::u16string_view name) const;
  virtual int IndexOfValue(std::u16string_view value) const;
  WideString Values(std::u16string_view name) const;
  // An empty value deletes the line named Name; otherwise the line is replaced or added.
  void SetValues(std::u16string_view name, std::u16string_view value);

  // A stream starting with FF FE is UTF-16 little-endian, with FE FF big-endian; anything else
  // is UTF-8 (an initial UTF-8 byte-order mark is dropped, invalid bytes become U+FFFD).
  virtual void LoadFromStream(ToxStream& stream);
  // FF FE, then the text as UTF-16 little-endian.
  virtual void SaveToStream(ToxStream& stream) const;
  // Raise ToxStreamError when the file cannot be read or written. Saving writes a temporary
  // file beside the target and renames it, so a failed save leaves the old file as it was.
  virtual void LoadFromFile(const std::filesystem::path& path);
  virtual void SaveToFile(const std::filesystem::path& path) const;
  virtual void SaveToUtf8File(const std::filesystem::path& path) const;

  // From another wide list: Clear and AddStrings. Anything else: the base's error.
  void Assign(const ToxPersistent& source) override;
  // One property "strings": a list of wide-string values, written when the list is not empty.
  void DefineProperties(ToxFiler& filer) override;

 protected:
  virtual void SetUpdateState(bool updating) {}
  // Reports misuse ("list index error", "sorted list error", "Doublicate string"); raises
  // nothing, the operation goes on as documented.
  virtual void Error(std::string_view message) const {}

 private:
  void ReadStrings(ToxBinaryReader& reader);
  void WriteStrings(ToxBinaryWriter& writer) const;

  int update_count_ = 0;
  bool case_sensitive_ = false;
  bool sorted_ = false;
};

// Keeps a list inside an update block for a scope, also when an error passes through.
class ToxUpdateScope {
 public:
  explicit ToxUpdateScope(ToxWideStrings& strings) : strings_(strings) { strings_.BeginUpdate(); }
  ~ToxUpdateScope() { strings_.EndUpdate(); }
  ToxUpdateScope(const ToxUpdateScope&) = delete;
  ToxUpdateScope& operator=(const ToxUpdateScope&) = delete;

 private:
  ToxWideStrings& strings_;
};

}  // namespace oxbow
