// ToxImageThread: one picture decoded for a ToxImage away from the user-interface thread. A
// small pool of worker threads decodes; the result reaches the image on the user-interface
// thread, and only while the image still exists.
#pragma once

#include <filesystem>
#include <memory>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

class ToxImage;

class ToxImageThread {
 public:
  // Queues the decoding of File for Image: a thumbnail fitted into the image's current size
  // with UseThumbnails, else the whole picture. Call on the user-interface thread.
  static void Create(ToxImage* image, const std::filesystem::path& file, bool use_thumbnails);
  // Requests not handed over yet (queued, decoding or waiting for the user-interface thread).
  static int Pending();

  ToxImageThread(const ToxImageThread&) = delete;
  ToxImageThread& operator=(const ToxImageThread&) = delete;
  ~ToxImageThread();

  // On a worker thread: decodes into the result bitmap only.
  void Execute();
  // On the user-interface thread: the image, if it still exists, takes the result.
  void Complete();

 private:
  ToxImageThread(ToxImage* image, std::filesystem::path file, bool use_thumbnails);

  // Created, read and released on the user-interface thread only.
  ToxWeakRef<ToxImage> image_;
  ToxBitmap result_;
  std::filesystem::path file_;
  bool use_thumbnails_ = true;
  bool loaded_ = false;  // written by the worker before the hand-off
  // Read from the image when queued: a worker thread must not look at the scene.
  float fit_width_ = 0;
  float fit_height_ = 0;
};

}  // namespace oxbow
