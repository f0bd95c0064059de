// The icon in the window: rendered by the same pipeline as the command-line tool from the crop
// and the effect panel's settings, and shown at the six sizes.
#include <algorithm>
#include <chrono>

#include "app/studio/glyphsmith_form.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/objects/ox_image.h"
#include "platform/timers.h"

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

void Tglyphsmithform::RefreshPreviews() {
  // The source is the copy decoded for this crop, exactly as the command-line tool decodes it,
  // or a coarser copy standing in until that arrives.
  const ToxPictureOnShow::IconSource source = picture_->SourceFor(CropRect());
  if (source.Bitmap)
    icons_.Render(*source.Bitmap, source.Crop, IconSettings());
  else
    icons_.Render(ToxBitmap(1, 1), ToxRect(0, 0, 1, 1), IconSettings());
  for (size_t i = 0; i < kIconSizes.size(); ++i)
    previews_[i]->SetBitmap(icons_.OfSize(kIconSizes[i]));
  last_refresh_ = std::chrono::steady_clock::now();
  ShowLoading();
}

void Tglyphsmithform::RefreshPreviewsSoon() {
  // At most one refresh a frame: at once when the last was a frame ago, else at the next frame.
  constexpr auto kFrame = std::chrono::milliseconds(16);
  if (preview_timer_) return;
  const auto since = std::chrono::steady_clock::now() - last_refresh_;
  if (since >= kFrame) return RefreshPreviews();
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(kFrame - since);
  preview_timer_ = platform::InstallRepeatingTimer(
      static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 1)),
      [this] {
        platform::RemoveTimer(preview_timer_);
        preview_timer_ = 0;
        RefreshPreviews();
      },
      true);
  if (!preview_timer_) RefreshPreviews();  // no event loop to wait for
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
