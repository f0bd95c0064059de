#include "app/studio/folder_icon.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/icon_export.h"
#include "encoders/ox_atomic_file.h"

namespace oxbow {

namespace {

constexpr char kDirectoryFile[] = ".directory";
constexpr char kGroup[] = "[Desktop Entry]";
// A ".directory" larger than this is not one a file manager wrote; it is not rewritten.
constexpr std::streamsize kMaxDirectoryFile = 1 << 20;

bool KdeDesktop() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  return desktop && std::string(desktop).find("KDE") != std::string::npos;
}

bool ReadSmallFile(const std::filesystem::path& file, std::string& text) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return true;  // nothing to keep
  if (!std::filesystem::is_regular_file(file, error) ||
      std::filesystem::file_size(file, error) > static_cast<uintmax_t>(kMaxDirectoryFile))
    return false;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return static_cast<bool>(in) || in.eof();
}

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string DirectoryEntryWithIcon(const std::string& existing, const std::string& icon) {
  std::istringstream in(existing);
  std::string out, line;
  bool in_group = false, found_group = false, wrote_icon = false;
  const auto finish_group = [&] {
    if (in_group && !wrote_icon) out += "Icon=" + icon + "\n";
    wrote_icon = true;
  };
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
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
    out += line + "\n";
  }
  finish_group();
  if (!found_group)
    out = std::string(kGroup) + "\nIcon=" + icon + "\n" + (out.empty() ? "" : "\n" + out);
  return out;
}

bool ApplyFolderIcon(const std::filesystem::path& folder, const ToxIconImages& icon,
                     const ToxCustomIconSetter& set_attribute, std::string& problem) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    problem = folder.string() + " is not a folder.";
    return false;
  }
  const std::filesystem::path icon_file = folder / kFolderIconName;
  try {
    WriteFileAtomically(icon_file, EncodeIconFile(icon, ToxExportFormat::Png, ToxSizeSelection()));
    std::string entry;
    const std::filesystem::path directory = folder / kDirectoryFile;
    if (ReadSmallFile(directory, entry)) {
      const std::string updated =
          DirectoryEntryWithIcon(entry, std::string("./") + kFolderIconName);
      WriteFileAtomically(directory, Bytes(updated));
    }
  } catch (const std::exception& e) {
    problem = "The icon could not be saved in " + folder.string() + ":\n" + e.what();
    return false;
  }
  std::string attribute_problem = "this desktop has no service for custom icons";
  if (set_attribute && set_attribute(folder, icon_file, attribute_problem)) return true;
  if (KdeDesktop()) return true;
  problem =
      "The icon is saved in the folder (KDE file managers show it), but this desktop did "
      "not take it as the folder's icon: " +
      attribute_problem + ".";
  return false;
}

}  // namespace oxbow
