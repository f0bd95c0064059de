#include "oxbow/drawing/ox_filter.h"

#include <mutex>

namespace oxbow {
namespace {

// Loads run on thumbnail threads too, so the factory is read under a lock and called outside it.
struct FilterRegistry {
  std::mutex lock;
  ToxFilterFactory factory;
};

FilterRegistry& Registry() {
  static FilterRegistry registry;
  return registry;
}

}  // namespace

void SetDefaultFilterClass(ToxFilterFactory factory) {
  FilterRegistry& registry = Registry();
  std::lock_guard guard(registry.lock);
  registry.factory = std::move(factory);
}

std::unique_ptr<ToxFilter> CreateDefaultFilter() {
  ToxFilterFactory factory;
  {
    FilterRegistry& registry = Registry();
    std::lock_guard guard(registry.lock);
    factory = registry.factory;
  }
  return factory ? factory() : nullptr;
}

}  // namespace oxbow
