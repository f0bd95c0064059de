// ToxImageThread: one picture decoded for a ToxImage away from the user-interface thread. A
// small pool of worker threads decodes; the result reaches the image on the user-interface
// thread, and only while the image still exists. A request whose image died before a worker
// took it up is not decoded at all.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow {

class ToxImage;

class ToxImageThread : private IoxFreeNotify {
 public:
  // Queues the decoding of File for Image: a thumbnail fitted into the image's current size
  // with UseThumbnails, else the whole picture. Call on the user-interface thread.
  static void Create(ToxImage* image, const std::filesystem::path& file, bool use_thumbnails);
  // Requests not handed over yet (queued, decoding or waiting for the user-interface thread).
  static int Pending();
  // Pictures the workers decoded since the program started (requests skipped do not count).
  static int Decoded();
  // The workers decoding from now on: those above Count leave after their current picture;
  // 0 keeps every request queued until workers are given again. The pool starts with half the
  // processors, 1 to 4. Call on the user-interface thread.
  static void SetWorkerCount(int count);
  static int DefaultWorkerCount();

  ToxImageThread(const ToxImageThread&) = delete;
  ToxImageThread& operator=(const ToxImageThread&) = delete;
  ~ToxImageThread();

  // On a worker thread: decodes into the result bitmap only.
  void Execute();
  // On the user-interface thread: the image, if it still exists, takes the result.
  void Complete();

 private:
  ToxImageThread(ToxImage* image, std::filesystem::path file, bool use_thumbnails);

  // The image died (on the user-interface thread).
  void FreeNotify(IoxResourceObject* dying) override;

  // Set, read and cleared on the user-interface thread only: null once the image died.
  ToxImage* image_ = nullptr;
  // Set as the image dies; a worker reads it before decoding.
  std::atomic<bool> image_gone_{false};
  ToxBitmap result_;
  std::filesystem::path file_;
  bool use_thumbnails_ = true;
  bool loaded_ = false;       // written by the worker before the hand-off
  bool handed_over_ = false;  // Complete ran (on the user-interface thread)
  // Read from the image when queued: a worker thread must not look at the scene.
  float fit_width_ = 0;
  float fit_height_ = 0;
};

}  // namespace oxbow
