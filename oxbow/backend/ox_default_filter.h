// The image filter of this platform, on the project's own decoding and encoding engine.
#pragma once

#include "oxbow/backend/ox_image_decoder.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

// Keeps no state but why its last load failed: every call makes its own decoder and encoder
// objects, so bitmaps on several threads may load at once.
class ToxDefaultFilter : public ToxFilter {
 public:
  std::string GetFileTypes() override;
  ToxPoint GetImageSize(const std::filesystem::path& file) override;
  bool LoadFromFile(const std::filesystem::path& file, float rotate, ToxBitmap& bitmap) override;
  // UseEmbedded is ignored: the thumbnail is always made from the picture itself.
  bool LoadThumbnailFromFile(const std::filesystem::path& file, float fit_width, float fit_height,
                             bool use_embedded, ToxBitmap& bitmap) override;
  // SVG files; the failure is noted only for them.
  bool LoadVectorRegion(const std::filesystem::path& file, const ToxRect& region, int width,
                        int height, ToxBitmap& bitmap) override;
  // Other extensions than jpg, jpeg, jp2, bmp, png, tif, tiff and gif write nothing.
  bool SaveToFile(const std::filesystem::path& file, const ToxBitmap& bitmap,
                  const std::string& params) override;
  // Reads everything from the stream's position on (at most kMaxFilterStreamBytes).
  bool LoadFromStream(ToxStream& stream, ToxBitmap& bitmap) override;
  // An unknown or empty Format writes PNG.
  bool SaveToStream(ToxStream& stream, const ToxBitmap& bitmap, const std::string& format,
                    const std::string& params) override;
  std::string LastFailure() const override { return DescribeDecodeProblem(problem_); }

 private:
  ToxDecodeProblem problem_;
};

}  // namespace oxbow
