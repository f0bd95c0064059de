/*
 * Implements a scroll box that moves its children into one ToxScrollContent, clipped to the look's
 * "content" part, and shifts that content by the values of a vertical and a horizontal scroll bar
 * taken from the look. ApplyStyle picks the bars and the viewport part. Realign, unless loading or
 * while update_count_ is nonzero, measures the children, sizes and shows the bars, and places the
 * content at the viewport origin minus the offsets. Bar changes come back through OnChange and
 * move the content. The wheel and flings glide through ScrollTo, which animates the bar's Value.
 */
#include "oxbow/controls/ox_scroll_box.h"

#include <algorithm>

#include "oxbow/ani/ox_float_animation.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_scroll_bar.h"

namespace oxbow {

namespace {

// Wheel deltas are divided by this, so a delta of 120 counts as one notch.
constexpr float kWheelNotch = 120;
constexpr float kNotchSmallChanges = 3;  // a notch moves three fifths of a page
constexpr float kFlingFactor = 7;        // a fling glides on for seven times the last move
// The length passed to SetDuration for every scroll glide.
constexpr float kScrollDuration = 0.7f;

// Hidden bars are parked far outside the viewport, where they cannot be hit.
constexpr float kParkingPosition = -100000;

// The largest Value a bar accepts. Example: Max 500 with ViewportSize 200 gives 300.
float Largest(const ToxScrollBar& bar) {
  return bar.Max() - bar.ViewportSize();
}

}  // namespace

// ToxScrollContent

const ToxClassInfo& ToxScrollContent::StaticClass() {
  static const auto info = ToxClassBuilder<ToxScrollContent>()
                               .Creatable()
                               // The constructor differs from the inherited default.
                               .Boolean("ClipChildren", &ToxScrollContent::ClipChildren,
                                        &ToxScrollContent::SetClipChildren)
                               .Default(true)
                               .Build();
  return *info;
}

// With clipping on, the children are cut to ClipRect, the part that lies inside the viewport.
ToxScrollContent::ToxScrollContent(ToxComponent* owner) : ToxContent(owner) {
  SetClipChildren(true);
}

ToxScrollBox* ToxScrollContent::Box() const {
  return dynamic_cast<ToxScrollBox*>(VisualParent());
}

// Returns the viewport in the content's own coordinates. Example: a viewport at (10, 10) with the
// content at (10, -90), scrolled down by 100, gives a clip from (0, 100) to (width, 100 + height).
ToxRect ToxScrollContent::ClipRect() const {
  ToxScrollBox* box = Box();
  // Without a scroll box parent or a viewport part, the whole local rect is used.
  if (!box || !box->ContentLayout()) return LocalRect();
  ToxRect viewport = box->ViewportRect();
  const ToxPoint origin = Position().Point();
  return OffsetRect(viewport, -origin.X, -origin.Y);
}

bool ToxScrollContent::PointInObject(float x, float y) {
  const ToxPoint p = AbsoluteToLocal({x, y});
  const ToxRect clip = ClipRect();
  // Strict comparisons put a point on the clip's edge outside, so only the visible part takes
  // hits.
  return p.X > clip.Left && p.X < clip.Right && p.Y > clip.Top && p.Y < clip.Bottom;
}

// ToxScrollBox

const ToxClassInfo& ToxScrollBox::StaticClass() {
  using B = ToxScrollBox;
  static const auto info =
      ToxClassBuilder<B>()
          .Creatable()
          .Boolean("AutoHide", &B::AutoHide, &B::SetAutoHide)
          .Default(true)
          .Boolean("DisableMouseWheel", &B::DisableMouseWheel, &B::SetDisableMouseWheel)
          .Default(false)
          .Boolean("Animated", &B::Animated, &B::SetAnimated)
          .Default(true)
          .Boolean("ShowScrollBars", &B::ShowScrollBars, &B::SetShowScrollBars)
          .Default(true)
          .Boolean("ShowSizeGrip", &B::ShowSizeGrip, &B::SetShowSizeGrip)
          .Default(false)
          .Boolean("MouseTracking", &B::MouseTracking, &B::SetMouseTracking)
          .Default(false)
          .Boolean("UseSmallScrollBars", &B::UseSmallScrollBars, &B::SetUseSmallScrollBars)
          .Default(false)
          .Build();
  return *info;
}

ToxScrollBox::ToxScrollBox(ToxComponent* owner) : ToxControl(owner) {
  SetAutoCapture(true);
  // The content has no owner and is added through the base AddObject, so the override below does
  // not send it into itself. It is not stored, locked and ignores hits.
  content_ = new ToxScrollContent(nullptr);
  content_->SetStored(false);
  content_->SetLocked(true);
  content_->SetHitTest(false);
  ToxControl::AddObject(content_);
}

ToxScrollBox::~ToxScrollBox() {
  // Destruction is marked first, so any Realign during teardown returns at once. Running glides
  // are stopped where they are.
  Destroying();
  StopScrollAnimations();
}

void ToxScrollBox::AddObject(ToxObject* child) {
  // The content itself, parts of a look being installed, and anything added before content_ exists
  // stay on the box; every other child goes into the content.
  if (child == content_ || InstallingLook() || !content_) return ToxControl::AddObject(child);
  content_->AddObject(child);
}

void ToxScrollBox::SetAutoHide(bool value) {
  if (value == auto_hide_) return;
  auto_hide_ = value;
  Realign();
}

void ToxScrollBox::SetShowScrollBars(bool value) {
  if (value == show_scroll_bars_) return;
  show_scroll_bars_ = value;
  Realign();
}

void ToxScrollBox::SetShowSizeGrip(bool value) {
  if (value == show_size_grip_) return;
  show_size_grip_ = value;
  // The grip's visibility is applied in ApplyStyle, so a linked look is styled again; without a
  // look the flag waits for the next style.
  if (ResourceLink()) ApplyStyle();
}

void ToxScrollBox::SetUseSmallScrollBars(bool value) {
  if (value == use_small_scroll_bars_) return;
  use_small_scroll_bars_ = value;
  if (ResourceLink()) ApplyStyle();
}

ToxRect ToxScrollBox::ViewportRect() {
  // Without a viewport part, the rect is empty.
  if (!content_layout_) return {};
  // The viewport part's origin is mapped into the box's coordinates through absolute ones.
  const ToxPoint origin = AbsoluteToLocal(content_layout_->LocalToAbsolute({0, 0}));
  return {origin.X, origin.Y, origin.X + content_layout_->Width(),
          origin.Y + content_layout_->Height()};
}

void ToxScrollBox::Center() {
  for (ToxScrollBar* bar : {h_scroll_bar_, v_scroll_bar_})
    if (BarShown(bar)) bar->SetValue((bar->Max() - bar->ViewportSize()) / 2);
}

void ToxScrollBox::EndUpdate() {
  // Calls past zero are ignored; the last matching call realigns once for every change in between.
  if (update_count_ == 0) return;
  if (--update_count_ == 0) Realign();
}

ToxRect ToxScrollBox::GetContentBounds() {
  ToxRect bounds{0, 0, 0, 0};
  // The viewport part's local rect is united with the visible visual children; hidden and
  // non-visual children do not count.
  if (content_layout_) bounds = content_layout_->LocalRect();
  for (ToxObject* child : content_->ChildList()) {
    if (!child->IsVisual()) continue;
    auto* visual = static_cast<ToxVisualObject*>(child);
    if (visual->Visible()) bounds = UnionRect(bounds, visual->ParentedRect());
  }
  return bounds;
}

void ToxScrollBox::SetContentBounds(const ToxRect& r) {
  content_->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  content_->Repaint();
}

void ToxScrollBox::ApplyStyle() {
  ToxControl::ApplyStyle();
  // Parts are found by name, and a part of the wrong type counts as absent.
  if (auto* grip = dynamic_cast<ToxVisualObject*>(FindResource("sizegrip")))
    grip->SetVisible(show_size_grip_);
  auto* vsmall = dynamic_cast<ToxScrollBar*>(FindResource("vsmallscrollbar"));
  auto* hsmall = dynamic_cast<ToxScrollBar*>(FindResource("hsmallscrollbar"));
  auto* vnormal = dynamic_cast<ToxScrollBar*>(FindResource("vscrollbar"));
  auto* hnormal = dynamic_cast<ToxScrollBar*>(FindResource("hscrollbar"));
  // Small bars are used only when both exist; otherwise the normal pair is used and the other pair
  // is hidden.
  const bool small = use_small_scroll_bars_ && vsmall && hsmall;
  v_scroll_bar_ = small ? vsmall : vnormal;
  h_scroll_bar_ = small ? hsmall : hnormal;
  for (ToxScrollBar* unused : {small ? vnormal : vsmall, small ? hnormal : hsmall})
    if (unused) unused->SetVisible(false);
  // Without horizontal scrolling the horizontal bar is hidden and dropped, so every later step
  // skips it through its null checks.
  if (!ScrollsHorizontally() && h_scroll_bar_) {
    h_scroll_bar_->SetVisible(false);
    h_scroll_bar_ = nullptr;
  }
  if (v_scroll_bar_) {
    // The look's alignment is remembered, because ShowScrollBars off sets it to vaNone and
    // UpdateBar restores it from here.
    v_bar_align_ = v_scroll_bar_->Align();
    v_scroll_bar_->SetVisible(true);
    v_scroll_bar_->OnChange = [this](ToxObject*) { VScrollChanged(); };
  }
  if (h_scroll_bar_) {
    h_bar_align_ = h_scroll_bar_->Align();
    h_scroll_bar_->SetVisible(true);
    h_scroll_bar_->OnChange = [this](ToxObject*) { HScrollChanged(); };
  }
  content_layout_ = dynamic_cast<ToxVisualObject*>(FindResource("content"));
  // The animations were made for the previous bars; ScrollAnimation makes new ones on demand.
  h_animation_ = v_animation_ = nullptr;
  Realign();
}

void ToxScrollBox::FreeStyle() {
  StopScrollAnimations();
  h_animation_ = v_animation_ = nullptr;
  // Every pointer into the look is cleared before the base frees it, so later calls see nulls.
  h_scroll_bar_ = v_scroll_bar_ = nullptr;
  content_layout_ = nullptr;
  ToxControl::FreeStyle();
}

void ToxScrollBox::Realign() {
  if (IsDestroying()) return;
  ToxControl::Realign();
  // Layout waits while loading, without a viewport part, during its own pass and while updates are
  // pending.
  if (IsLoading() || !content_layout_ || in_update_ || update_count_ > 0) return;
  in_update_ = true;
  const float width = content_layout_->Width();
  const float height = content_layout_->Height();
  UpdateScrollBars();
  // A bar that came or went changed the viewport: once more for the new size.
  if (content_layout_ && (content_layout_->Width() != width || content_layout_->Height() != height))
    UpdateScrollBars();
  in_update_ = false;
}

bool ToxScrollBox::BarShown(const ToxScrollBar* bar) const {
  // A bar counts only when it is both visible and enabled; UpdateBar disables it whenever the
  // content fits.
  return bar && bar->Visible() && bar->Enabled();
}

void ToxScrollBox::UpdateScrollBars() {
  const ToxRect bounds = GetContentBounds();
  // Empty content leaves the bars and the content as they are.
  if (bounds.Right <= bounds.Left || bounds.Bottom <= bounds.Top) return;
  const ToxRect viewport = ViewportRect();
  // The extent runs from 0 to the far edge. Example: a child at 50 that is 100 wide gives 150.
  const float content_width = bounds.Right;
  const float content_height = bounds.Bottom;
  UpdateBar(v_scroll_bar_, true, content_height, viewport.Bottom - viewport.Top);
  UpdateBar(h_scroll_bar_, false, content_width, viewport.Right - viewport.Left);
  // The bars' new visibility and alignment may resize the viewport part, so its parent lays out
  // before the viewport is measured again.
  if (auto* viewport_parent = content_layout_->VisualParent()) viewport_parent->Realign();
  // The bars may have clamped the stored positions to a shorter content.
  h_scroll_value_ = BarShown(h_scroll_bar_) ? h_scroll_bar_->Value() : 0;
  v_scroll_value_ = BarShown(v_scroll_bar_) ? v_scroll_bar_->Value() : 0;
  const ToxRect placed = ViewportRect();
  // The content's top-left sits at the viewport origin minus the offsets. Example: a viewport at
  // (0, 0) with a vertical offset of 100 puts the top at -100.
  SetContentBounds({placed.Left - h_scroll_value_, placed.Top - v_scroll_value_,
                    placed.Left - h_scroll_value_ + content_width,
                    placed.Top - v_scroll_value_ + content_height});
}

void ToxScrollBox::UpdateBar(ToxScrollBar* bar, bool vertical, float content_extent,
                             float viewport_extent) {
  if (!bar) return;
  // Example: content 800 high in a 300 viewport needs the bar. Content 250 high does not, and with
  // AutoHide off the bar stays visible but disabled, at 0.
  const bool needed = content_extent > viewport_extent;
  bar->SetEnabled(needed);
  bar->SetVisible(needed || !auto_hide_);
  const ToxAlign align = vertical ? v_bar_align_ : h_bar_align_;
  if (show_scroll_bars_) {
    bar->SetOpacity(1);
    if (bar->Align() != align) bar->SetAlign(align);
  } else {
    // Hidden bars are only made transparent and parked out of reach; they remain visible and
    // enabled for the wheel and drags.
    bar->SetOpacity(0);
    bar->SetAlign(vaNone);
    bar->Position().SetPoint({kParkingPosition, kParkingPosition});
  }
  if (bar->Visible() && needed) {
    // Max is set before ViewportSize, so the cap on the viewport uses the new range.
    bar->SetMax(content_extent);
    bar->SetViewportSize(viewport_extent);
    // SmallChange is a fifth of the viewport; a 300 viewport gives 60.
    bar->SetSmallChange(viewport_extent / 5);
    // The remembered offset is applied again and clamped to the new range.
    bar->SetValue(vertical ? v_scroll_value_ : h_scroll_value_);
  } else {
    bar->SetValue(0);
  }
}

void ToxScrollBox::PlaceContent() {
  const ToxRect viewport = ViewportRect();
  // Only the position moves; the size stays as UpdateScrollBars last set it.
  content_->Position().SetPoint({viewport.Left - h_scroll_value_, viewport.Top - v_scroll_value_});
  content_->Repaint();
}

void ToxScrollBox::HScrollChanged() {
  if (!h_scroll_bar_) return;
  // A hidden or disabled bar means no offset on that axis.
  h_scroll_value_ = BarShown(h_scroll_bar_) ? h_scroll_bar_->Value() : 0;
  PlaceContent();
}

void ToxScrollBox::VScrollChanged() {
  if (!v_scroll_bar_) return;
  v_scroll_value_ = BarShown(v_scroll_bar_) ? v_scroll_bar_->Value() : 0;
  PlaceContent();
}

ToxFloatAnimation& ToxScrollBox::ScrollAnimation(ToxScrollBar& bar) {
  // A reference to the member, so a new animation lands in the right slot; any bar other than the
  // vertical one uses the horizontal slot.
  ToxFloatAnimation*& animation = &bar == v_scroll_bar_ ? v_animation_ : h_animation_;
  if (!animation) {
    animation = new ToxFloatAnimation(nullptr);
    animation->SetStored(false);
    animation->SetPropertyName("Value");
    animation->SetAnimationType(oxAnimationOut);
    animation->SetInterpolation(oxInterpolationQuadratic);
    animation->SetDuration(kScrollDuration);
    animation->SetStartFromCurrent(true);
    // The animation targets the bar's Value property and starts from its current value.
    animation->SetParent(&bar);
  }
  return *animation;
}

void ToxScrollBox::ScrollTo(ToxScrollBar& bar, float target) {
  // The target is clamped first, so the glide ends where the bar can stay. Example: 900 with Max
  // 500 and ViewportSize 200 becomes 300.
  target = std::max(bar.Min(), std::min(target, Largest(bar)));
  if (!animated_) return bar.SetValue(target);
  ToxFloatAnimation& animation = ScrollAnimation(bar);
  // Stopping at the current value before restarting makes a new target continue from where the old
  // glide stands.
  animation.StopAtCurrent();
  animation.SetStopValue(target);
  animation.Start();
}

void ToxScrollBox::StopScrollAnimations() {
  for (ToxFloatAnimation* animation : {h_animation_, v_animation_})
    if (animation && animation->Running()) animation->StopAtCurrent();
}

void ToxScrollBox::MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) {
  ToxControl::MouseWheel(shift, delta, handled);
  if (handled || disable_mouse_wheel_) return;
  // The vertical bar takes the wheel when it is shown, otherwise the horizontal one.
  ToxScrollBar* bar = BarShown(v_scroll_bar_)   ? v_scroll_bar_
                      : BarShown(h_scroll_bar_) ? h_scroll_bar_
                                                : nullptr;
  if (!bar) return;
  // Example: delta -120 with a 300 viewport, so SmallChange 60, gives -120 / 120 × 3 × 60 = -180,
  // a move of 180 down the content.
  const float step = delta / kWheelNotch * kNotchSmallChanges * bar->SmallChange();
  // Notches that come while the last one still glides add up instead of cutting it short.
  ToxFloatAnimation* running = bar == v_scroll_bar_ ? v_animation_ : h_animation_;
  const float from =
      animated_ && running && running->Running() ? running->StopValue() : bar->Value();
  ScrollTo(*bar, from - step);
  handled = true;
}

