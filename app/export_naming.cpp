/*
 * Builds the names of exported icons and finds free ones. BuildOutputName joins the prefix, a name
 * part and the suffix. The name part comes from the original file name, the index or a formatted
 * modification date. It then adds the format's extension and makes the result a plain file name.
 * FirstFreePath places such a name in a folder, adding "-1", "-2", ... before the extension while
 * the name exists or the caller's callback marks it taken. FormatDate expands pattern letters for
 * the date that FileModificationDate supplies, and ExportFormatOfName maps an extension back to a
 * format.
 */
#include "app/export_naming.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <system_error>

namespace oxbow {
namespace {

// Pads only the digits, then puts the sign in front: -5 with two digits gives "-05", and 7 with
// four gives "0007".
WideString Decimal(long long value, size_t minDigits = 1) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
  if (value < 0) digits.insert(0, 1, '-');
  return Utf8ToUtf16(digits);
}

// A folder entry name that cannot name another folder: no separators, no NUL (which would cut
// the path short), neither empty nor made of dots only.
WideString PlainFileName(std::u16string_view name) {
  WideString plain(name);
  for (char16_t& c : plain) {
    if (c == u'/' || c == u'\\' || c == u'\0') c = u'-';
  }
  // A name made only of dots, or an empty one, gets the fallback stem in front: ".." becomes
  // "icon..", and "" becomes "icon".
  if (plain.find_first_not_of(u'.') == WideString::npos) plain.insert(0, kFallbackStem);
  return plain;
}

// Pattern letters are matched without regard to case.
bool StartsWithLetters(std::u16string_view text, std::u16string_view upperLetters) {
  // upperLetters must be upper-case ASCII; only a to z in the text is folded, so any other
  // character matches only exactly.
  if (text.size() < upperLetters.size()) return false;
  for (size_t i = 0; i < upperLetters.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c != upperLetters[i]) return false;
  }
  return true;
}

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // The link itself, so a dangling link is not written through.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  // An entry we cannot even look at is left for the writer to report.
  return std::filesystem::status_known(status) &&
         status.type() != std::filesystem::file_type::not_found;
}

}  // namespace

// For example, "photo.tar.gz" gives "photo.tar", ".hidden" gives "", and "name" stays "name".
WideString StripExtension(std::u16string_view text) {
  const size_t dot = text.rfind(u'.');
  return WideString(dot == std::u16string_view::npos ? text : text.substr(0, dot));
}

WideString SanitizeName(std::u16string_view text) {
  WideString result(text);
  for (char16_t& c : result) {
    if (c == u'"' || c == u'\'' || c == u',' || c == u'/' || c == u'\\') c = u'-';
  }
  return result;
}

const ToxMonthNames& EnglishMonthNames() {
  // Built once on first use; a function-local static is initialised safely across threads and
  // lives until the program ends.
  static const ToxMonthNames names{
      {u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August",
       u"September", u"October", u"November", u"December"},
      {u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun", u"Jul", u"Aug", u"Sep", u"Oct", u"Nov",
       u"Dec"}};
  return names;
}

WideString FormatDate(std::u16string_view pattern, const ToxDate& date,
                      const ToxMonthNames& months) {
  // A month outside 1 to 12 prints no name, but MM and M still print the number as it is: month 13
  // with "MMM-MM" gives "-13".
  const bool monthKnown = date.Month >= 1 && date.Month <= 12;
  const size_t month = monthKnown ? static_cast<size_t>(date.Month - 1) : 0;
  WideString out;
  size_t i = 0;
  while (i < pattern.size()) {
    const std::u16string_view rest = pattern.substr(i);
    const char16_t c = rest.front();
    // A quote runs to the next quote of the same kind, or to the end of the pattern when there is
    // none: "'at' D" for day 3 gives "at 3". Two quotes in a row give nothing, so a pattern cannot
    // produce a quote mark.
    if (c == u'"' || c == u'\'') {
      const size_t close = rest.find(c, 1);
      const size_t end = close == std::u16string_view::npos ? rest.size() : close;
      out += rest.substr(1, end - 1);
      i += close == std::u16string_view::npos ? rest.size() : close + 1;
    } else if (StartsWithLetters(rest, u"YYYY")) {
      out += Decimal(date.Year, 4);
      i += 4;
    } else if (StartsWithLetters(rest, u"YY")) {
      // % keeps the sign of a negative year and abs drops it: 2024 gives "24", and 2005 gives
      // "05".
      out += Decimal(std::abs(date.Year % 100), 2);
      i += 2;
    } else if (StartsWithLetters(rest, u"MMMM")) {
      if (monthKnown) out += months.Full[month];
      i += 4;
    } else if (StartsWithLetters(rest, u"MMM")) {
      if (monthKnown) out += months.Short[month];
      i += 3;
    } else if (StartsWithLetters(rest, u"MM")) {
      out += Decimal(date.Month, 2);
      i += 2;
    } else if (StartsWithLetters(rest, u"M")) {
      out += Decimal(date.Month);
      i += 1;
    } else if (StartsWithLetters(rest, u"DD")) {
      out += Decimal(date.Day, 2);
      i += 2;
    } else if (StartsWithLetters(rest, u"D")) {
      out += Decimal(date.Day);
      i += 1;
    } else {
      out += c;
      i += 1;
    }
  }
  return out;
}

