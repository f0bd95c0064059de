// The abstract drawing surface. Public operations check their arguments, build figures and
// prepare brushes and pens here; a back end implements the small protected surface below.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "oxbow/classes/ox_persistent.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_font.h"
#include "oxbow/drawing/ox_geometry.h"
#include "oxbow/drawing/ox_matrix.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {

class ToxReducedBitmapCache;

class ToxCanvas : public ToxPersistent {
  OX_CLASS(ToxCanvas, ToxPersistent)

  ~ToxCanvas() override;

  // The target bitmap's size when there is one (it follows reallocations), else the stored size.
  int Width() const { return bitmap_ ? bitmap_->Width() : width_; }
  int Height() const { return bitmap_ ? bitmap_->Height() : height_; }
  // The bitmap whose pixels the canvas draws into; not owned.
  ToxBitmap* Bitmap() const { return bitmap_; }

  // Maps drawing coordinates to canvas pixels (y down, origin at the top-left pixel corner).
  const ToxMatrix& Matrix() const { return matrix_; }
  void SetMatrix(const ToxMatrix& matrix);
  // Applies Matrix before the current one (used to scale text in place).
  void MultyMatrix(const ToxMatrix& matrix);

  ToxBrush& Fill() { return *fill_; }
  ToxBrush& Stroke() { return *stroke_; }
  float StrokeThickness() const { return stroke_thickness_; }
  void SetStrokeThickness(float value) { stroke_thickness_ = value; }
  ToxStrokeCap StrokeCap() const { return stroke_cap_; }
  void SetStrokeCap(ToxStrokeCap value) { stroke_cap_ = value; }
  ToxStrokeJoin StrokeJoin() const { return stroke_join_; }
  void SetStrokeJoin(ToxStrokeJoin value) { stroke_join_ = value; }
  ToxStrokeDash StrokeDash() const { return stroke_dash_; }
  // Fills Dash with the style's pattern; solid also zeroes DashOffset, custom keeps Dash.
  void SetStrokeDash(ToxStrokeDash value);
  // Dash pattern in units of the stroke thickness.
  const std::vector<float>& Dash() const { return dash_; }
  void SetDash(std::vector<float> dash) { dash_ = std::move(dash); }
  float DashOffset() const { return dash_offset_; }
  void SetDashOffset(float value) { dash_offset_ = value; }
  ToxFont& Font() { return *font_; }
  // Stored for the back end's text rasteriser; the present back end ignores it.
  int TextRendering() const { return text_rendering_; }
  void SetTextRendering(int value) { text_rendering_ = value; }

  // Frame bracket of the scene host; answers true to go on painting.
  virtual bool BeginScene() { return true; }
  virtual void EndScene() {}
  // Buffered canvases copy their pixels to the window target; others have nothing to copy.
  virtual void FlushBuffer(int /*x*/, int /*y*/) {}
  virtual void FlushBufferRect(int /*x*/, int /*y*/, const ToxRect& /*rect*/) {}
  // Stores the new size (sides below 1 become 1) when it differs.
  virtual void ResizeBuffer(int width, int height);

  // Saves the whole drawing state and answers its slot; -1 when nothing can be saved.
  int SaveCanvas();
  // Restores and frees slot Index (and any slot saved after it); other indices are ignored.
  void RestoreCanvas(int index);

  // Clip operations intersect the current clip (in drawing coordinates through the matrix).
  void SetClipRects(std::span<const ToxRect> rects);
  void IntersectClipRect(const ToxRect& r);
  // Keeps the part of (0, 0, Width, Height) outside R.
  void ExcludeClipRect(const ToxRect& r);
  // Drops the clip; the matrix stays in force.
  void ResetClipRect();

  void DrawLine(ToxPoint p1, ToxPoint p2, float opacity);
  void FillRect(const ToxRect& r, float x_radius, float y_radius, ToxCorners corners, float opacity,
                ToxCornerType corner_type = oxCornerRound);
  void DrawRect(const ToxRect& r, float x_radius, float y_radius, ToxCorners corners, float opacity,
                ToxCornerType corner_type = oxCornerRound);
  void DrawRectSides(const ToxRect& r, float x_radius, float y_radius, ToxCorners corners,
                     float opacity, ToxSides sides, ToxCornerType corner_type = oxCornerRound);
  void FillEllipse(const ToxRect& r, float opacity);
  void DrawEllipse(const ToxRect& r, float opacity);
  // P inside the non-zero fill of Path mapped into R, or on its outline stroked at the current
  // thickness.
  bool PtInPath(ToxPoint p, const ToxRect& r, const ToxPathData& path);
  // Path scaled from its own bounds into R; pass its bounds to draw it unscaled.
  void FillPath(const ToxPathData& path, const ToxRect& r, float opacity);
  void DrawPath(const ToxPathData& path, const ToxRect& r, float opacity);
  void FillPolygon(std::span<const ToxPoint> polygon, float opacity);
  void DrawPolygon(std::span<const ToxPoint> polygon, float opacity);
  void FillArc(ToxPoint center, ToxPoint radius, float start_angle, float sweep_angle,
               float opacity);
  void DrawArc(ToxPoint center, ToxPoint radius, float start_angle, float sweep_angle,
               float opacity);
  // Src of Bitmap into Dst; HighSpeed samples the nearest pixel, otherwise smoothly, averaging
  // areas first where the picture shrinks by more than half (kept in Reduced, when given, for
  // the next paint of the same bitmap at the same size).
  void DrawBitmap(const ToxBitmap& bitmap, const ToxRect& src, const ToxRect& dst, float opacity,
                  bool high_speed, ToxReducedBitmapCache* reduced = nullptr);

