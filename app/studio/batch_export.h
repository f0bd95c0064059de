// A batch export from the window: every picture of the list rendered and written by the
// command-line tool's code on worker threads, while the window stays responsive. What happens
// is told on the user-interface thread, in order of finishing.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/export/export_runner.h"

namespace oxbow {

class ToxBatchRun {
 public:
  struct Callbacks {
    // A picture is done; Error says why it failed, nothing when it was written.
    std::function<void(size_t index, const std::optional<std::string>& error)> done;
    // Every picture is done, or the run was cancelled (then some were never started).
    std::function<void(bool cancelled)> finished;
  };

  // Starts at once. Items name each picture's output (in a folder: never replaced) and crop.
  ToxBatchRun(std::vector<ToxExportItem> items, ToxExportWork work, Callbacks callbacks);
  // Cancels, waits for the pictures being written and tells nothing more.
  ~ToxBatchRun();
  ToxBatchRun(const ToxBatchRun&) = delete;
  ToxBatchRun& operator=(const ToxBatchRun&) = delete;

  // No further picture is started; those being written are finished, so only whole files are
  // left.
  void Cancel() { shared_->cancelled = true; }
  bool Running() const { return !shared_->finished; }

 private:
  // What the worker and the posted calls share with the window; outlives both.
  struct Shared {
    std::atomic<bool> cancelled{false};
    bool finished = false;  // user-interface thread only
    bool alive = true;      // user-interface thread only: false once the run is destroyed
    Callbacks callbacks;
  };

  std::shared_ptr<Shared> shared_;
  std::jthread worker_;
};

}  // namespace oxbow
