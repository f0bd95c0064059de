/*
 * Keeps a vector path, its brushes, its stroke settings and the glyph placement on the button, and
 * copies them into parts of the applied look. ApplyStyle finds the "path" part and the glyph's
 * box, then pushes everything into them; FreeStyle drops both pointers. Drawing setters and brush
 * changes go through UpdatePathPart, and placement setters go through PlaceGlyph. A path change
 * goes through both. Each of the two does nothing while no look is applied.
 */
#include "oxbow/controls/ox_path_button.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_text.h"

namespace oxbow {

const ToxClassInfo& ToxPathButton::StaticClass() {
  using B = ToxPathButton;
  // The Default values here repeat the member initialisers in the header, so change both together.
  static const auto info =
      ToxClassBuilder<B>()
          .Creatable()
          .Object("Path", [](B& b) { return &b.Path(); })
          .Enum("PathLayout", &B::PathLayout, &B::SetPathLayout)
          .Default(oxGlyphLeft)
          .Float("PathSize", &B::PathSize, &B::SetPathSize)
          .Default(16.0)
          .Float("PathSpacing", &B::PathSpacing, &B::SetPathSpacing)
          .Default(3.0)
          .Float("PathPadding", &B::PathPadding, &B::SetPathPadding)
          .Default(3.0)
          .Object("PathFill", [](B& b) { return &b.PathFill(); })
          .Object("PathStroke", [](B& b) { return &b.PathStroke(); })
          .Float("PathStrokeThickness", &B::PathStrokeThickness, &B::SetPathStrokeThickness)
          .Default(1.0)
          .Enum("PathStrokeCap", &B::PathStrokeCap, &B::SetPathStrokeCap)
          .Default(oxCapFlat)
          .Enum("PathStrokeDash", &B::PathStrokeDash, &B::SetPathStrokeDash)
          .Default(oxDashSolid)
          .Enum("PathStrokeJoin", &B::PathStrokeJoin, &B::SetPathStrokeJoin)
          .Default(oxJoinMiter)
          .Build();
  return *info;
}

ToxPathButton::ToxPathButton(ToxComponent* owner) : ToxCustomButton(owner) {
  // A path change can turn an empty glyph into a visible one, so it refreshes the part and also
  // re-places the box. Brush changes only touch the drawing.
  path_.OnChange = [this](ToxPathData*) {
    UpdatePathPart();
    PlaceGlyph();
  };
  path_fill_.OnChange = [this](ToxPersistent*) { UpdatePathPart(); };
  path_stroke_.OnChange = [this](ToxPersistent*) { UpdatePathPart(); };
}

void ToxPathButton::SetPathLayout(ToxButtonLayout value) {
  // Each placement setter stores into placement_, which PlaceGlyph hands to PlaceButtonGlyph
  // together with the text part.
  placement_.layout = value;
  PlaceGlyph();
}

void ToxPathButton::SetPathSize(float value) {
  placement_.size = value;
  PlaceGlyph();
}

void ToxPathButton::SetPathSpacing(float value) {
  placement_.spacing = value;
  PlaceGlyph();
}

void ToxPathButton::SetPathPadding(float value) {
  placement_.padding = value;
  PlaceGlyph();
}

void ToxPathButton::SetPathStrokeThickness(float value) {
  stroke_thickness_ = value;
  UpdatePathPart();
}

void ToxPathButton::SetPathStrokeCap(ToxStrokeCap value) {
  stroke_cap_ = value;
  UpdatePathPart();
}

void ToxPathButton::SetPathStrokeDash(ToxStrokeDash value) {
  stroke_dash_ = value;
  UpdatePathPart();
}

void ToxPathButton::SetPathStrokeJoin(ToxStrokeJoin value) {
  stroke_join_ = value;
  UpdatePathPart();
}

void ToxPathButton::ApplyStyle() {
  ToxCustomButton::ApplyStyle();
  path_part_ = dynamic_cast<ToxPath*>(FindResource("path"));
  glyph_box_ = dynamic_cast<ToxVisualObject*>(FindResource("pathowner"));
  // A look without a separate "pathowner" object places the path part itself.
  if (!glyph_box_) glyph_box_ = path_part_;
  UpdatePathPart();
  PlaceGlyph();
}

void ToxPathButton::FreeStyle() {
  // Both pointers point into the look, so they are cleared before the base frees it. Later setters
  // then find nothing to update.
  path_part_ = nullptr;
  glyph_box_ = nullptr;
  ToxCustomButton::FreeStyle();
}

void ToxPathButton::UpdatePathPart() {
  if (!path_part_) return;
  path_part_->Data().Assign(path_);
  path_part_->SetFill(path_fill_);
  path_part_->SetStroke(path_stroke_);
  path_part_->SetStrokeThickness(stroke_thickness_);
  path_part_->SetStrokeCap(stroke_cap_);
  path_part_->SetStrokeDash(stroke_dash_);
  path_part_->SetStrokeJoin(stroke_join_);
}

void ToxPathButton::PlaceGlyph() {
  if (!glyph_box_) return;
  // No path, no glyph: the box takes no room from the text.
  if (path_.IsEmpty() && path_.ResourceName().empty())
    glyph_box_->SetAlign(vaNone);
  else
    PlaceButtonGlyph(*glyph_box_, TextPart(), placement_);
}

const ToxClassInfo& ToxToolPathButton::StaticClass() {
  using B = ToxToolPathButton;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Boolean("CanFocused", &B::CanFocused, &B::SetCanFocused)
                               .Default(false)
                               .Enum("PathLayout", &B::PathLayout, &B::SetPathLayout)
                               .Default(oxGlyphTop)
                               .Build();
  return *info;
}

// Sets the same focus and layout values that its class info registers as defaults.
ToxToolPathButton::ToxToolPathButton(ToxComponent* owner) : ToxPathButton(owner) {
  SetCanFocused(false);
  SetPathLayout(oxGlyphTop);
}

}  // namespace oxbow
