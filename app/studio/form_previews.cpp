// The icon in the window: rendered by the same pipeline as the command-line tool from the crop
// and the effect panel's settings, and shown at the six sizes.
#include "app/studio/glyphsmith_form.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/drawing/ox_bitmap_reduce.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/objects/ox_image.h"

namespace oxbow {

ToxIconSettings Tglyphsmithform::IconSettings() const {
  ToxIconSettings s;
  s.Shadow = shadow_check_->IsChecked();
  s.ShadowSoftness = shadow_softness_->Value();
  s.ShadowOpacity = shadow_opacity_->Value();
  s.ShadowDistance = shadow_distance_->Value();
  s.ShadowColor = StringToColor(shadow_color_->Value());
  s.Stroke = stroke_check_->IsChecked();
  s.StrokeWidth = stroke_width_->Value();
  s.StrokeColor = StringToColor(stroke_color_->Value());
  s.CornerRadius = corner_size_->Value();
  // The list shows the corner types in their order, so the index is the type.
  const int corner = stroke_corner_type_->ItemIndex();
  s.CornerType = corner >= 0 && corner <= oxCornerInnerLine ? static_cast<ToxCornerType>(corner)
                                                            : oxCornerRound;
  return s;
}

void Tglyphsmithform::DropReducedPicture() {
  reduced_picture_.reset();
  reduced_scale_ = 1;
}

void Tglyphsmithform::RefreshPreviews() {
  // A crop far larger than the master is drawn from a copy of the picture reduced by a power of
  // two that keeps at least the master's pixels across the crop, as the command-line tool
  // decodes it (the tool stops at an eighth): both steps average areas, so the icon looks the same
  // as from the whole picture, and a refresh averages at most a quarter megapixel however large the
  // photo is.
  const ToxBitmap& picture = Picture();
  ToxRect crop = CropRect();
  const auto needed = static_cast<float>(kIconMasterSize);
  const float side = std::max(RectWidth(crop), RectHeight(crop));
  int scale = 1;
  while (side / static_cast<float>(scale * 2) >= needed && scale < 64) scale *= 2;
  if (scale == 1) {
    icons_.Render(picture, crop, IconSettings());
  } else {
    if (!reduced_picture_ || reduced_scale_ != scale) {
      const int width = std::max(1, (picture.Width() + scale - 1) / scale);
      const int height = std::max(1, (picture.Height() + scale - 1) / scale);
      reduced_picture_ = ReduceBitmapArea(
          picture,
          ToxRect(0, 0, static_cast<float>(picture.Width()), static_cast<float>(picture.Height())),
          width, height);
      reduced_scale_ = scale;
    }
    const float kx =
        static_cast<float>(reduced_picture_->Width()) / static_cast<float>(picture.Width());
    const float ky =
        static_cast<float>(reduced_picture_->Height()) / static_cast<float>(picture.Height());
    icons_.Render(*reduced_picture_, MultiplyRect(crop, kx, ky), IconSettings());
  }
  for (size_t i = 0; i < kIconSizes.size(); ++i)
    previews_[i]->SetBitmap(icons_.OfSize(kIconSizes[i]));
}

void Tglyphsmithform::checkSizeChange(ToxObject* sender) {
  for (size_t i = 0; i < kIconSizes.size(); ++i) {
    if (sender && sender != size_checks_[i]) continue;
    const bool on = size_checks_[i]->IsChecked();
    previews_[i]->SetVisible(on);
    size_off_[i]->SetVisible(!on);
  }
}

void Tglyphsmithform::effectChange(ToxObject*) {
  RefreshPreviews();
}

}  // namespace oxbow
