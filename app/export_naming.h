// Names of exported icon files: the batch naming rules and the rule that never overwrites.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "oxbow/classes/ox_file_names.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

// Everything before the last "." of the whole text (directories included); the text unchanged
// when it has no ".".
WideString StripExtension(std::u16string_view text);

// Double quotes, apostrophes, commas, slashes and backslashes become "-".
WideString SanitizeName(std::u16string_view text);

struct ToxDate {
  int Year = 1970;
  int Month = 1;  // 1 = January
  int Day = 1;
};

// Month names for the date patterns; January first. The application may pass its locale's.
struct ToxMonthNames {
  std::array<WideString, 12> Full;
  std::array<WideString, 12> Short;
};
const ToxMonthNames& EnglishMonthNames();

// Pattern letters, case-insensitive, longest match first: "YYYY" four-digit year, "YY" two-digit
// year, "MMMM" full month name, "MMM" short month name, "MM" two-digit month, "M" month, "DD"
// two-digit day, "D" day. Text in double or single quotes is copied without its quotes; every
// other character is copied as it is.
WideString FormatDate(std::u16string_view pattern, const ToxDate& date,
                      const ToxMonthNames& months = EnglishMonthNames());

// The file's last modification date in local time; empty when the file cannot be read.
std::optional<ToxDate> FileModificationDate(const std::filesystem::path& file);

// Icns, Ico and Png are one file; Iconset and Hicolor are folders of PNG files.
enum class ToxExportFormat { Icns, Ico, Png, Iconset, Hicolor };

// ".icns", ".ico", ".png" or ".iconset"; nothing for Hicolor, a folder named after the icon.
std::u16string_view ExportExtension(ToxExportFormat format);
// The format whose extension Name ends in, in any case; nothing for other extensions and none.
std::optional<ToxExportFormat> ExportFormatOfName(const std::filesystem::path& name);

enum class ToxNameRule { OriginalName, ImageIndex, Date };

struct ToxBatchNaming {
  WideString Prefix;
  WideString Suffix;
  ToxNameRule Rule = ToxNameRule::OriginalName;
  WideString DatePattern = u"YYYY-MM-DD";
  ToxExportFormat Format = ToxExportFormat::Icns;
};

// What the name part may be built from.
struct ToxPictureFacts {
  WideString FileName;  // without folder
  int Index = 0;        // position in the list, from 0
  ToxDate Modified;
};

// Used when a name would otherwise be nothing but its extension.
inline constexpr std::u16string_view kFallbackStem = u"icon";

// Prefix + name part + suffix + extension, a plain file name: separators and NUL characters
// become "-", so a name never leaves the output folder.
WideString BuildOutputName(const ToxBatchNaming& naming, const ToxPictureFacts& picture,
                           const ToxMonthNames& months = EnglishMonthNames());

// Folder / WantedName (its bytes as Utf16ToFileName makes them) when nothing of that name exists
// there (a dangling link counts as existing); otherwise the wanted name with "-1", "-2", ... before
// its extension, the first one that is free. WantedName is made a plain file name as above.
// AlsoTaken marks names that are promised to files not written yet.
std::filesystem::path FirstFreePath(
    const std::filesystem::path& folder, std::u16string_view wantedName,
    const std::function<bool(const std::filesystem::path&)>& alsoTaken = {});

}  // namespace oxbow