std::optional<ToxDate> FileModificationDate(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  // The file clock is converted to the system clock and then to time_t for localtime_r; a read
  // error and a failed conversion both give no date.
  const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      std::chrono::file_clock::to_sys(written));
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::nullopt;
  // tm_year counts from 1900 and tm_mon from 0.
  return ToxDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::u16string_view ExportExtension(ToxExportFormat format) {
  switch (format) {
    case ToxExportFormat::Ico:
      return u".ico";
    case ToxExportFormat::Png:
      return u".png";
    case ToxExportFormat::Iconset:
      return u".iconset";
    case ToxExportFormat::Hicolor:
      return u"";
    case ToxExportFormat::Icns:
      // Icns breaks out to the return below, so a value outside the enum also gets ".icns".
      break;
  }
  return u".icns";
}

// Only ASCII A to Z is lowered, so "ICO" and "Png" match. Hicolor is not tried because its
// extension is empty, so a name without an extension gives no format.
std::optional<ToxExportFormat> ExportFormatOfName(const std::filesystem::path& name) {
  std::string extension = name.extension().string();
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (ToxExportFormat format : {ToxExportFormat::Icns, ToxExportFormat::Ico, ToxExportFormat::Png,
                                 ToxExportFormat::Iconset})
    if (extension == Utf16ToUtf8(ExportExtension(format))) return format;
  return std::nullopt;
}

WideString BuildOutputName(const ToxBatchNaming& naming, const ToxPictureFacts& picture,
                           const ToxMonthNames& months) {
  WideString namePart;
  switch (naming.Rule) {
    case ToxNameRule::OriginalName:
      namePart = StripExtension(picture.FileName);
      break;
    case ToxNameRule::ImageIndex:
      namePart = Decimal(picture.Index);
      break;
    case ToxNameRule::Date:
      // Date names are sanitised so that quotes, commas and slashes from the pattern's literal
      // text or the month names do not reach the name. The prefix and suffix are not sanitised,
      // but PlainFileName still replaces their separators.
      namePart = SanitizeName(FormatDate(naming.DatePattern, picture.Modified, months));
      break;
  }
  WideString stem = naming.Prefix + namePart + naming.Suffix;
  // An empty stem would leave only the extension: ".icns" becomes "icon.icns" instead. For
  // Hicolor, whose extension is empty, the stem is the whole name.
  if (stem.empty()) stem = kFallbackStem;
  return PlainFileName(stem + WideString(ExportExtension(naming.Format)));
}

std::filesystem::path FirstFreePath(
    const std::filesystem::path& folder, std::u16string_view wantedName,
    const std::function<bool(const std::filesystem::path&)>& alsoTaken) {
  const auto taken = [&](const std::filesystem::path& path) {
    return Exists(path) || (alsoTaken && alsoTaken(path));
  };
  const WideString name = PlainFileName(wantedName);
  std::filesystem::path candidate = folder / Utf16ToFileName(name);
  if (!taken(candidate)) return candidate;
  // Only the file name is split, so a "." in the folder path never cuts it.
  const WideString base = StripExtension(name);
  const std::u16string_view extension = std::u16string_view(name).substr(base.size());
  // When "cat.icns" is taken, this tries "cat-1.icns", "cat-2.icns", ...; for Hicolor's "cat" it
  // tries "cat-1". The loop has no bound and ends at the first free name.
  for (long long n = 1;; ++n) {
    candidate = folder / Utf16ToFileName(base + u"-" + Decimal(n) + WideString(extension));
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace oxbow
