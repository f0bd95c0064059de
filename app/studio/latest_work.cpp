/*
 * Runs handed-over jobs on one worker thread, keeping only the newest waiting job. Run and Cancel
 * count tickets on the user-interface thread. A completion posted back runs only while its ticket
 * is still the latest, so each Run or Cancel drops every earlier completion still on its way.
 */
#include "app/studio/latest_work.h"

#include <utility>

#include "platform/timers.h"

namespace oxbow {

ToxLatestWork::ToxLatestWork()
    : shared_(std::make_shared<Shared>()), worker_([shared = shared_] { Work(shared); }) {}

ToxLatestWork::~ToxLatestWork() {
  shared_->alive = false;
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    shared_->waiting = nullptr;
  }
  shared_->wake.notify_all();
  worker_.join();
}

void ToxLatestWork::Run(Job job) {
  // Incremented before the job is queued, so a completion already posted for an older ticket fails
  // the check in Work.
  const uint64_t ticket = ++shared_->latest;
  {
    const std::lock_guard lock(shared_->mutex);
    shared_->waiting = std::move(job);
    shared_->waiting_ticket = ticket;
  }
  shared_->wake.notify_one();
}

void ToxLatestWork::Cancel() {
  shared_->delivered = ++shared_->latest;
  const std::lock_guard lock(shared_->mutex);
  shared_->waiting = nullptr;
}

bool ToxLatestWork::Busy() const {
  return shared_->delivered != shared_->latest;
}

void ToxLatestWork::Work(const std::shared_ptr<Shared>& shared) {
  for (;;) {
    Job job;
    uint64_t ticket = 0;
    {
      std::unique_lock lock(shared->mutex);
      shared->wake.wait(lock, [&] { return shared->stopping || shared->waiting != nullptr; });
      if (shared->stopping) return;
      job = std::move(shared->waiting);
      shared->waiting = nullptr;
      ticket = shared->waiting_ticket;
    }
    Completion completion = job();
    platform::PostToUiThread([shared, ticket, completion = std::move(completion)] {
      // A dropped completion leaves delivered behind, so Busy stays true until the newest ticket's
      // completion runs or Cancel moves delivered forward.
      if (!shared->alive || ticket != shared->latest) return;
      shared->delivered = ticket;
      if (completion) completion();
    });
  }
}

}  // namespace oxbow
