/*
 * Registers factories so the drawing layer makes a ToxDefaultFilter for images and a ToxQtCanvas
 * over each bitmap.
 */
#include "oxbow/backend/ox_backend.h"

#include <memory>

#include "oxbow/backend/ox_default_filter.h"
#include "oxbow/backend/ox_qt_canvas.h"

namespace oxbow {

void InstallBackend() {
  SetDefaultFilterClass([] { return std::make_unique<ToxDefaultFilter>(); });
  SetDefaultCanvasClass([](ToxBitmap& bitmap) { return std::make_unique<ToxQtCanvas>(bitmap); });
}

}  // namespace oxbow
