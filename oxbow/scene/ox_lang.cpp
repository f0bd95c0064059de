/*
 * Keeps one translation table per language code in a case-insensitive list that owns the tables,
 * and reads or writes them as a binary payload of 32-bit counts followed by UTF-16 texts. The
 * payload travels inside the form when StoreInForm is set and tables exist, or is read from a file
 * in the program's folder when Loaded runs; Loaded then picks the language and applies its table.
 */
#include "oxbow/scene/ox_lang.h"

#include <system_error>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/scene/ox_translation.h"

namespace oxbow {
namespace {

// Counts beyond what the stream holds are truncated texts: they read as empty.
WideString ReadCountedText(ToxStream& stream) {
  int32_t count = 0;
  // A missing or non-positive count reads as empty text.
  if (stream.Read(&count, sizeof count) != sizeof count || count <= 0) return {};
  // Each UTF-16 unit takes two bytes, so a count of 5 needs 10 remaining; short of that the stream
  // jumps to its end, so further reads of the payload find nothing.
  if (static_cast<int64_t>(count) * 2 > stream.Remaining()) {
    stream.SetPosition(stream.Size());
    return {};
  }
  WideString text(static_cast<size_t>(count), u'\0');
  stream.ReadBuffer(text.data(), text.size() * 2);
  return text;
}

void WriteCountedText(ToxStream& stream, const WideString& text) {
  const auto count = static_cast<int32_t>(text.size());
  stream.WriteBuffer(&count, sizeof count);
  stream.WriteBuffer(text.data(), text.size() * 2);
}

}  // namespace

const ToxClassInfo& ToxLang::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxLang>()
          .Creatable()
          .Boolean("AutoSelect", &ToxLang::AutoSelect, &ToxLang::SetAutoSelect)
          .Default(true)
          .String("FileName", &ToxLang::FileName, &ToxLang::SetFileName)
          .Boolean("StoreInForm", &ToxLang::StoreInForm, &ToxLang::SetStoreInForm)
          .Default(true)
          .String("Lang", &ToxLang::Lang, &ToxLang::SetLang)
          .Build();
  return *info;
}

ToxLang::ToxLang(ToxComponent* owner) : ToxComponent(owner) {
  languages_.SetCaseSensitive(false);
}

ToxLang::~ToxLang() {
  ClearLanguages();
}

void ToxLang::ClearLanguages() {
  for (int i = 0, n = languages_.Count(); i < n; ++i) delete languages_.GetObject(i);
  languages_.Clear();
}

void ToxLang::SetLang(const std::string& code) {
  lang_ = code;
  if (IsLoading()) return;
  // Only exactly "en" resets; "EN" looks up a table instead, since LangTable ignores case.
  if (code == "en")
    ResetLanguage();
  else
    ApplyLanguage(LangTable(code));
}

ToxWideStringList* ToxLang::LangTable(const std::string& code) const {
  const WideString wide = Utf8ToUtf16(code);
  for (int i = 0, n = languages_.Count(); i < n; ++i)
    if (SameText(languages_.Get(i), wide))
      return static_cast<ToxWideStringList*>(languages_.GetObject(i));
  return nullptr;
}

void ToxLang::AddLang(const std::string& code) {
  if (LangTable(code)) return;
  languages_.AddObject(Utf8ToUtf16(code), NewTranslationTable());
}

void ToxLang::ReadPayload(ToxStream& stream) {
  original_.SetTextStr(ReadCountedText(stream));
  int32_t count = 0;
  if (stream.Read(&count, sizeof count) != sizeof count) return;
  for (int32_t i = 0; i < count; ++i) {
    // A count beyond what the stream can hold ends with the stream, not with memory.
    if (stream.Remaining() < static_cast<int64_t>(2 * sizeof(int32_t))) break;
    const WideString code = ReadCountedText(stream);
    ToxWideStringList* table = NewTranslationTable();
    table->SetTextStr(ReadCountedText(stream));
    // Codes already held are not merged: a duplicate is appended and LangTable keeps finding the
    // first.
    languages_.AddObject(code, table);
  }
}

void ToxLang::WritePayload(ToxStream& stream) const {
  WriteCountedText(stream, original_.GetTextStr());
  const auto count = static_cast<int32_t>(languages_.Count());
  stream.WriteBuffer(&count, sizeof count);
  for (int i = 0; i < count; ++i) {
    WriteCountedText(stream, languages_.Get(i));
    auto* table = static_cast<const ToxWideStrings*>(languages_.GetObject(i));
    // A missing table is written as empty text, keeping the code and table pairs aligned.
    WriteCountedText(stream, table ? table->GetTextStr() : WideString());
  }
}

void ToxLang::LoadFromFile(const std::filesystem::path& path) {
  std::error_code error;
  // A path that is missing, not a regular file or cannot be checked is skipped without an error.
  if (!std::filesystem::is_regular_file(path, error)) return;
  ToxFileStream stream(path, ToxFileStream::Mode::Read);
  ReadPayload(stream);
}

void ToxLang::SaveToFile(const std::filesystem::path& path) const {
  ToxMemoryStream stream;
  WritePayload(stream);
  WriteFileReplacing(path, stream.Bytes());
}

void ToxLang::DefineProperties(ToxFiler& filer) {
  ToxComponent::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "ResourcesBin", [this](ToxStream& s) { ReadPayload(s); },
      [this](ToxStream& s) { WritePayload(s); }, store_in_form_ && languages_.Count() > 0);
}

void ToxLang::Loaded() {
  ToxComponent::Loaded();
  if (!file_name_.empty()) {
    const std::filesystem::path folder = ProgramFolder();
    // Without a program folder the file is not read.
    if (!folder.empty()) {
      try {
        LoadFromFile(folder / file_name_);
      } catch (const ToxStreamError&) {
        // An unreadable translation file leaves the texts untranslated.
      }
    }
  }
  if (auto_select_) {
    // A known system language overrides the Lang read from the form.
    if (auto code = SystemLanguage()) lang_ = *code;
  }
  // Applied directly rather than through SetLang, so here "en" only looks up a table.
  if (!lang_.empty()) ApplyLanguage(LangTable(lang_));
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  // The Linux /proc link names the running executable; on error an empty path is returned.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace oxbow
