#include "oxbow/controls/ox_form_window_service.h"

#include <utility>

namespace oxbow {
namespace {

ToxFormWindowService& Service() {
  static ToxFormWindowService service;
  return service;
}

}  // namespace

void SetFormWindowService(ToxFormWindowService service) {
  Service() = std::move(service);
}

std::unique_ptr<platform::IFormWindow> CreateFormWindow(platform::ISceneInput* input, int width,
                                                        int height, const std::string& title) {
  // A copy: making the window may replace the service meanwhile.
  const ToxFormWindowService service = Service();
  if (!service) return nullptr;
  return service(input, width, height, title);
}

}  // namespace oxbow
