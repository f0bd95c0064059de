/*
 * Keeps one process-wide save-file service that the program installs or removes, and calls it
 * through ExecSaveFileDialog. ToxSaveDialog passes its Filter and FileName to that call and stores
 * the chosen name back in FileName.
 */
#include "oxbow/controls/ox_save_dialog.h"

#include <utility>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {
namespace {

ToxSaveFileDialogService& Service() {
  // A function-local static, so it exists before any call to SetSaveFileDialogService and starts
  // empty.
  static ToxSaveFileDialogService service;
  return service;
}

}  // namespace

void SetSaveFileDialogService(ToxSaveFileDialogService service) {
  Service() = std::move(service);
}

std::optional<std::string> ExecSaveFileDialog(const std::string& filter,
                                              const std::string& file_name) {
  // A copy: the dialog's event loop may replace the service meanwhile.
  const ToxSaveFileDialogService service = Service();
  // Calling an empty std::function would throw std::bad_function_call.
  if (!service) return std::nullopt;
  return service(filter, file_name);
}

const ToxClassInfo& ToxSaveDialog::StaticClass() {
  using D = ToxSaveDialog;
  static const auto info = ToxClassBuilder<D>()
                               .Creatable()
                               .String("Filter", &D::Filter, &D::SetFilter)
                               .Default(std::string())
                               .String("FileName", &D::FileName, &D::SetFileName)
                               .Default(std::string())
                               .Build();
  return *info;
}

bool ToxSaveDialog::Execute() {
  std::optional<std::string> chosen = ExecSaveFileDialog(filter_, file_name_);
  // A cancel, or no service at all, leaves FileName as it was.
  if (!chosen) return false;
  file_name_ = std::move(*chosen);
  return true;
}

}  // namespace oxbow
