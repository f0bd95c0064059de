#include "oxbow/objects/ox_image.h"

#include <array>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_variant_refs.h"
#include "oxbow/objects/ox_design_outline.h"

namespace oxbow {
namespace {

struct Piece {
  ToxRect source;
  ToxRect dest;
};

// Column and row edges of the source (bitmap W × H) and the destination (object Width ×
// Height) cut by Margins: corners keep their size, edges stretch along their length and the
// centre both ways.
std::array<Piece, 9> NinePieces(const ToxRect& margins, float w, float h, float width,
                                float height) {
  const float source_x[] = {0, margins.Left, w - margins.Right, w};
  const float source_y[] = {0, margins.Top, h - margins.Bottom, h};
  const float dest_x[] = {0, margins.Left, width - margins.Right, width};
  const float dest_y[] = {0, margins.Top, height - margins.Bottom, height};
  std::array<Piece, 9> pieces;
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      pieces[row * 3 + column] = {
          {source_x[column], source_y[row], source_x[column + 1], source_y[row + 1]},
          {dest_x[column], dest_y[row], dest_x[column + 1], dest_y[row + 1]}};
  return pieces;
}

// The bitmap of Object when it is an image or a bitmap resource.
const ToxBitmap* BitmapOf(ToxObject& object) {
  if (auto* image = dynamic_cast<ToxImage*>(&object)) return &image->Bitmap();
  return object.ResourceBitmap();
}

const ToxBitmap* FindBitmapAt(ToxObject& object, const void* address) {
  if (const ToxBitmap* bitmap = BitmapOf(object); bitmap == address) return bitmap;
  for (ToxObject* child : object.ChildList())
    if (const ToxBitmap* found = FindBitmapAt(*child, address)) return found;
  return nullptr;
}

}  // namespace

const ToxClassInfo& ToxImage::StaticClass() {
  using I = ToxImage;
  static const auto info =
      ToxClassBuilder<I>()
          .Creatable()
          .Object("Bitmap", [](I& i) { return &i.bitmap_; })
          .Object("BitmapMargins", [](I& i) { return &i.bitmap_margins_; })
          .Enum("WrapMode", &I::WrapMode, &I::SetWrapMode)
          .Default(oxImageFit)
          .Boolean("DisableInterpolation", &I::DisableInterpolation, &I::SetDisableInterpolation)
          .Default(false)
          .Event("OnBitmapLoaded", &I::OnBitmapLoaded)
          .Build();
  return *info;
}

ToxImage::ToxImage(ToxComponent* owner) : ToxVisualObject(owner) {
  bitmap_.OnChange = [this](ToxBitmap*) { Changed(); };
  bitmap_margins_.OnChange = [this](ToxPersistent*) { Changed(); };
}

void ToxImage::Changed() {
  reduced_.Clear();
  SetEffectBitmapStale(true);
  Repaint();
}

void ToxImage::SetWrapMode(ToxImageWrap value) {
  if (value == wrap_mode_) return;
  wrap_mode_ = value;
  Changed();
}

void ToxImage::SetDisableInterpolation(bool value) {
  if (value == disable_interpolation_) return;
  disable_interpolation_ = value;
  Changed();
}

// Data binding.

std::string ToxImage::GetData() {
  return ObjectToVariant(&bitmap_);
}

// Addresses are only trusted when they are found among the objects of this tree: a text is
// no proof that a bitmap lives there.
const ToxBitmap* ToxImage::FindReferencedBitmap(const std::string& reference) {
  const void* address = VariantToObject(reference);
  if (!address) return nullptr;
  ToxObject* root = this;
  while (root->Parent()) root = root->Parent();
  return FindBitmapAt(*root, address);
}

// Data arrives from bindings, which have no one to tell: what cannot be shown is ignored and
// the image keeps its bitmap.
void ToxImage::SetData(const std::string& value) {
  if (VariantIsObject(value)) {
    if (const ToxBitmap* source = FindReferencedBitmap(value)) bitmap_.Assign(*source);
    return;
  }
  if (!bitmap_.LoadFromFile(value)) return;
  if (IsLoading()) return;
  OnBitmapLoaded(this);
  Repaint();
}

// Painting.

void ToxImage::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxBitmap& bitmap = bitmap_.DrawableBitmap();
  if (bitmap_margins_.IsEmpty())
    PaintWrapped(*canvas, bitmap);
  else
    PaintNinePieces(*canvas, bitmap);
  DrawDesignOutline(*this, *canvas);
}

void ToxImage::PaintWrapped(ToxCanvas& canvas, const ToxBitmap& bitmap) {
  const ToxRect local = LocalRect();
  const ToxRect whole{0, 0, static_cast<float>(bitmap.Width()),
                      static_cast<float>(bitmap.Height())};
  const float opacity = AbsoluteOpacity();
  // Only the image's own pixels tell it when they change; a style's bitmap is reduced afresh.
  ToxReducedBitmapCache* cache = &bitmap == &bitmap_ ? &reduced_ : nullptr;
  switch (wrap_mode_) {
    case oxImageOriginal: {
      ToxCanvasSaveGuard saved(canvas);
      canvas.IntersectClipRect(local);
      canvas.DrawBitmap(bitmap, whole, whole, opacity, true);
      break;
    }
    case oxImageFit: {
      ToxRect r = whole;
      RectFit(r, local);
      canvas.DrawBitmap(bitmap, whole, r, opacity, disable_interpolation_, cache);
      break;
    }
    case oxImageStretch:
      canvas.DrawBitmap(bitmap, whole, local, opacity, disable_interpolation_, cache);
      break;
    case oxImageTile: {
      // A bitmap brush lays the copies from the corner in one call, however many there are.
      ToxCanvasSaveGuard saved(canvas);
      canvas.Fill().SetStyle(oxBrushBitmap);
      canvas.Fill().Bitmap()->SetWrapMode(oxWrapTile);
      canvas.Fill().Bitmap()->Bitmap()->Assign(bitmap);
      canvas.FillRect(local, 0, 0, AllCorners, opacity);
      break;
    }
  }
}

void ToxImage::PaintNinePieces(ToxCanvas& canvas, const ToxBitmap& bitmap) {
  const float opacity = AbsoluteOpacity();
  for (const Piece& piece : NinePieces(bitmap_margins_.Rect(), static_cast<float>(bitmap.Width()),
                                       static_cast<float>(bitmap.Height()), Width(), Height()))
    canvas.DrawBitmap(bitmap, piece.source, piece.dest, opacity, true);
}

}  // namespace oxbow