void ToxScrollBox::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxControl::MouseDown(button, shift, x, y);
  // Dragging works only with MouseTracking on and the left button; a running glide is stopped, so
  // the content stays under the pointer.
  if (!mouse_tracking_ || button != mbLeft) return;
  last_delta_ = {0, 0};
  down_pos_ = last_pos_ = {x, y};
  down_ = true;
  StopScrollAnimations();
}

void ToxScrollBox::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  ToxControl::MouseMove(shift, x, y, dx, dy);
  if (!down_) return;
  if (BarShown(v_scroll_bar_)) {
    last_delta_.Y = y - last_pos_.Y;
    // The content follows the pointer: moving down by 10 lowers Value by 10.
    v_scroll_bar_->SetValue(v_scroll_bar_->Value() - last_delta_.Y);
  }
  if (BarShown(h_scroll_bar_)) {
    last_delta_.X = x - last_pos_.X;
    h_scroll_bar_->SetValue(h_scroll_bar_->Value() - last_delta_.X);
  }
  last_pos_ = {x, y};
}

void ToxScrollBox::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  ToxControl::MouseUp(button, shift, x, y);
  if (!down_) return;
  down_ = false;
  // Without animation a drag simply stops where it ends.
  if (!animated_) return;
  if (BarShown(v_scroll_bar_) && last_delta_.Y != 0)
    ScrollTo(*v_scroll_bar_, v_scroll_bar_->Value() - kFlingFactor * last_delta_.Y);
  if (BarShown(h_scroll_bar_) && last_delta_.X != 0)
    ScrollTo(*h_scroll_bar_, h_scroll_bar_->Value() - kFlingFactor * last_delta_.X);
}

