#include "oxbow/controls/ox_image_thread.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "oxbow/objects/ox_image.h"
#include "platform/timers.h"

namespace oxbow {

namespace {

std::atomic<int> pending_requests{0};
std::atomic<int> decoded_pictures{0};

using Job = std::shared_ptr<ToxImageThread>;

// A few workers shared by every list: hundreds of pictures scrolled into view at once would
// otherwise start hundreds of threads, each holding a decoded picture.
class DecodePool {
 public:
  DecodePool() { Start(ToxImageThread::DefaultWorkerCount()); }
  ~DecodePool() { Stop(); }

  // The workers already there finish their current picture and leave first.
  void SetWorkerCount(int count) {
    Stop();
    Start(count);
  }

  void Queue(Job job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

 private:
  void Start(int count) {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = false;
    }
    for (int i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
  }

  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
  }

  void Work() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job->Execute();
      // The only reference moves into the posted call, so the job (and its link to
      // the image in it) is released on the user-interface thread after Complete.
      platform::PostToUiThread([job = std::move(job)] { job->Complete(); });
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;  // last: joined before the queue dies
};

DecodePool& Pool() {
  static DecodePool pool;
  return pool;
}

}  // namespace

ToxImageThread::ToxImageThread(ToxImage* image, std::filesystem::path file, bool use_thumbnails)
    : image_(image),
      file_(std::move(file)),
      use_thumbnails_(use_thumbnails),
      fit_width_(std::max(1.0f, image->Width())),
      fit_height_(std::max(1.0f, image->Height())) {
  static_cast<IoxResourceObject*>(image_)->AddFreeNotify(this);
  ++pending_requests;
}

ToxImageThread::~ToxImageThread() {
  if (image_) static_cast<IoxResourceObject*>(image_)->RemoveFreeNotify(this);
  if (!handed_over_) --pending_requests;
}

void ToxImageThread::FreeNotify(IoxResourceObject*) {
  image_ = nullptr;
  image_gone_ = true;
}

void ToxImageThread::Create(ToxImage* image, const std::filesystem::path& file,
                            bool use_thumbnails) {
  if (!image) return;
  Pool().Queue(Job(new ToxImageThread(image, file, use_thumbnails)));
}

int ToxImageThread::Pending() {
  return pending_requests.load();
}

int ToxImageThread::Decoded() {
  return decoded_pictures.load();
}

void ToxImageThread::SetWorkerCount(int count) {
  Pool().SetWorkerCount(std::max(count, 0));
}

int ToxImageThread::DefaultWorkerCount() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
}

void ToxImageThread::Execute() {
  // Nobody would see the picture: the item went while the request waited.
  if (image_gone_) return;
  ++decoded_pictures;
  if (use_thumbnails_) {
    loaded_ = result_.LoadThumbnailFromFile(file_, fit_width_, fit_height_, true);
  } else {
    loaded_ = result_.LoadFromFile(file_, 0);
  }
}

void ToxImageThread::Complete() {
  // An undecodable file leaves the image as it is.
  if (loaded_ && image_) image_->SetBitmap(result_);
  if (image_) static_cast<IoxResourceObject*>(image_)->RemoveFreeNotify(this);
  image_ = nullptr;
  // Counted off here, inside the posted call, so that a loop waiting for Pending() to reach 0
  // wakes for it. The job itself may die later on the worker: the posting thread and the event
  // both hold the posted call, and whichever lets go last frees it, with no event to follow.
  handed_over_ = true;
  --pending_requests;
}

}  // namespace oxbow
