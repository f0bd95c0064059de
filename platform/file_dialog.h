// The window system's open-file dialog.
#pragma once

#include <optional>
#include <string>

namespace oxbow::platform {

// Patterns: file patterns separated by ";" ("*.png;*.jpg"), offered as one filter with "All
// files" beside it; empty offers every file. Answers the chosen file (UTF-8), or nothing when
// the user cancelled. Answers nothing at once without a widget application or off the
// application's thread.
std::optional<std::string> OpenFileDialog(const std::string& patterns);

}  // namespace oxbow::platform
