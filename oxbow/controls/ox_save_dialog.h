// The save-file dialog: a service the program installs (platform::SaveFileDialog gives the
// window system's), and ToxSaveDialog, the component a form stores with its filter.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "oxbow/classes/ox_component.h"

namespace oxbow {

// Filter: pairs of a name and its patterns separated by "|" ("PNG Image|*.png|BMP
// Image|*.bmp"); FileName (UTF-8) is proposed. Answers the chosen name (UTF-8), or nothing when
// the user cancelled.
using ToxSaveFileDialogService = std::function<std::optional<std::string>(
    const std::string& filter, const std::string& file_name)>;

// Null removes the service.
void SetSaveFileDialogService(ToxSaveFileDialogService service);
// Nothing without a service.
std::optional<std::string> ExecSaveFileDialog(const std::string& filter,
                                              const std::string& file_name);

class ToxSaveDialog : public ToxComponent {
  OX_CLASS(ToxSaveDialog, ToxComponent)

  explicit ToxSaveDialog(ToxComponent* owner) : ToxComponent(owner) {}

  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& value) { filter_ = value; }
  // UTF-8; proposed by Execute and replaced by the chosen name.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& value) { file_name_ = value; }

  // Asks for a name; true when the user chose one (then in FileName).
  bool Execute();

 private:
  std::string filter_;
  std::string file_name_;
};

}  // namespace oxbow
