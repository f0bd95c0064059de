// ToxScrollBox: the styled scrolling container. Its look gives the viewport (the "content"
// part) and the scroll bars; the children live in a clipping ToxScrollContent that moves behind
// the viewport as the bars change. Wheel scrolling and drag-to-scroll flings are animated.
#pragma once

#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_control.h"

namespace oxbow {

class ToxFloatAnimation;
class ToxScrollBar;
class ToxScrollBox;

// The scroll box's inner container: it clips its children to the viewport.
class ToxScrollContent : public ToxContent {
  OX_CLASS(ToxScrollContent, ToxContent)

  explicit ToxScrollContent(ToxComponent* owner);

  bool IsScrollContent() const override { return true; }
  // The viewport's rectangle in the content's coordinates; the whole content outside a box.
  ToxRect ClipRect() const override;
  bool PointInObject(float x, float y) override;

 private:
  ToxScrollBox* Box() const;
};

class ToxScrollBox : public ToxControl {
  OX_CLASS(ToxScrollBox, ToxControl)

  explicit ToxScrollBox(ToxComponent* owner);
  ~ToxScrollBox() override;

  bool AutoHide() const { return auto_hide_; }
  void SetAutoHide(bool value);
  bool DisableMouseWheel() const { return disable_mouse_wheel_; }
  void SetDisableMouseWheel(bool value) { disable_mouse_wheel_ = value; }
  bool Animated() const { return animated_; }
  void SetAnimated(bool value) { animated_ = value; }
  bool ShowScrollBars() const { return show_scroll_bars_; }
  void SetShowScrollBars(bool value);
  bool ShowSizeGrip() const { return show_size_grip_; }
  void SetShowSizeGrip(bool value);
  bool MouseTracking() const { return mouse_tracking_; }
  void SetMouseTracking(bool value) { mouse_tracking_ = value; }
  bool UseSmallScrollBars() const { return use_small_scroll_bars_; }
  void SetUseSmallScrollBars(bool value);

  float HScrollValue() const { return h_scroll_value_; }
  float VScrollValue() const { return v_scroll_value_; }
  // Owned through the children; lives as long as the box.
  ToxScrollContent* Content() const { return content_; }
  ToxScrollBar* HScrollBar() const { return h_scroll_bar_; }
  ToxScrollBar* VScrollBar() const { return v_scroll_bar_; }
  // The look's "content" part: the viewport.
  ToxVisualObject* ContentLayout() const { return content_layout_; }
  // The viewport's rectangle in the box's coordinates (empty without a viewport).
  ToxRect ViewportRect();

  // Scrolls each visible bar to the middle of its range.
  void Center();
  // Batches child changes: the scroll bars update once, at the last EndUpdate.
  void BeginUpdate() { ++update_count_; }
  void EndUpdate();
  bool IsUpdating() const { return update_count_ > 0; }

  // Virtual operations, in slot order.
  // The union of the viewport and the visible children, in the content's coordinates.
  virtual ToxRect GetContentBounds();
  virtual void ContentBoundsChanged() {}
  // The content takes R's position and size.
  virtual void SetContentBounds(const ToxRect& r);

  void AddObject(ToxObject* child) override;
  void ApplyStyle() override;
  void FreeStyle() override;
  void Realign() override;
  void MouseWheel(ToxShiftState shift, int32_t delta, bool& handled) override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;

 protected:
  // Whether the horizontal bar is used at all (not by boxes that scroll only vertically).
  virtual bool ScrollsHorizontally() const { return true; }
  // The last step of a drag-to-scroll: zero when the release starts no fling.
  ToxPoint LastDragDelta() const { return last_delta_; }

 private:
  void UpdateScrollBars();
  // Sets up one bar for a content extent against the viewport's; Vertical picks the axis.
  void UpdateBar(ToxScrollBar* bar, bool vertical, float content_extent, float viewport_extent);
  void PlaceContent();
  void HScrollChanged();
  void VScrollChanged();
  // The bar's scroll animation, made on first use as the bar's child.
  ToxFloatAnimation& ScrollAnimation(ToxScrollBar& bar);
  // Animates Bar towards Target (clamped to its range), or jumps without Animated.
  void ScrollTo(ToxScrollBar& bar, float target);
  bool BarShown(const ToxScrollBar* bar) const;
  void StopScrollAnimations();

  bool auto_hide_ = true;
  bool disable_mouse_wheel_ = false;
  bool down_ = false;
  bool animated_ = true;
  bool show_scroll_bars_ = true;
  bool show_size_grip_ = false;
  bool mouse_tracking_ = false;
  bool use_small_scroll_bars_ = false;
  float h_scroll_value_ = 0;
  float v_scroll_value_ = 0;
  int update_count_ = 0;
  bool in_update_ = false;
  ToxScrollContent* content_ = nullptr;   // a child, owned through the tree
  ToxScrollBar* h_scroll_bar_ = nullptr;  // parts of the look; dropped in FreeStyle
  ToxScrollBar* v_scroll_bar_ = nullptr;
  ToxVisualObject* content_layout_ = nullptr;
  ToxAlign h_bar_align_ = vaNone;  // the bars' alignment in the look
  ToxAlign v_bar_align_ = vaNone;
  ToxFloatAnimation* h_animation_ = nullptr;  // children of the bars; dropped with the look
  ToxFloatAnimation* v_animation_ = nullptr;
  ToxPoint down_pos_{};
  ToxPoint last_pos_{};
  ToxPoint last_delta_{};
};

// Scrolls only vertically: the content is as wide as the viewport.
class ToxVertScrollBox : public ToxScrollBox {
  OX_CLASS(ToxVertScrollBox, ToxScrollBox)

  explicit ToxVertScrollBox(ToxComponent* owner);

  ToxRect GetContentBounds() override;

 protected:
  bool ScrollsHorizontally() const override { return false; }
};

class ToxFramedVertScrollBox : public ToxVertScrollBox {
  OX_CLASS(ToxFramedVertScrollBox, ToxVertScrollBox)

  explicit ToxFramedVertScrollBox(ToxComponent* owner);
};

// Its class name selects "framedscrollboxstyle".
class ToxFramedScrollBox : public ToxScrollBox {
  OX_CLASS(ToxFramedScrollBox, ToxScrollBox)

  using ToxScrollBox::ToxScrollBox;
};

}  // namespace oxbow