  // Text in Font and the fill's solid colour, laid out in ARect: lines h = Size × 1.33 apart,
  // wrapped at ARect's width with WordWrap, else only at line breaks.
  void FillText(const ToxRect& a_rect, const ToxRect& clip_rect, std::u16string_view text,
                bool word_wrap, float opacity, ToxTextAlign horz_align, ToxTextAlign vert_align);
  // Replaces ARect by the box of the text placed in it by the alignments.
  void MeasureText(ToxRect& a_rect, const ToxRect& clip_rect, std::u16string_view text,
                   bool word_wrap, ToxTextAlign horz_align, ToxTextAlign vert_align);
  // Adds the glyph outlines placed as FillText places them; false when nothing was added.
  bool TextToPath(ToxPathData& path, const ToxRect& a_rect, std::u16string_view text,
                  bool word_wrap, ToxTextAlign horz_align, ToxTextAlign vert_align);
  float TextWidth(std::u16string_view text);

  // R rounded to whole pixels (halves to even), clamped, set to the raw pixel Value.
  void ClearRect(const ToxRect& r, uint32_t value = 0);

 protected:
  // Bitmap may be null for a canvas whose back end keeps its own target.
  ToxCanvas(int width, int height, ToxBitmap* bitmap);

  // Called after Font changed, so a back end can drop what it derived from it.
  virtual void FontChanged() {}

  // --- Back-end surface ---
  // Drawing does nothing while this is false.
  virtual bool HasContext() const = 0;
  // The device transformation follows Matrix.
  virtual void MatrixChanged() = 0;
  // Graphics state (the clip) as a stack.
  virtual void PushState() = 0;
  virtual void PopState() = 0;
  // Intersects the clip with the union of Rects (drawing coordinates).
  virtual void ClipToRects(std::span<const ToxRect> rects) = 0;
  virtual void ResetClip() = 0;
  // Fills Figure (non-zero winding) with a brush that is neither none, resource nor visual,
  // laid over Rect as brushes are.
  virtual void FillFigure(const ToxPathData& figure, const ToxBrush& brush, const ToxRect& rect,
                          float opacity) = 0;
  virtual void StrokeFigure(const ToxPathData& figure, const ToxStrokeStyle& style) = 0;
  // Src (within the bitmap) into Dst with opacity; the sampling as DrawBitmap says.
  virtual void PaintBitmap(const ToxBitmap& bitmap, const ToxRect& src, const ToxRect& dst,
                           float opacity, bool high_speed) = 0;
  // Lines of one paragraph (no line breaks inside) in Font, broken to fit Width.
  virtual std::vector<ToxTextLine> BreakParagraph(std::u16string_view paragraph, float width) = 0;
  // One line in Font with its baseline starting at Origin.
  virtual void PaintTextLine(std::u16string_view line, ToxPoint origin, ToxColor color) = 0;
  virtual void AddTextLineOutline(ToxPathData& path, std::u16string_view line, ToxPoint origin) = 0;

 private:
  struct SaveData;
  struct PlacedLine;

  // Brush actually painted: a resource brush that resolves is replaced by a copy of its brush.
  const ToxBrush& PaintedBrush(const ToxBrush& brush, std::unique_ptr<ToxBrush>& copy) const;
  void FillWith(const ToxPathData& figure, const ToxRect& rect, float opacity);
  void StrokeWith(const ToxPathData& figure, float opacity);
  std::vector<PlacedLine> LayoutText(const ToxRect& a_rect, std::u16string_view text,
                                     bool word_wrap, ToxTextAlign horz_align,
                                     ToxTextAlign vert_align);

  int width_;
  int height_;
  ToxMatrix matrix_ = IdentityMatrix;
  std::unique_ptr<ToxBrush> fill_;
  std::unique_ptr<ToxBrush> stroke_;
  float stroke_thickness_ = 1;
  ToxStrokeCap stroke_cap_ = oxCapFlat;
  ToxStrokeJoin stroke_join_ = oxJoinMiter;
  ToxStrokeDash stroke_dash_ = oxDashSolid;
  std::vector<float> dash_;
  float dash_offset_ = 0;
  std::unique_ptr<ToxFont> font_;
  ToxBitmap* bitmap_;
  std::vector<SaveData> save_data_;
  int state_depth_ = 0;
  int text_rendering_ = 0;
};

// A canvas that draws into Bitmap's pixels; installed once by the platform binding.
using ToxCanvasFactory = std::function<std::unique_ptr<ToxCanvas>(ToxBitmap& bitmap)>;
void SetDefaultCanvasClass(ToxCanvasFactory factory);
// A new canvas of the active class over Bitmap, or null when none is installed.
std::unique_ptr<ToxCanvas> CreateDefaultCanvas(ToxBitmap& bitmap);

// Saves the canvas state for a scope and restores it on every way out.
class ToxCanvasSaveGuard {
 public:
  explicit ToxCanvasSaveGuard(ToxCanvas& canvas) : canvas_(canvas), index_(canvas.SaveCanvas()) {}
  ~ToxCanvasSaveGuard() { canvas_.RestoreCanvas(index_); }
  ToxCanvasSaveGuard(const ToxCanvasSaveGuard&) = delete;
  ToxCanvasSaveGuard& operator=(const ToxCanvasSaveGuard&) = delete;

 private:
  ToxCanvas& canvas_;
  int index_;
};

}  // namespace oxbow
