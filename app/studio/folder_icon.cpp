/*
 * Saves a folder icon as a hidden PNG inside the folder. KDE finds it through the folder's
 * rewritten ".directory" text, and other desktops through a caller-supplied attribute setter.
 * ReadDirectoryFile classifies what lies under the ".directory" name without following links. Only
 * a missing file, or a regular, readable and small enough one, is rewritten, through
 * DirectoryEntryWithIcon and an atomic write. Any other kind is described by LeftAlone.
 * ApplyFolderIcon folds these outcomes into one success flag and a message for the user.
 */
#include "app/studio/folder_icon.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "app/icon_export.h"
#include "encoders/ox_atomic_file.h"

namespace oxbow {

namespace {

constexpr char kDirectoryFile[] = ".directory";
constexpr char kGroup[] = "[Desktop Entry]";
// A ".directory" larger than this is not one a file manager wrote; it is not rewritten.
constexpr size_t kMaxDirectoryFile = 1 << 20;

// Unset gives false; a list naming several desktops counts when any part contains "KDE".
bool KdeDesktop() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  return desktop && std::string(desktop).find("KDE") != std::string::npos;
}

// What is in the folder under the ".directory" name.
enum class ToxDirectoryFile { Missing, Read, NotAFile, Link, TooLarge, Unreadable };

// Reads the ".directory" file itself, never what a link there points at: its text would
// otherwise be copied into a file of the folder's own.
ToxDirectoryFile ReadDirectoryFile(const std::filesystem::path& file, std::string& text) {
  // O_NOFOLLOW makes open fail with ELOOP on a symbolic link, reported as Link. O_NONBLOCK keeps
  // open from waiting on a FIFO, which fstat then reports as NotAFile.
  const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ToxDirectoryFile::Missing;
    return errno == ELOOP ? ToxDirectoryFile::Link : ToxDirectoryFile::Unreadable;
  }
  struct stat status {};
  ToxDirectoryFile result = ToxDirectoryFile::Read;
  // The size from fstat is a first check; the read loop checks again, since the file can grow
  // between fstat and reading.
  if (fstat(fd, &status) != 0)
    result = ToxDirectoryFile::Unreadable;
  else if (!S_ISREG(status.st_mode))
    result = ToxDirectoryFile::NotAFile;
  else if (static_cast<size_t>(status.st_size) > kMaxDirectoryFile)
    result = ToxDirectoryFile::TooLarge;
  char buffer[4096];
  // Reads to end of file, retrying on EINTR; other errors stop as Unreadable. For example, a file
  // grown to 1048577 bytes stops as TooLarge at the chunk that would pass the limit.
  while (result == ToxDirectoryFile::Read) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count > 0 && text.size() + static_cast<size_t>(count) <= kMaxDirectoryFile)
      text.append(buffer, static_cast<size_t>(count));
    else if (count > 0)
      result = ToxDirectoryFile::TooLarge;
    else if (errno != EINTR)
      result = ToxDirectoryFile::Unreadable;
  }
  close(fd);
  return result;
}

// Why a ".directory" is left as it is, for the user.
std::string LeftAlone(const std::filesystem::path& file, ToxDirectoryFile what) {
  const std::string name = file.string();
  switch (what) {
    case ToxDirectoryFile::Link:
      return name + " is a symbolic link; it was left as it is";
    case ToxDirectoryFile::NotAFile:
      return name + " is not a file; it was left as it is";
    case ToxDirectoryFile::TooLarge:
      return name + " is too large for a folder's settings; it was left as it is";
    case ToxDirectoryFile::Unreadable:
      return name + " cannot be read; it was left as it is";
    case ToxDirectoryFile::Missing:
    case ToxDirectoryFile::Read:
      break;
  }
  // Missing and Read give an empty text because those files are written, not left alone.
  return {};
}

