#include "oxbow/controls/ox_color_dialog.h"

#include <utility>

namespace oxbow {
namespace {

ToxColorDialogService& Service() {
  static ToxColorDialogService service;
  return service;
}

}  // namespace

void SetColorDialogService(ToxColorDialogService service) {
  Service() = std::move(service);
}

bool ExecColorDialog(ToxColor& color) {
  // A copy: the dialog runs an event loop, in which the service may be replaced.
  const ToxColorDialogService service = Service();
  if (!service) return false;
  ToxColor chosen = color;
  if (!service(chosen)) return false;
  color = chosen;
  return true;
}

}  // namespace oxbow
