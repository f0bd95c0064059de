/*
 * Owns a block of premultiplied 32-bit pixels with its size, a canvas made on first use and a
 * handle. It can instead draw through a linked resource object, found by pointer or by name.
 * Reallocate replaces the block: it checks the limits, runs OnBeforeRealloc, drops the canvas and
 * the handle, allocates, clears to 0 and runs OnAfterRealloc. Pixel edits change the words in
 * place and then call Changed. File and stream input and output go through a filter from
 * CreateDefaultFilter, and the pixels are stored as a binary "PNG" property through SaveToStream
 * and LoadFromStream.
 */
#include "oxbow/drawing/ox_bitmap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <span>
#include <stdexcept>
#include <system_error>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"
#include "oxbow/drawing/ox_bitmap_rotate.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

// Pixels are handled as 32-bit words 0xAABBGGRR, which is the byte order R, G, B, A only here.
static_assert(std::endian::native == std::endian::little);

const ToxClassInfo& ToxBitmap::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxBitmap>()
          .Creatable()
          .Component(
              "Resource",
              [](const ToxBitmap& b) { return dynamic_cast<ToxComponent*>(b.Resource()); },
              [](ToxBitmap& b, ToxComponent* c) {
                b.SetResource(dynamic_cast<IoxResourceObject*>(c));
              })
          .NotStored()
          .String("ResourceName", &ToxBitmap::ResourceName, &ToxBitmap::SetResourceName)
          .Default(std::string())
          .Build();
  return *info;
}

ToxBitmap::ToxBitmap(int width, int height) {
  Reallocate(width, height);
}

std::unique_ptr<ToxBitmap> ToxBitmap::CreateFromStream(ToxStream& stream) {
  auto bitmap = std::make_unique<ToxBitmap>();
  bitmap->LoadFromStream(stream);
  return bitmap;
}

ToxBitmap::~ToxBitmap() {
  canvas_.reset();
  // The canvas is released first, so OnDestroyHandle runs while the rest of the bitmap is still in
  // place.
  if (OnDestroyHandle) OnDestroyHandle(*this);
  handle_ = nullptr;
}

uint32_t* ToxBitmap::Scanline(int row) {
  // Rows out of range give null. The size_t arithmetic keeps row times width from overflowing int
  // on large bitmaps.
  if (!pixels_ || row < 0 || row >= height_) return nullptr;
  return pixels_.get() + static_cast<size_t>(row) * static_cast<size_t>(width_);
}

const uint32_t* ToxBitmap::Scanline(int row) const {
  return const_cast<ToxBitmap*>(this)->Scanline(row);
}

ToxCanvas* ToxBitmap::Canvas() {
  if (!canvas_) canvas_ = CreateDefaultCanvas(*this);
  return canvas_.get();
}

void ToxBitmap::SetSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Reallocate(width, height);
}

void ToxBitmap::Reallocate(int width, int height) {
  // Sizes below 1 become 1, so a bitmap always has at least one pixel: 0 x 5 becomes 1 x 5.
  width = std::max(width, 1);
  height = std::max(height, 1);
  // The product is taken in 64 bits so the limit check cannot overflow itself: 50000 x 50000 is
  // 2.5e9, beyond int range.
  const int64_t count = int64_t{width} * height;
  if (width > kMaxBitmapSide || height > kMaxBitmapSide || count > kMaxBitmapPixels)
    throw std::length_error("Bitmap size " + std::to_string(width) + " x " +
                            std::to_string(height) + " is too large");
  // OnBeforeRealloc runs before the canvas and the handle go; OnAfterRealloc runs only once the
  // new block is cleared and sized.
  if (OnBeforeRealloc) OnBeforeRealloc(*this);
  canvas_.reset();
  if (OnDestroyHandle) OnDestroyHandle(*this);
  handle_ = nullptr;
  // Empty until the new block exists, so a failed allocation leaves no stale size behind.
  width_ = height_ = 0;
  pixels_.reset();
  // make_unique_for_overwrite leaves the words uninitialised; Clear(0) fills them straight after.
  pixels_ = std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(count));
  width_ = width;
  height_ = height;
  Clear(0);
  need_update_ = true;
  if (OnAfterRealloc) OnAfterRealloc(*this);
}

