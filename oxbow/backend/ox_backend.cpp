#include "oxbow/backend/ox_backend.h"

#include <memory>

#include "oxbow/backend/ox_default_filter.h"

namespace oxbow {

void InstallBackend() {
  SetDefaultFilterClass([] { return std::make_unique<ToxDefaultFilter>(); });
}

}  // namespace oxbow
