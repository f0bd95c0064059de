/*
 * Holds one process-wide clipboard service and routes text reads and writes through it. When no
 * service is installed, text falls back to a static string kept in this process. Pictures come
 * only from a service and are checked before they are copied into a bitmap.
 */
#include "oxbow/controls/ox_clipboard.h"

#include <cstring>
#include <stdexcept>
#include <utility>

#include "oxbow/drawing/ox_bitmap.h"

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
  // A service missing either text function is replaced by an empty one, and this also drops any
  // get_picture it carried.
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

bool ClipboardPictureTo(ToxBitmap& target) {
  const ToxClipboardService& service = Service();
  if (!service.get_picture) return false;
  const platform::ClipboardPicture picture = service.get_picture();
  // A picture is accepted only with a positive size and exactly width × height pixels; a 3 × 2
  // picture must carry 6.
  if (picture.width < 1 || picture.height < 1 ||
      picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
    return false;
  // The picture is built in a local bitmap first, so a failed allocation returns false and leaves
  // Target untouched.
  try {
    ToxBitmap copy(picture.width, picture.height);
    // Copies pixels.size() × 4 bytes, four bytes per pixel element, straight into the bitmap's
    // bits.
    std::memcpy(copy.Bits(), picture.pixels.data(), picture.pixels.size() * 4);
    target.Assign(copy);
  } catch (const std::length_error&) {
    return false;
  }
  return true;
}

}  // namespace oxbow
