/*
 * Pushes window properties into the parts of the current look, found by name. Each setter stores
 * its flag and calls Restyle, which re-runs ApplyStyle only when a look is linked and the window
 * is not loading. ToxWindow::ApplyStyle shows or hides the "close" and "sizegrip" parts and hands
 * OnCloseClick to a close button. ToxHudWindow::ApplyStyle runs that first, then shows the shadow,
 * places and shows the close button, copies its fill and stroke into the "back" and "stroke"
 * shapes, and sizes the caption by the stroke thickness. Edits to either brush also restyle,
 * through the brush's OnChange.
 */
#include "oxbow/controls/ox_window.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_close_button.h"
#include "oxbow/objects/ox_shape.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {
namespace {

// Gives null both for a missing part and for one that is not visual, so callers need only a null
// test.
ToxVisualObject* VisualPart(const ToxControl& control, std::string_view name) {
  ToxObject* found = control.FindResource(name);
  return found && found->IsVisual() ? static_cast<ToxVisualObject*>(found) : nullptr;
}

// A hidden part stays hidden in a designer too.
void ShowPart(ToxVisualObject* part, bool visible) {
  if (!part) return;
  part->SetVisible(visible);
  part->SetDesignHide(!visible);
}

}  // namespace

const ToxClassInfo& ToxWindow::StaticClass() {
  using T = ToxWindow;
  static const auto info =
      ToxClassBuilder<T>()
          .Creatable()
          .Boolean("HitTest", &T::HitTest, &T::SetHitTest)
          .Default(false)
          .Enum("TextAlign", &T::TextAlign, &T::SetTextAlign)
          .Default(oxTextAlignNear)
          .Boolean("ShowCloseButton", &T::ShowCloseButton, &T::SetShowCloseButton)
          .Default(true)
          .Boolean("ShowSizeGrip", &T::ShowSizeGrip, &T::SetShowSizeGrip)
          .Default(true)
          .Event("OnCloseClick", &T::OnCloseClick)
          .Build();
  return *info;
}

ToxWindow::ToxWindow(ToxComponent* owner) : ToxTextControl(owner) {
  SetBounds(0, 0, 200, 200);
  SetHitTest(false);
  SetTextAlign(oxTextAlignNear);
}

void ToxWindow::SetShowCloseButton(bool value) {
  if (value == show_close_button_) return;
  show_close_button_ = value;
  Restyle();
}

void ToxWindow::SetShowSizeGrip(bool value) {
  if (value == show_size_grip_) return;
  show_size_grip_ = value;
  Restyle();
}

void ToxWindow::Restyle() {
  // Before a look is linked, or while properties are loading, nothing is applied; ApplyStyle reads
  // the stored flags whenever it next runs.
  if (ResourceLink() && !IsLoading()) ApplyStyle();
}

void ToxWindow::ApplyStyle() {
  ToxTextControl::ApplyStyle();
  ToxVisualObject* close = VisualPart(*this, "close");
  if (close) close->SetVisible(show_close_button_);
  // The handler is handed over only when one is set. A "close" part that is not a ToxCloseButton
  // is only shown or hidden.
  if (auto* button = dynamic_cast<ToxCloseButton*>(close); button && OnCloseClick) {
    button->SetCloseForm(false);
    button->OnClick = OnCloseClick;
  }
  if (ToxVisualObject* grip = VisualPart(*this, "sizegrip")) grip->SetVisible(show_size_grip_);
}

const ToxClassInfo& ToxHudWindow::StaticClass() {
  using T = ToxHudWindow;
  static const auto info =
      ToxClassBuilder<T>()
          .Creatable()
          .Object("Fill", [](T& t) { return &t.Fill(); })
          .Object("Stroke", [](T& t) { return &t.Stroke(); })
          .Float("StrokeThickness", &T::StrokeThickness, &T::SetStrokeThickness)
          .Default(1.0)
          .Enum("StrokeCap", &T::StrokeCap, &T::SetStrokeCap)
          .Default(oxCapFlat)
          .Enum("StrokeDash", &T::StrokeDash, &T::SetStrokeDash)
          .Default(oxDashSolid)
          .Enum("StrokeJoin", &T::StrokeJoin, &T::SetStrokeJoin)
          .Default(oxJoinMiter)
          .Boolean("DisableShadowOnOSX", &T::DisableShadowOnOSX, &T::SetDisableShadowOnOSX)
          .Default(true)
          .Enum("ButtonAlign", &T::ButtonAlign, &T::SetButtonAlign)
          .Default(oxButtonAlignLeft)
          .Boolean("ShowCaption", &T::ShowCaption, &T::SetShowCaption)
          .Default(true)
          .Build();
  return *info;
}

