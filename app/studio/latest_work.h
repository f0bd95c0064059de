// ToxLatestWork: one worker thread that decodes for the window and runs only the newest job.
// A job handed over while another waits replaces it; a job's completion reaches the
// user-interface thread only when no newer job was handed over since, no Cancel came between,
// and the ToxLatestWork still lives. So a newer selection cancels an older decode, and a
// picture's pixels never arrive for another picture.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace oxbow {

class ToxLatestWork {
 public:
  // What a job hands back to run on the user-interface thread; may be empty.
  using Completion = std::function<void()>;
  // Runs on the worker thread: it must not touch the scene.
  using Job = std::function<Completion()>;

  ToxLatestWork();
  // Waits for a running job to end; its completion is dropped.
  ~ToxLatestWork();
  ToxLatestWork(const ToxLatestWork&) = delete;
  ToxLatestWork& operator=(const ToxLatestWork&) = delete;

  // On the user-interface thread.
  void Run(Job job);
  void Cancel();
  // A job waits, runs or its completion has not run yet.
  bool Busy() const;

 private:
  // Shared with the worker and with completions still on their way.
  struct Shared {
    std::mutex mutex;
    std::condition_variable wake;
    Job waiting;  // guarded by mutex
    uint64_t waiting_ticket = 0;
    bool stopping = false;
    // User-interface thread only.
    uint64_t latest = 0;     // the ticket of the newest job or cancel
    uint64_t delivered = 0;  // the newest ticket whose completion ran or was dropped
    bool alive = true;
  };

  static void Work(const std::shared_ptr<Shared>& shared);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;  // last: joined before the rest goes
};

}  // namespace oxbow
