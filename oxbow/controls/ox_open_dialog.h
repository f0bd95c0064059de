// The open-file dialog as a service the program installs (the viewer and the application give
// a native dialog), so that controls ask for a file without knowing about windows.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace oxbow {

// Filter: file patterns separated by ";" ("*.png;*.jpg"). Answers the chosen file (UTF-8), or
// nothing when the user cancelled.
using ToxOpenFileDialogService =
    std::function<std::optional<std::string>(const std::string& filter)>;

// Null removes the service.
void SetOpenFileDialogService(ToxOpenFileDialogService service);
// Nothing without a service.
std::optional<std::string> ExecOpenFileDialog(const std::string& filter);

}  // namespace oxbow
