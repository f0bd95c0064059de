#include "oxbow/controls/ox_clipboard.h"

#include <utility>

namespace oxbow {
namespace {

ToxClipboardService& Service() {
  static ToxClipboardService service;
  return service;
}

WideString& LocalText() {
  static WideString text;
  return text;
}

}  // namespace

void SetClipboardService(ToxClipboardService service) {
  if (!service.get_text || !service.set_text) service = {};
  Service() = std::move(service);
}

WideString ClipboardText() {
  const ToxClipboardService& service = Service();
  return service.get_text ? service.get_text() : LocalText();
}

void SetClipboardText(const WideString& text) {
  const ToxClipboardService& service = Service();
  if (service.set_text)
    service.set_text(text);
  else
    LocalText() = text;
}

}  // namespace oxbow
