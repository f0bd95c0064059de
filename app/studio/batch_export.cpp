/*
 * Runs a batch export on one worker thread, which hands the items to RunExport with one thread per
 * core and at least one, since hardware_concurrency may report zero. Each picture's result and the
 * final finish are posted to the user-interface thread. The callbacks run there only while the run
 * still exists. The posted calls hold the shared state by shared pointer, so they find valid
 * memory even after the run is destroyed.
 */
#include "app/studio/batch_export.h"

#include <algorithm>

#include "platform/timers.h"

namespace oxbow {

ToxBatchRun::ToxBatchRun(std::vector<ToxExportItem> items, ToxExportWork work, Callbacks callbacks)
    : shared_(std::make_shared<Shared>()) {
  shared_->callbacks = std::move(callbacks);
  worker_ = std::jthread([shared = shared_, items = std::move(items), work = std::move(work)] {
    // A picture per core, as the command-line tool works.
    const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    RunExport(
        items, work, threads,
        [&shared](size_t index, const std::optional<std::string>& error) {
          // Index and error are copied into the posted call because it runs later, on another
          // thread.
          platform::PostToUiThread([shared, index, error] {
            if (shared->alive && shared->callbacks.done) shared->callbacks.done(index, error);
          });
        },
        [&shared] { return shared->cancelled.load(); });
    platform::PostToUiThread([shared] {
      shared->finished = true;
      if (shared->alive && shared->callbacks.finished)
        shared->callbacks.finished(shared->cancelled.load());
    });
  });
}

ToxBatchRun::~ToxBatchRun() {
  // Calls still queued check alive first, so none reaches a window that has destroyed the run. The
  // jthread member then joins after this body.
  shared_->alive = false;
  shared_->cancelled = true;
  // The jthread joins: the pictures being written are finished first.
}

}  // namespace oxbow
