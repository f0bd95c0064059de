#include "oxbow/controls/ox_open_dialog.h"

#include <utility>

namespace oxbow {
namespace {

ToxOpenFileDialogService& Service() {
  static ToxOpenFileDialogService service;
  return service;
}

}  // namespace

void SetOpenFileDialogService(ToxOpenFileDialogService service) {
  Service() = std::move(service);
}

std::optional<std::string> ExecOpenFileDialog(const std::string& filter) {
  // A copy: the dialog's event loop may replace the service meanwhile.
  const ToxOpenFileDialogService service = Service();
  if (!service) return std::nullopt;
  return service(filter);
}

}  // namespace oxbow