void ToxBitmap::Clear(ToxColor color) {
  // The colour is premultiplied once and written to every pixel.
  std::fill_n(pixels_.get(), static_cast<size_t>(width_) * height_, PremultiplyColor(color));
  need_update_ = true;
}

void ToxBitmap::Changed() {
  OnChange(this);
}

IoxResourceObject* ToxBitmap::DrawingResource() const {
  // A linked object counts only while it has a bitmap. Otherwise the name is looked up, and a
  // match without a bitmap also gives null.
  if (resource_) return resource_->ResourceBitmap() ? resource_.Get() : nullptr;
  IoxResourceObject* found = FindResourceObject(resource_name_);
  return found && found->ResourceBitmap() ? found : nullptr;
}

void ToxBitmap::SetResource(IoxResourceObject* resource) {
  if (resource_ == resource) return;
  resource_.Reset(resource);
  // Resource is not stored, so the name taken from the linked object is what gets streamed.
  resource_name_ = resource ? resource->ResourceObjectName() : std::string();
  Changed();
}

void ToxBitmap::SetResourceName(const std::string& name) {
  if (name == resource_name_) return;
  resource_name_ = name;
  // A link to an object of another name would draw something the name no longer says.
  if (resource_ && resource_->ResourceObjectName() != name) resource_.Reset();
  Changed();
}

ToxBitmap& ToxBitmap::DrawableBitmap() {
  // The lookup by name happens on demand and is kept in resource_; a failed lookup is tried again
  // on the next call.
  if (!resource_ && !resource_name_.empty()) {
    if (IoxResourceObject* found = DrawingResource()) resource_.Reset(found);
  }
  ToxBitmap* linked = resource_ ? resource_->ResourceBitmap() : nullptr;
  return linked ? *linked : *this;
}

void ToxBitmap::Assign(const ToxPersistent& source) {
  const auto* other = dynamic_cast<const ToxBitmap*>(&source);
  if (!other) return inherited::Assign(source);
  if (other == this) return;
  // A source that draws from a resource is copied as a link, and this bitmap's own pixels stay as
  // they are. Otherwise the size is matched first and then the pixels are copied.
  if (IoxResourceObject* resource = other->DrawingResource()) {
    resource_.Reset(resource);
    resource_name_ = other->resource_name_;
  } else {
    SetSize(other->width_, other->height_);
    std::copy_n(other->pixels_.get(), static_cast<size_t>(width_) * height_, pixels_.get());
    need_update_ = true;
  }
  Changed();
}

void ToxBitmap::Rotate(float angle) {
  if (angle == 0 || !std::isfinite(angle)) return;
  // Zero and non-finite angles do nothing. Otherwise the rotated copy is assigned back, so the
  // size may change.
  Assign(*RotatedBitmap(*this, angle));
}

void ToxBitmap::FlipHorizontal() {
  for (int y = 0; y < height_; ++y) std::reverse(Scanline(y), Scanline(y) + width_);
  Changed();
}

void ToxBitmap::FlipVertical() {
  // Only the top half is walked, each row being swapped with its mirror; with an odd height the
  // middle row stays put.
  for (int y = 0; y < height_ / 2; ++y)
    std::swap_ranges(Scanline(y), Scanline(y) + width_, Scanline(height_ - 1 - y));
  Changed();
}

void ToxBitmap::InvertAlpha() {
  for (uint32_t& p : std::span(pixels_.get(), static_cast<size_t>(width_) * height_)) {
    const ToxColor straight = UnpremultiplyColor(p);
    // Alpha is inverted on the straight colour and then premultiplied again: alpha 255 becomes 0,
    // and 64 becomes 191.
    p = PremultiplyColor((straight & 0x00FFFFFF) | (255 - (straight >> 24)) << 24);
  }
  Changed();
}

void ToxBitmap::FillColor(ToxColor color) {
  // Every pixel of one alpha gets the same colour, worked out once per alpha.
  std::array<uint32_t, 256> by_alpha;
  for (uint32_t alpha = 0; alpha < 256; ++alpha)
    by_alpha[alpha] = PremultiplyColor(ColorWithOpacity(color, static_cast<float>(alpha) / 255.0f));
  for (uint32_t& p : std::span(pixels_.get(), static_cast<size_t>(width_) * height_)) {
    const uint32_t alpha = p >> 24;
    // Pixels with alpha 0 stay as they are; every other pixel takes the colour at its own alpha,
    // so the shape keeps its soft edges.
    if (alpha != 0) p = by_alpha[alpha];
  }
  need_update_ = true;
  Changed();
}

