// The library's raster image: Width × Height 32-bit pixels, bytes R, G, B, A, premultiplied,
// row 0 on top, no row padding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_color.h"
#include "oxbow/drawing/ox_resource_link.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

// Larger bitmaps are refused before anything is allocated (2^28 pixels is 1 GiB of pixels).
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 28;
inline constexpr int kMaxBitmapSide = 65535;

class ToxCanvas;

class ToxBitmap : public ToxPersistent {
  OX_CLASS(ToxBitmap, ToxPersistent)

  // At least 1 × 1; all pixels transparent. Raises std::length_error beyond the limits above.
  explicit ToxBitmap(int width = 0, int height = 0);
  // An empty bitmap loaded from the stream's current position.
  static std::unique_ptr<ToxBitmap> CreateFromStream(ToxStream& stream);
  ~ToxBitmap() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Width × Height × 4 bytes.
  uint8_t* Bits() { return reinterpret_cast<uint8_t*>(pixels_.get()); }
  const uint8_t* Bits() const { return reinterpret_cast<const uint8_t*>(pixels_.get()); }
  // The first pixel of Row as a little-endian 32-bit word (0xAABBGGRR); null outside.
  uint32_t* Scanline(int row);
  const uint32_t* Scanline(int row) const;

  // The canvas back end's native object for these pixels; released through OnDestroyHandle.
  void* Handle() const { return handle_; }
  void SetHandle(void* handle) { handle_ = handle; }
  // A canvas of the default class over these pixels, made on first use and freed when the
  // pixels are reallocated; null when no canvas class is installed.
  ToxCanvas* Canvas();
  bool NeedUpdate() const { return need_update_; }
  void SetNeedUpdate(bool value) { need_update_ = value; }

  ToxEvent<ToxBitmap*> OnChange;
  std::function<void(ToxBitmap&)> OnDestroyHandle;
  std::function<void(ToxBitmap&)> OnBeforeRealloc;
  std::function<void(ToxBitmap&)> OnAfterRealloc;

  // Link to a bitmap resource of the active style, not owned; cleared when it dies.
  IoxResourceObject* Resource() const { return resource_.Get(); }
  void SetResource(IoxResourceObject* resource);
  const std::string& ResourceName() const { return resource_name_; }
  void SetResourceName(const std::string& name);
  // What canvases draw: the linked resource's bitmap (looked up by name on first need),
  // otherwise this bitmap.
  ToxBitmap& DrawableBitmap();

  // Sides below 1 count as 1. Raises std::length_error, leaving the bitmap as it was, when
  // the size is beyond the limits above.
  void SetSize(int width, int height);
  // Every pixel := PremultiplyColor(Color), channels as given.
  void Clear(ToxColor color);
  void Assign(const ToxPersistent& source) override;

  // Turns the picture clockwise by Angle degrees about its centre.
  void Rotate(float angle);
  void FlipHorizontal();
  void FlipVertical();
  void InvertAlpha();
  // Colour in pixel channel order (callers apply SwapRedBlue).
  void FillColor(ToxColor color);
  // Each pixel's alpha, row-major.
  std::vector<uint8_t> CreateMask() const;
  void ApplyMask(const uint8_t* mask, int dx, int dy);

  bool LoadFromFile(const std::filesystem::path& file, float rotate = 0);
  bool LoadThumbnailFromFile(const std::filesystem::path& file, float fit_width, float fit_height,
                             bool use_embedded = true);
  bool SaveToFile(const std::filesystem::path& file, const std::string& params = "");
  bool LoadFromStream(ToxStream& stream);
  // PNG when any pixel is not opaque, JPEG at quality 100 otherwise.
  bool SaveToStream(ToxStream& stream);

  void DefineProperties(ToxFiler& filer) override;

 private:
  void Reallocate(int width, int height);
  // The linked resource object when it has a bitmap, looked up by name if not linked yet.
  IoxResourceObject* DrawingResource() const;
  void Changed();

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<uint32_t[]> pixels_;
  void* handle_ = nullptr;
  std::unique_ptr<ToxCanvas> canvas_;
  bool need_update_ = false;
  ToxWeakRef<IoxResourceObject> resource_;
  std::string resource_name_;
};

}  // namespace oxbow