// ToxVertScrollBox

const ToxClassInfo& ToxVertScrollBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxVertScrollBox>().Creatable().Build();
  return *info;
}

ToxVertScrollBox::ToxVertScrollBox(ToxComponent* owner) : ToxScrollBox(owner) {}

ToxRect ToxVertScrollBox::GetContentBounds() {
  // The content is first made as wide as the viewport, so children aligned to it fit; the measured
  // width is then set to the viewport's, so the horizontal extent matches it.
  if (ToxVisualObject* viewport = ContentLayout()) Content()->SetWidth(viewport->Width());
  ToxRect bounds = ToxScrollBox::GetContentBounds();
  if (ToxVisualObject* viewport = ContentLayout()) bounds.Right = bounds.Left + viewport->Width();
  return bounds;
}

const ToxClassInfo& ToxFramedVertScrollBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxFramedVertScrollBox>()
                               .Creatable()
                               // The constructor differs from the inherited default.
                               .String("Resource", &ToxFramedVertScrollBox::Resource,
                                       &ToxFramedVertScrollBox::SetResource)
                               .Default(std::string("framedscrollboxstyle"))
                               .Build();
  return *info;
}

ToxFramedVertScrollBox::ToxFramedVertScrollBox(ToxComponent* owner) : ToxVertScrollBox(owner) {
  // The framed look is used by default, matching the Default published above.
  SetResource("framedscrollboxstyle");
}

const ToxClassInfo& ToxFramedScrollBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxFramedScrollBox>().Creatable().Build();
  return *info;
}

}  // namespace oxbow