std::vector<uint8_t> ToxBitmap::CreateMask() const {
  std::vector<uint8_t> mask(static_cast<size_t>(width_) * height_);
  std::transform(pixels_.get(), pixels_.get() + mask.size(), mask.begin(),
                 [](uint32_t p) { return static_cast<uint8_t>(p >> 24); });
  return mask;
}

void ToxBitmap::ApplyMask(const uint8_t* mask, int dx, int dy) {
  for (int y = 0; y < height_ && mask; ++y) {
    const int64_t sy = int64_t{y} - dy;
    if (sy < 0 || sy >= height_) continue;
    uint32_t* row = Scanline(y);
    for (int x = 0; x < width_; ++x) {
      const int64_t sx = int64_t{x} - dx;
      if (sx < 0 || sx >= width_) continue;
      // Pixel (x, y) reads the mask byte at (x - dx, y - dy), and pixels whose source falls
      // outside the bitmap stay unchanged. The mask must hold width x height bytes in row order,
      // as CreateMask returns. A byte m scales opacity by (255 - m)/255, so 255 makes the pixel
      // transparent.
      const uint8_t m = mask[sy * width_ + sx];
      if (m != 0)
        row[x] = PremultiplyColor(ColorWithOpacity(UnpremultiplyColor(row[x]), (255 - m) / 255.0f));
    }
  }
  need_update_ = true;
  Changed();
}

bool ToxBitmap::LoadFromFile(const std::filesystem::path& file, float rotate) {
  std::error_code error;
  // A missing file, or an existence check that fails, returns false without touching the bitmap.
  if (!std::filesystem::exists(file, error)) return false;
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter || !filter->LoadFromFile(file, rotate, *this)) return false;
  Changed();
  return true;
}

bool ToxBitmap::LoadThumbnailFromFile(const std::filesystem::path& file, float fit_width,
                                      float fit_height, bool use_embedded) {
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter || !filter->LoadThumbnailFromFile(file, fit_width, fit_height, use_embedded, *this))
    return false;
  Changed();
  return true;
}

bool ToxBitmap::SaveToFile(const std::filesystem::path& file, const std::string& params) {
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  return filter && filter->SaveToFile(file, *this, params);
}

bool ToxBitmap::LoadFromStream(ToxStream& stream) {
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) return false;
  // A stream at its start goes straight to the filter. Otherwise the rest, up to
  // kMaxFilterStreamBytes, is copied into a memory stream positioned at 0, so the filter always
  // starts reading at 0.
  if (stream.Position() <= 0) return filter->LoadFromStream(stream, *this);
  const int64_t remaining = stream.Remaining();
  if (remaining > kMaxFilterStreamBytes) return false;
  ToxMemoryStream rest;
  try {
    rest.CopyFrom(stream, std::max<int64_t>(remaining, 0));
  } catch (const ToxStreamError&) {
    return false;
  }
  rest.SetPosition(0);
  return filter->LoadFromStream(rest, *this);
}

bool ToxBitmap::SaveToStream(ToxStream& stream) {
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) return false;
  const uint32_t* begin = pixels_.get();
  const uint32_t* end = begin + static_cast<size_t>(width_) * height_;
  // A fully opaque bitmap is saved as JPEG at quality 100; any pixel with alpha below 255 switches
  // to PNG, which keeps alpha.
  const bool opaque = std::all_of(begin, end, [](uint32_t p) { return p >> 24 == 255; });
  return opaque ? filter->SaveToStream(stream, *this, "jpeg", "quality=100")
                : filter->SaveToStream(stream, *this, "png", "");
}

void ToxBitmap::DefineProperties(ToxFiler& filer) {
  inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "PNG", [this](ToxStream& s) { LoadFromStream(s); }, [this](ToxStream& s) { SaveToStream(s); },
      int64_t{width_} * height_ > 0);
}

}  // namespace oxbow