ToxHudWindow::ToxHudWindow(ToxComponent* owner) : ToxWindow(owner) {
  // Each brush's change handler calls Restyle, so editing the brush, for example giving it a new
  // colour, updates the look. The brushes are members, so they do not outlive the window.
  fill_.OnChange = [this](ToxPersistent*) { Restyle(); };
  stroke_.OnChange = [this](ToxPersistent*) { Restyle(); };
}

void ToxHudWindow::SetStrokeThickness(float value) {
  if (value == stroke_thickness_) return;
  stroke_thickness_ = value;
  Restyle();
}

void ToxHudWindow::SetStrokeCap(ToxStrokeCap value) {
  if (value == stroke_cap_) return;
  stroke_cap_ = value;
  Restyle();
}

void ToxHudWindow::SetStrokeDash(ToxStrokeDash value) {
  if (value == stroke_dash_) return;
  stroke_dash_ = value;
  Restyle();
}

void ToxHudWindow::SetStrokeJoin(ToxStrokeJoin value) {
  if (value == stroke_join_) return;
  stroke_join_ = value;
  Restyle();
}

void ToxHudWindow::SetDisableShadowOnOSX(bool value) {
  if (value == disable_shadow_) return;
  disable_shadow_ = value;
  Restyle();
}

void ToxHudWindow::SetButtonAlign(ToxButtonAlign value) {
  if (value == button_align_) return;
  button_align_ = value;
  Restyle();
}

void ToxHudWindow::SetShowCaption(bool value) {
  if (value == show_caption_) return;
  show_caption_ = value;
  Restyle();
}

void ToxHudWindow::ApplyStyle() {
  ToxWindow::ApplyStyle();
  // The shadow is shown only when DisableShadowOnOSX is off; the default is on. ShowPart also
  // hides the shadow in a designer.
  ShowPart(VisualPart(*this, "shadow"), !disable_shadow_);
  if (ToxVisualObject* close = VisualPart(*this, "close")) {
    close->SetAlign(button_align_ == oxButtonAlignRight ? vaRight : vaLeft);
    // The close button shows only when both ShowCloseButton and ShowCaption are set, since it sits
    // in the caption. This overrides the visibility that ToxWindow::ApplyStyle set a moment
    // earlier.
    ShowPart(close, ShowCloseButton() && show_caption_);
  }
  if (auto* back = dynamic_cast<ToxShape*>(VisualPart(*this, "back"))) back->Fill().Assign(fill_);
  if (auto* frame = dynamic_cast<ToxShape*>(VisualPart(*this, "stroke"))) {
    frame->Stroke().Assign(stroke_);
    frame->SetStrokeThickness(stroke_thickness_);
    frame->SetStrokeCap(stroke_cap_);
    frame->SetStrokeDash(stroke_dash_);
    frame->SetStrokeJoin(stroke_join_);
    const float t = stroke_thickness_;
    // Example: thickness 2 insets the stroke shape by 2 on every side.
    frame->Margins().SetRect({t, t, t, t});
  }
  if (ToxVisualObject* caption = VisualPart(*this, "caption")) {
    // Caption height grows with the stroke: thickness 1 gives 21. The stroke thickness becomes the
    // top, right and bottom padding, with none on the left.
    caption->SetHeight(20 + stroke_thickness_);
    caption->Padding().SetRect({0, stroke_thickness_, stroke_thickness_, stroke_thickness_});
    ShowPart(caption, show_caption_);
  }
  // The text part is skipped when it is the linked look itself, so hiding the caption never hides
  // the whole window.
  if (ToxText* text = TextPart(); text && text != ResourceLink()) ShowPart(text, show_caption_);
}

}  // namespace oxbow
