// ToxLang: the translation tables of a form, one per language, and the choice of the current
// language (from the environment when AutoSelect is set). Its tables travel with the form
// ("ResourcesBin") or in a file next to the program.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_wide_string_list.h"

namespace oxbow {

class ToxLang : public ToxComponent {
  OX_CLASS(ToxLang, ToxComponent)

  explicit ToxLang(ToxComponent* owner);
  ~ToxLang() override;

  const std::string& Lang() const { return lang_; }
  // Outside loading: "en" (exactly) undoes the translation; any other code applies its table,
  // or changes nothing when there is none.
  void SetLang(const std::string& code);
  bool AutoSelect() const { return auto_select_; }
  void SetAutoSelect(bool value) { auto_select_ = value; }
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& value) { file_name_ = value; }
  bool StoreInForm() const { return store_in_form_; }
  void SetStoreInForm(bool value) { store_in_form_ = value; }

  // One entry per language: its code, and its table as the entry's object (owned here).
  const ToxWideStringList& Languages() const { return languages_; }
  // The source texts collected for translation.
  ToxWideStringList& Original() { return original_; }
  // The table of the first language whose code matches (ASCII case ignored), or null.
  ToxWideStringList* LangTable(const std::string& code) const;
  // Adds an empty table for Code unless there is one.
  void AddLang(const std::string& code);

  // A missing file is not an error; a file that cannot be read raises ToxStreamError.
  void LoadFromFile(const std::filesystem::path& path);
  // Raises ToxStreamError when the file cannot be written; the old file stays as it was.
  void SaveToFile(const std::filesystem::path& path) const;
  // The payload: Original, the number of languages, then each code and its table, every text
  // counted UTF-16. Reading appends languages to those already held.
  void ReadPayload(ToxStream& stream);
  void WritePayload(ToxStream& stream) const;

  void Loaded() override;
  void DefineProperties(ToxFiler& filer) override;

 private:
  void ClearLanguages();

  std::string lang_;
  ToxWideStringList languages_;
  ToxWideStringList original_;
  bool auto_select_ = true;
  std::string file_name_;
  bool store_in_form_ = true;
};

// The folder of the running program's executable (empty when it cannot be found).
std::filesystem::path ProgramFolder();

}  // namespace oxbow
