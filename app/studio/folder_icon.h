// A folder's custom icon on Linux desktops. The icon is kept inside the folder as a hidden PNG
// file, so it moves with the folder; KDE's file managers find it through the folder's
// ".directory" entry (Icon=), GNOME's through the file attribute "metadata::custom-icon", which
// the caller sets (it needs the desktop's metadata service).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/icon_render.h"

namespace oxbow {

// The hidden icon file's name inside the folder.
inline constexpr char kFolderIconName[] = ".folder-icon.png";

// Sets a file's "metadata::custom-icon" to an icon file; false with the reason when the desktop
// cannot keep it.
using ToxCustomIconSetter = std::function<bool(
    const std::filesystem::path& target, const std::filesystem::path& icon, std::string& problem)>;

// Writes Icon (the 256 image) into Folder, points Folder's ".directory" at it (keeping what else
// that file says, its line endings and its permissions) and sets the attribute through
// SetAttribute. A ".directory" that is a symbolic link (or no file, or far too large) is left
// alone: never read or written through. False, with what went wrong in Problem, when Folder is
// no writable folder, when its ".directory" was left alone, or when neither desktop way took:
// the attribute failed and the desktop (XDG_CURRENT_DESKTOP) is not KDE.
bool ApplyFolderIcon(const std::filesystem::path& folder, const ToxIconImages& icon,
                     const ToxCustomIconSetter& set_attribute, std::string& problem);

// The text of a ".directory" file with Icon set in its [Desktop Entry] group: Existing's other
// groups, keys and comments are kept, and so are its line endings; the group is added when
// missing.
std::string DirectoryEntryWithIcon(const std::string& existing, const std::string& icon);

}  // namespace oxbow
