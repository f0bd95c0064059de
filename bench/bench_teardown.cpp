// Freeing a parent with many children in a scene; only the freeing is timed. It must stay
// linear: 100,000 children well under a second. The children belong to the parent through the
// tree only: taking ownership tells every owned component of each newcomer, which makes
// building (not freeing) a large owned set slow.
#include <benchmark/benchmark.h>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/scene/ox_bitmap_scene.h"

namespace {

using namespace oxbow;

void BM_FreeChildren(benchmark::State& state) {
  InstallBackend();
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    ToxBitmapScene scene(64, 64);
    auto* parent = new ToxRectangle(nullptr);
    scene.AddRootObject(parent);
    for (int i = 0; i < count; ++i) {
      auto* child = new ToxRectangle(nullptr);
      child->SetBounds(static_cast<float>(i % 64), 0, 1, 1);
      parent->AddObject(child);
    }
    state.ResumeTiming();
    delete parent;
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_FreeChildren)
    ->RangeMultiplier(4)
    ->Range(6250, 100000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
