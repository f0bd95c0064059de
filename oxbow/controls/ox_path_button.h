// ToxPathButton: a button with a vector glyph beside its text. The path and its fill and
// stroke go into the look's "path" part; the glyph's box ("pathowner", else the path part
// itself) is placed by PathLayout. An empty path leaves the box unaligned. ToxToolPathButton
// puts the glyph on top and never takes the focus.
#pragma once

#include "oxbow/controls/ox_button_layout.h"
#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {

class ToxPath;

class ToxPathButton : public ToxCustomButton {
  OX_CLASS(ToxPathButton, ToxCustomButton)

  explicit ToxPathButton(ToxComponent* owner);

  ToxPathData& Path() { return path_; }
  ToxButtonLayout PathLayout() const { return placement_.layout; }
  void SetPathLayout(ToxButtonLayout value);
  float PathSize() const { return placement_.size; }
  void SetPathSize(float value);
  float PathSpacing() const { return placement_.spacing; }
  void SetPathSpacing(float value);
  float PathPadding() const { return placement_.padding; }
  void SetPathPadding(float value);
  // Solid #FFE0E0E0 and no stroke at first.
  ToxBrush& PathFill() { return path_fill_; }
  ToxBrush& PathStroke() { return path_stroke_; }
  float PathStrokeThickness() const { return stroke_thickness_; }
  void SetPathStrokeThickness(float value);
  ToxStrokeCap PathStrokeCap() const { return stroke_cap_; }
  void SetPathStrokeCap(ToxStrokeCap value);
  ToxStrokeDash PathStrokeDash() const { return stroke_dash_; }
  void SetPathStrokeDash(ToxStrokeDash value);
  ToxStrokeJoin PathStrokeJoin() const { return stroke_join_; }
  void SetPathStrokeJoin(ToxStrokeJoin value);

  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  // The path, brushes and stroke settings into the "path" part.
  void UpdatePathPart();
  void PlaceGlyph();

  ToxPathData path_;
  ToxGlyphPlacement placement_{oxGlyphLeft, 16, 3, 3};
  ToxBrush path_fill_{oxBrushSolid, 0xFFE0E0E0};
  ToxBrush path_stroke_{oxBrushNone, 0xFF000000};
  float stroke_thickness_ = 1;
  ToxStrokeCap stroke_cap_ = oxCapFlat;
  ToxStrokeDash stroke_dash_ = oxDashSolid;
  ToxStrokeJoin stroke_join_ = oxJoinMiter;
  // Inside the look; dropped in FreeStyle.
  ToxPath* path_part_ = nullptr;
  ToxVisualObject* glyph_box_ = nullptr;
};

class ToxToolPathButton : public ToxPathButton {
  OX_CLASS(ToxToolPathButton, ToxPathButton)

  // Glyph on top, not focusable.
  explicit ToxToolPathButton(ToxComponent* owner);
};

}  // namespace oxbow
