// The window system's dialogs for choosing a file to open or a name to save under.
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

// Filter: pairs of a name and its patterns, all separated by "|" ("PNG Image|*.png|BMP
// Image|*.bmp"); the first pair is offered first. FileName (UTF-8) is proposed. A name typed
// without an extension gets the first extension of the chosen filter. Answers the name (UTF-8),
// or nothing when the user cancelled; nothing at once as OpenFileDialog says.
std::optional<std::string> SaveFileDialog(const std::string& filter, const std::string& file_name);

// As OpenFileDialog, choosing any number of files; empty when the user cancelled.
std::vector<std::string> OpenFilesDialog(const std::string& patterns);

// The folder dialog; the chosen folder (UTF-8), or empty when the user cancelled.
std::string FolderDialog();

}  // namespace oxbow::platform
