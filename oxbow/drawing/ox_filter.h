// The image file reader and writer. Exactly one filter class is active; the platform binding
// installs it. Every load or save creates its own filter, so filters keep no shared state and
// threads may load concurrently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxBitmap;

// Stream loads refuse larger remainders instead of copying them into memory.
inline constexpr int64_t kMaxFilterStreamBytes = int64_t{1} << 30;

class ToxFilter {
 public:
  virtual ~ToxFilter() = default;

  // File patterns this filter reads, separated by ";".
  virtual std::string GetFileTypes() { return {}; }
  // (width, height) without decoding pixels; (0, 0) when unreadable.
  virtual ToxPoint GetImageSize(const std::filesystem::path& /*file*/) { return {0, 0}; }
  // False leaves the bitmap untouched.
  virtual bool LoadFromFile(const std::filesystem::path& file, float rotate, ToxBitmap& bitmap) = 0;
  virtual bool LoadThumbnailFromFile(const std::filesystem::path& file, float fit_width,
                                     float fit_height, bool use_embedded, ToxBitmap& bitmap) = 0;
  // Format by the extension; Params "quality=N" (0-100) for lossy formats.
  virtual bool SaveToFile(const std::filesystem::path& file, const ToxBitmap& bitmap,
                          const std::string& params) = 0;
  virtual bool LoadFromStream(ToxStream& stream, ToxBitmap& bitmap) = 0;
  virtual bool SaveToStream(ToxStream& stream, const ToxBitmap& bitmap, const std::string& format,
                            const std::string& params) = 0;
  // Pictures drawn from vectors only: Region (in the picture's pixels, as GetImageSize counts
  // them) drawn sharply into a Width × Height bitmap. False for any other picture, leaving the
  // bitmap untouched.
  virtual bool LoadVectorRegion(const std::filesystem::path& /*file*/, const ToxRect& /*region*/,
                                int /*width*/, int /*height*/, ToxBitmap& /*bitmap*/) {
    return false;
  }
  // Why this filter's last load answered false, as a short lower-case text; empty when it
  // cannot tell.
  virtual std::string LastFailure() const { return {}; }
};

using ToxFilterFactory = std::function<std::unique_ptr<ToxFilter>()>;
// Set once by the platform binding at start-up.
void SetDefaultFilterClass(ToxFilterFactory factory);
// A new instance of the active filter, or null when none is installed.
std::unique_ptr<ToxFilter> CreateDefaultFilter();

}  // namespace oxbow
