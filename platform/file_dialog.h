// The window system's open-file dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace oxbow::platform {

// Patterns: file patterns separated by ";" ("*.png;*.jpg"), offered as one filter with "All
// files" beside it; empty offers every file. Answers the chosen file (UTF-8), or nothing when
// the user cancelled. Answers nothing at once without a widget application or off the
// application's thread.
std::optional<std::string> OpenFileDialog(const std::string& patterns);

// As OpenFileDialog, choosing any number of files; empty when the user cancelled.
std::vector<std::string> OpenFilesDialog(const std::string& patterns);

// The save dialog: Filter is "Description|*.ext" (one pattern), Extension the default one
// (without its dot), added when the typed name has none; Proposed the name it starts with. It
// asks before an existing file is replaced. Answers the chosen path (UTF-8), or empty.
std::string SaveFileDialog(const std::string& filter, const std::string& extension,
                           const std::string& proposed);

// The folder dialog; the chosen folder (UTF-8), or empty.
std::string FolderDialog();

}  // namespace oxbow::platform