// A view of the string's bytes, valid only while the string lives; a temporary argument lasts
// until the end of the call's full expression.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string DirectoryEntryWithIcon(const std::string& existing, const std::string& icon) {
  // Lines keep their endings; added ones take the first line's, so a file written with CR LF
  // stays so.
  const size_t first_break = existing.find('\n');
  // Example: in "a\r\nb" the first '\n' is at 2 with '\r' before it, so added lines end with CR
  // LF. Empty text, or a bare first line, gives LF.
  const std::string eol =
      first_break != std::string::npos && first_break > 0 && existing[first_break - 1] == '\r'
          ? "\r\n"
          : "\n";
  std::istringstream in(existing);
  std::string out, line;
  bool in_group = false, found_group = false, wrote_icon = false;
  // Adds the icon line to a [Desktop Entry] group that ended without one. A later [Desktop Entry]
  // group resets wrote_icon and is handled the same way.
  const auto finish_group = [&] {
    if (in_group && !wrote_icon) out += "Icon=" + icon + eol;
    wrote_icon = true;
  };
  while (std::getline(in, line)) {
    // getline sets eof only for a last line without a newline; that line gets eol, so any line
    // added after it starts on its own line.
    std::string ending = in.eof() ? eol : "\n";
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      ending = "\r\n";
    }
    // Any line starting with '[' is a group header, and it closes the group before it.
    if (!line.empty() && line.front() == '[') {
      finish_group();
      in_group = line == kGroup;
      if (in_group) {
        found_group = true;
        wrote_icon = false;
      }
    } else if (in_group && line.rfind("Icon=", 0) == 0) {
      if (wrote_icon) continue;  // a second Icon line would be ambiguous
      line = "Icon=" + icon;
      wrote_icon = true;
    }
    out += line + ending;
  }
  finish_group();
  // With no group found, the group and its Icon line go first, then a blank line and the old text.
  // Example: "[Other]\nA=1\n" becomes "[Desktop Entry]\nIcon=X\n\n[Other]\nA=1\n".
  if (!found_group)
    out = std::string(kGroup) + eol + "Icon=" + icon + eol + (out.empty() ? "" : eol + out);
  return out;
}

bool ApplyFolderIcon(const std::filesystem::path& folder, const ToxIconImages& icon,
                     const ToxCustomIconSetter& set_attribute, std::string& problem) {
  std::error_code error;
  // The error_code overload does not throw; an error gives false and the same message.
  if (!std::filesystem::is_directory(folder, error)) {
    problem = folder.string() + " is not a folder.";
    return false;
  }
  const std::filesystem::path icon_file = folder / kFolderIconName;
  std::string left_alone;
  try {
    // The icon is written before ".directory", so a failed icon write throws before the entry is
    // touched. Exceptions from either write are caught below.
    WriteFileAtomically(icon_file, EncodeIconFile(icon, ToxExportFormat::Png, ToxSizeSelection()));
    std::string entry;
    const std::filesystem::path directory = folder / kDirectoryFile;
    const ToxDirectoryFile found = ReadDirectoryFile(directory, entry);
    // For Missing, entry is empty, so the new file is just the added group.
    if (found == ToxDirectoryFile::Missing || found == ToxDirectoryFile::Read)
      WriteFileAtomically(
          directory, Bytes(DirectoryEntryWithIcon(entry, std::string("./") + kFolderIconName)));
    else
      left_alone = LeftAlone(directory, found);
  } catch (const std::exception& e) {
    problem = "The icon could not be saved in " + folder.string() + ":\n" + e.what();
    return false;
  }
  // This default reason stands when no setter is given; a setter may replace it.
  std::string attribute_problem = "this desktop has no service for custom icons";
  const bool attribute_set = set_attribute && set_attribute(folder, icon_file, attribute_problem);
  // A ".directory" left alone fails the call even when the attribute was set, because KDE then
  // cannot show the icon.
  if (!left_alone.empty()) {
    problem = "The icon is saved in the folder" +
              std::string(attribute_set ? " and this desktop shows it" : "") + ", but " +
              left_alone + ", so KDE file managers will not show the icon.";
    if (!attribute_set)
      problem += " This desktop did not take it either: " + attribute_problem + ".";
    return false;
  }
  // Success needs either the attribute or a KDE desktop, where ".directory" suffices.
  if (attribute_set || KdeDesktop()) return true;
  problem =
      "The icon is saved in the folder (KDE file managers show it), but this desktop did "
      "not take it as the folder's icon: " +
      attribute_problem + ".";
  return false;
}

}  // namespace oxbow
