/*
 * Implements the public drawing calls of the abstract canvas on top of a small back-end surface.
 * Each figure call builds a path and hands it to FillWith or StrokeWith. These check for a
 * context, swap a resource brush for a copy of the brush it resolves to, and pass the figure to
 * FillFigure or StrokeFigure. SaveCanvas and RestoreCanvas copy the whole drawing state into
 * reusable slots and keep the back end's state stack in step through state_depth_. LayoutText
 * places text once for FillText, MeasureText and TextToPath, and CreateDefaultCanvas builds
 * canvases through a factory installed at run time.
 */
#include "oxbow/drawing/ox_canvas.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_bitmap_reduce.h"
#include "oxbow/drawing/ox_canvas_figures.h"

namespace oxbow {

namespace {

// Line height as a multiple of the font size.
constexpr float kLineHeightFactor = 1.33f;
// The line width of text that does not wrap: lines break only at line breaks.
constexpr float kUnwrappedLineWidth = 5000;

// A raw pixel whose colour bytes exceed its alpha is not premultiplied (callers clear with
// colours of alpha 0); each colour byte is cut to the alpha so every pixel written is valid.
uint32_t PremultipliedPixel(uint32_t raw) {
  // The alpha byte is kept as it is. Example: raw 0x80FF2010 has alpha 0x80, and its top colour
  // byte 0xFF is cut to 0x80, giving 0x80802010.
  const uint32_t alpha = raw >> 24;
  uint32_t pixel = alpha << 24;
  for (int shift = 0; shift < 24; shift += 8)
    pixel |= std::min(raw >> shift & 0xFF, alpha) << shift;
  return pixel;
}

// Gives the fraction of the free width placed before a line: 0 for near, 1 for far, 0.5 for
// centre.
float AlignFactor(ToxTextAlign align) {
  switch (align) {
    case oxTextAlignNear:
      return 0;
    case oxTextAlignFar:
      return 1;
    case oxTextAlignCenter:
      break;
  }
  // Center, and any value outside the three named cases, lands here.
  return 0.5f;
}

// Paragraphs of Text as ranges, split at CR LF, LF and CR.
std::vector<std::pair<size_t, size_t>> Paragraphs(std::u16string_view text) {
  // Example: u"a\r\nb\n" gives (0, 1), (3, 1) and an empty (5, 0).
  std::vector<std::pair<size_t, size_t>> result;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\n' && text[i] != u'\r') continue;
    result.emplace_back(start, i - start);
    // CR LF counts as one break, while LF CR counts as two.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  // The range after the last break is always added, so a trailing break gives an empty last
  // paragraph and empty text gives one empty paragraph.
  result.emplace_back(start, text.size() - start);
  return result;
}

// A function-local static, so the factory exists before the first SetDefaultCanvasClass call
// whatever the order of static initialisation.
ToxCanvasFactory& DefaultCanvasFactory() {
  static ToxCanvasFactory factory;
  return factory;
}

}  // namespace

// One slot of SaveCanvas. Its index is -1 while the slot is free, otherwise the slot's own
// position in save_data_.
struct ToxCanvas::SaveData {
  int index = -1;
  // Depth of the back end's state stack once this state was pushed.
  int depth = 0;
  ToxMatrix matrix;
  // The slot owns these copies, so later changes to the canvas's brushes and font leave the saved
  // state intact.
  std::unique_ptr<ToxBrush> fill;
  std::unique_ptr<ToxBrush> stroke;
  float stroke_thickness = 0;
  ToxStrokeCap stroke_cap = oxCapFlat;
  ToxStrokeJoin stroke_join = oxJoinMiter;
  ToxStrokeDash stroke_dash = oxDashSolid;
  std::vector<float> dash;
  float dash_offset = 0;
  std::unique_ptr<ToxFont> font;
};

// A laid-out line: a range of the whole text, its baseline origin and its advance width.
struct ToxCanvas::PlacedLine {
  size_t start = 0;
  size_t length = 0;
  ToxPoint origin;  // left end of the baseline
  float advance = 0;
};

const ToxClassInfo& ToxCanvas::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCanvas>().Build();
  return *info;
}

// Sides below 1 are raised to 1. The fill starts as opaque white and the stroke as opaque black.
ToxCanvas::ToxCanvas(int width, int height, ToxBitmap* bitmap)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      fill_(std::make_unique<ToxBrush>(oxBrushSolid, 0xFFFFFFFF)),
      stroke_(std::make_unique<ToxBrush>(oxBrushSolid, 0xFF000000)),
      font_(std::make_unique<ToxFont>()),
      bitmap_(bitmap) {
  // The font's change event reaches the back end's FontChanged. The lambda captures this, and the
  // canvas owns font_, so the font cannot outlive the canvas.
  font_->OnChange = [this](ToxPersistent*) { FontChanged(); };
}

ToxCanvas::~ToxCanvas() = default;

void ToxCanvas::SetMatrix(const ToxMatrix& matrix) {
  matrix_ = matrix;
  MatrixChanged();
}

void ToxCanvas::MultyMatrix(const ToxMatrix& matrix) {
  SetMatrix(MatrixMultiply(matrix, matrix_));
}

void ToxCanvas::SetStrokeDash(ToxStrokeDash value) {
  stroke_dash_ = value;
  dash_ = DashPattern(value, dash_);
  if (value == oxDashSolid) dash_offset_ = 0;
}

// Only the stored size changes; while a target bitmap is set, Width and Height still report the
// bitmap's size.
void ToxCanvas::ResizeBuffer(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

int ToxCanvas::SaveCanvas() {
  // The first free slot is reused, so an index that was restored can be handed out again.
  auto slot = std::find_if(save_data_.begin(), save_data_.end(),
                           [](const SaveData& d) { return d.index < 0; });
  // When no slot is free the vector grows, so references to slots do not survive this call.
  if (slot == save_data_.end()) slot = save_data_.insert(save_data_.end(), SaveData{});
  // The back end's state is pushed before depth is recorded, so d.depth includes this push and
  // RestoreCanvas pops down to just below it.
  PushState();
  ++state_depth_;

  SaveData& d = *slot;
  d.index = static_cast<int>(slot - save_data_.begin());
  d.depth = state_depth_;
  d.matrix = matrix_;
  d.fill = std::make_unique<ToxBrush>(fill_->DefaultStyle(), fill_->DefaultColor());
  d.fill->Assign(*fill_);
  d.stroke = std::make_unique<ToxBrush>(stroke_->DefaultStyle(), stroke_->DefaultColor());
  d.stroke->Assign(*stroke_);
  d.stroke_thickness = stroke_thickness_;
  d.stroke_cap = stroke_cap_;
  d.stroke_join = stroke_join_;
  d.stroke_dash = stroke_dash_;
  // A solid style saves an empty pattern, so restoring it also drops any pattern set after the
  // save.
  d.dash = stroke_dash_ == oxDashSolid ? std::vector<float>() : dash_;
  d.dash_offset = dash_offset_;
  d.font = std::make_unique<ToxFont>();
  d.font->Assign(*font_);
  return d.index;
}

void ToxCanvas::RestoreCanvas(int index) {
  // Out-of-range indices and free slots are ignored, so a second restore of the same index does
  // nothing.
  if (index < 0 || static_cast<size_t>(index) >= save_data_.size()) return;
  SaveData& d = save_data_[static_cast<size_t>(index)];
  if (d.index < 0) return;
  // States saved after this one cannot outlive it: the back end's state is a stack.
  const int depth = d.depth;
  // Example: slots saved at depths 1, 2 and 3, with state_depth_ at 3. Restoring the depth-2 slot
  // pops twice and leaves depth 1, and the loop below also frees the depth-3 slot.
  for (; state_depth_ >= depth; --state_depth_) PopState();
  // The state is moved out first so the slot can be freed before the state is applied.
  SaveData saved = std::move(d);
  for (SaveData& other : save_data_) {
    if (other.index >= 0 && other.depth > depth) other = SaveData{};
  }
  d = SaveData{};

  // SetMatrix is used rather than a plain assignment so that MatrixChanged brings the back end's
  // transform in line.
  SetMatrix(saved.matrix);
  fill_->Assign(*saved.fill);
  stroke_->Assign(*saved.stroke);
  stroke_thickness_ = saved.stroke_thickness;
  stroke_cap_ = saved.stroke_cap;
  stroke_join_ = saved.stroke_join;
  stroke_dash_ = saved.stroke_dash;
  // A solid state has no pattern: one set after the save must not dash lines after restoring.
  dash_ = std::move(saved.dash);
  dash_offset_ = saved.dash_offset;
  font_->Assign(*saved.font);
}

// Without a context every clip call does nothing.
void ToxCanvas::SetClipRects(std::span<const ToxRect> rects) {
  if (HasContext()) ClipToRects(rects);
}

void ToxCanvas::IntersectClipRect(const ToxRect& r) {
  if (HasContext()) ClipToRects(std::span(&r, 1));
}

void ToxCanvas::ExcludeClipRect(const ToxRect& r) {
  if (!HasContext()) return;
  // The strips around R reach far beyond any bitmap in every direction: under a matrix that
  // moves or scales, the canvas's own size says nothing about where its edges lie.
  constexpr float kFar = 1e7f;
  // The four strips cover everything left of R, everything right of R, and the parts above and
  // below R between its left and right edges; their union is all the plane outside R.
  const ToxRect strips[] = {{-kFar, -kFar, r.Left, kFar},
                            {r.Right, -kFar, kFar, kFar},
                            {r.Left, -kFar, r.Right, r.Top},
                            {r.Left, r.Bottom, r.Right, kFar}};
  ClipToRects(strips);
}

void ToxCanvas::ResetClipRect() {
  if (HasContext()) ResetClip();
}

const ToxBrush& ToxCanvas::PaintedBrush(const ToxBrush& brush,
                                        std::unique_ptr<ToxBrush>& copy) const {
  // Only resource brushes are replaced; every other brush is painted as it is.
  if (brush.Style() != oxBrushResource) return brush;
  const ToxBrush* resolved = brush.Resource()->Brush();
  // A resource that resolves to nothing, or to this same brush, keeps the resource brush. FillWith
  // then paints nothing, while StrokeWith still asks it for its SolidColor.
  if (!resolved || resolved == &brush) return brush;
  // The copy lives in the caller's copy pointer, so the returned reference stays valid for the
  // rest of the caller's call.
  copy = std::make_unique<ToxBrush>(resolved->DefaultStyle(), resolved->DefaultColor());
  copy->Assign(*resolved);
  return *copy;
}

void ToxCanvas::FillWith(const ToxPathData& figure, const ToxRect& rect, float opacity) {
  if (!HasContext()) return;
  std::unique_ptr<ToxBrush> copy;
  const ToxBrush& brush = PaintedBrush(*fill_, copy);
  // A resource brush that does not resolve, and visual brushes, paint nothing here.
  const ToxBrushStyle style = brush.Style();
  if (style == oxBrushNone || style == oxBrushResource || style == oxBrushVisual) return;
  FillFigure(figure, brush, rect, opacity);
}

void ToxCanvas::StrokeWith(const ToxPathData& figure, float opacity) {
  // The style is checked both before and after resolving, because a resource brush can resolve to
  // a brush whose style is none.
  if (!HasContext() || stroke_->Style() == oxBrushNone) return;
  std::unique_ptr<ToxBrush> copy;
  const ToxBrush& brush = PaintedBrush(*stroke_, copy);
  if (brush.Style() == oxBrushNone) return;
  // A stroke far wider than the canvas looks no different at twice the canvas's diagonal, and
  // the rasteriser's cost grows with the width (a dashed stroke a million units wide takes
  // minutes).
  float width = stroke_thickness_;
  // Written this way so that a NaN thickness also returns, since every comparison with NaN is
  // false.
  if (!(width >= 0)) return;
  // The square root of the determinant is the matrix's mean scale; for example, a uniform scale of
  // 2 gives 2.
  const float scale = std::sqrt(std::fabs(matrix_.m11 * matrix_.m22 - matrix_.m12 * matrix_.m21));
  const float widest =
      2 * std::hypot(static_cast<float>(Width()), static_cast<float>(Height())) + 2;
  // Example: a 100 × 100 canvas gives widest ≈ 2 × 141.4 + 2 = 284.8, so at scale 2 a thickness of
  // 1000 is cut to about 142.4. A singular matrix (scale 0) leaves the width unchanged.
  if (scale > 0 && width * scale > widest) width = widest / scale;
  ToxStrokeStyle style;
  // Strokes are painted in one colour: gradient and bitmap stroke brushes contribute only their
  // SolidColor.
  style.color = ColorWithOpacity(brush.SolidColor(), opacity);
  style.width = width;
  style.cap = stroke_cap_;
  style.join = stroke_join_;
  // DashLengths receives the clamped width, so the dashes follow the width that is actually
  // stroked.
  style.dashes = DashLengths(dash_, width, stroke_cap_);
  style.dash_offset = dash_offset_;
  StrokeFigure(figure, style);
}

void ToxCanvas::DrawLine(ToxPoint p1, ToxPoint p2, float opacity) {
  ToxPathData figure;
  figure.MoveTo(p1);
  figure.LineTo(p2);
  figure.ClosePath();
  StrokeWith(figure, opacity);
}

namespace {

// A plain rectangle when both radii are zero, otherwise the rounded figure.
void AddRectOrRoundRect(ToxPathData& figure, const ToxRect& r, float x_radius, float y_radius,
                        ToxCorners corners, ToxCornerType corner_type) {
  // Radii below MatrixEpsilon, including any negative radius, count as zero and give a
  // sharp-cornered rectangle.
  if (x_radius < MatrixEpsilon && y_radius < MatrixEpsilon)
    AddRectFigure(figure, r);
  else
    AddRoundRectFigure(figure, r, x_radius, y_radius, corners, corner_type);
}

}  // namespace

void ToxCanvas::FillRect(const ToxRect& r, float x_radius, float y_radius, ToxCorners corners,
                         float opacity, ToxCornerType corner_type) {
  ToxPathData figure;
  AddRectOrRoundRect(figure, r, x_radius, y_radius, corners, corner_type);
  FillWith(figure, r, opacity);
}

void ToxCanvas::DrawRect(const ToxRect& r, float x_radius, float y_radius, ToxCorners corners,
                         float opacity, ToxCornerType corner_type) {
  ToxPathData figure;
  AddRectOrRoundRect(figure, r, x_radius, y_radius, corners, corner_type);
  StrokeWith(figure, opacity);
}

void ToxCanvas::DrawRectSides(const ToxRect& r, float x_radius, float y_radius, ToxCorners corners,
                              float opacity, ToxSides sides, ToxCornerType corner_type) {
  ToxPathData figure;
  AddRectSidesFigure(figure, r, x_radius, y_radius, corners, sides, corner_type);
  // The figure is stroked through DrawPath, so an empty figure draws nothing.
  DrawPath(figure, r, opacity);
}

void ToxCanvas::FillEllipse(const ToxRect& r, float opacity) {
  ToxPathData figure;
  AddEllipseFigure(figure, r);
  FillWith(figure, r, opacity);
}

void ToxCanvas::DrawEllipse(const ToxRect& r, float opacity) {
  ToxPathData figure;
  AddEllipseFigure(figure, r);
  StrokeWith(figure, opacity);
}

// The outline test uses the current stroke thickness even when the stroke style is none.
bool ToxCanvas::PtInPath(ToxPoint p, const ToxRect& r, const ToxPathData& path) {
  ToxPathData figure;
  AddPathInRect(figure, path, r);
  return FigureContainsPoint(figure, p, stroke_thickness_);
}

void ToxCanvas::FillPath(const ToxPathData& path, const ToxRect& r, float opacity) {
  // An empty path returns here, before any mapping, and paints nothing.
  if (path.IsEmpty()) return;
  ToxPathData figure;
  AddPathInRect(figure, path, r);
  FillWith(figure, r, opacity);
}

void ToxCanvas::DrawPath(const ToxPathData& path, const ToxRect& r, float opacity) {
  if (path.IsEmpty()) return;
  ToxPathData figure;
  AddPathInRect(figure, path, r);
  StrokeWith(figure, opacity);
}

void ToxCanvas::FillPolygon(std::span<const ToxPoint> polygon, float opacity) {
  ToxPathData path;
  AddPolygonFigure(path, polygon, true);
  FillPath(path, path.GetBounds(), opacity);
}

void ToxCanvas::DrawPolygon(std::span<const ToxPoint> polygon, float opacity) {
  ToxPathData path;
  AddPolygonFigure(path, polygon, false);
  DrawPath(path, path.GetBounds(), opacity);
}

void ToxCanvas::FillArc(ToxPoint center, ToxPoint radius, float start_angle, float sweep_angle,
                        float opacity) {
  ToxPathData path;
  path.AddArc(center, radius, start_angle, sweep_angle);
  FillPath(path, path.GetBounds(), opacity);
}

void ToxCanvas::DrawArc(ToxPoint center, ToxPoint radius, float start_angle, float sweep_angle,
                        float opacity) {
  ToxPathData path;
  path.AddArc(center, radius, start_angle, sweep_angle);
  DrawPath(path, path.GetBounds(), opacity);
}

void ToxCanvas::DrawBitmap(const ToxBitmap& bitmap, const ToxRect& src, const ToxRect& dst,
                           float opacity, bool high_speed, ToxReducedBitmapCache* reduced_cache) {
  if (!HasContext()) return;
  // A destination without defined, finite edges has no place to draw at (and crashes painters).
  if (!std::isfinite(dst.Left) || !std::isfinite(dst.Top) || !std::isfinite(dst.Right) ||
      !std::isfinite(dst.Bottom))
    return;
  // The source rect is normalised and cut to the bitmap. A source that ends up empty, or whose
  // edges are NaN, fails the test below and draws nothing.
  ToxRect s = NormalizeRect(src);
  s.Left = std::max(s.Left, 0.0f);
  s.Top = std::max(s.Top, 0.0f);
  s.Right = std::min(s.Right, static_cast<float>(bitmap.Width()));
  s.Bottom = std::min(s.Bottom, static_cast<float>(bitmap.Height()));
  if (!(s.Right > s.Left && s.Bottom > s.Top)) return;
  if (!high_speed) {
    // Bilinear sampling skips source pixels below half size, which aliases fine detail: the
    // area is averaged down to the size it takes on the canvas first.
    const float scale_x =
        std::hypot(matrix_.m11, matrix_.m12) * std::abs(RectWidth(dst)) / RectWidth(s);
    const float scale_y =
        std::hypot(matrix_.m21, matrix_.m22) * std::abs(RectHeight(dst)) / RectHeight(s);
    if (scale_x < 0.5f || scale_y < 0.5f) {
      // Side of the reduced bitmap: length × scale, with any scale above 1 treated as 1, held
      // between 1 and ceil(length). Example: length 1000 at scale 0.2 gives 200.
      auto side = [](float length, float scale) {
        return static_cast<int>(std::clamp(std::lround(length * std::min(scale, 1.0f)), 1L,
                                           static_cast<long>(std::ceil(length))));
      };
      const int w = side(RectWidth(s), scale_x);
      const int h = side(RectHeight(s), scale_y);
      std::unique_ptr<ToxBitmap> made;
      const ToxBitmap* reduced = nullptr;
      if (reduced_cache) {
        // If either the cache or the reduction yields null, the code falls through and draws the
        // unreduced source.
        reduced = reduced_cache->Get(bitmap, s, w, h);
      } else {
        made = ReduceBitmapArea(bitmap, s, w, h);
        reduced = made.get();
      }
      if (reduced) {
        // The reduced bitmap holds exactly the source area, so all of it is drawn, still with
        // smooth sampling.
        PaintBitmap(*reduced, {0, 0, static_cast<float>(w), static_cast<float>(h)}, dst, opacity,
                    false);
        return;
      }
    }
  }
  PaintBitmap(bitmap, s, dst, opacity, high_speed);
}

std::vector<ToxCanvas::PlacedLine> ToxCanvas::LayoutText(const ToxRect& a_rect,
                                                         std::u16string_view text, bool word_wrap,
                                                         ToxTextAlign horz_align,
                                                         ToxTextAlign vert_align) {
  // The width is at least 1, so an empty or inverted rect still gives BreakParagraph a positive
  // width.
  const float line_width = word_wrap ? std::max(RectWidth(a_rect), 1.0f) : kUnwrappedLineWidth;
  std::vector<PlacedLine> lines;
  for (const auto& [start, length] : Paragraphs(text)) {
    if (length == 0) {
      // An empty paragraph still takes a line, which keeps blank lines in the vertical layout.
      lines.push_back({start, 0, {}, 0});
      continue;
    }
    for (const ToxTextLine& line : BreakParagraph(text.substr(start, length), line_width))
      lines.push_back({start + line.start, line.length, {}, line.advance});
  }
  const float h = font_->Size() * kLineHeightFactor;
  // n is the index of the last line, which the vertical alignments use as the number of gaps
  // between lines.
  const float n = static_cast<float>(lines.size() - 1);
  // Wrapped lines are flushed within the line width, others within ARect: the same for
  // WordWrap, as the line width then is ARect's width.
  const float flush_width = word_wrap ? line_width : RectWidth(a_rect);
  const float flush = AlignFactor(horz_align);
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto fi = static_cast<float>(i);
    float baseline = 0;
    switch (vert_align) {
      case oxTextAlignNear:
        // The first baseline lies 0.75 h below Top. Example: font size 12 gives h = 15.96, so the
        // first baseline is at Top + 11.97.
        baseline = a_rect.Top + (fi + 0.75f) * h;
        break;
      case oxTextAlignFar:
        // The last line's baseline lies 0.25 h above Bottom, and each earlier line sits h higher.
        baseline = a_rect.Bottom - (n - fi + 0.25f) * h;
        break;
      case oxTextAlignCenter:
        // Example: two lines (n = 1) get their baselines at centre − 0.25 h and centre + 0.75 h.
        baseline = a_rect.Top + RectHeight(a_rect) / 2 + (fi - n / 2 + 0.25f) * h;
        break;
    }
    // Example: a centred line with advance 40 in a rect 100 wide starts at Left + 0.5 × 60 = Left
    // + 30.
    lines[i].origin = {a_rect.Left + flush * (flush_width - lines[i].advance), baseline};
  }
  return lines;
}

void ToxCanvas::FillText(const ToxRect& a_rect, const ToxRect& /*clip_rect*/,
                         std::u16string_view text, bool word_wrap, float opacity,
                         ToxTextAlign horz_align, ToxTextAlign vert_align) {
  if (!HasContext() || text.empty()) return;
  std::unique_ptr<ToxBrush> copy;
  const ToxBrush& brush = PaintedBrush(*fill_, copy);
  // Text is painted in the fill's solid colour whatever its style; only a brush of style none
  // skips painting.
  if (brush.Style() == oxBrushNone) return;
  const ToxColor color = ColorWithOpacity(brush.SolidColor(), opacity);
  // The clip_rect argument is not read; the clip below is built from a_rect alone.
  const auto lines = LayoutText(a_rect, text, word_wrap, horz_align, vert_align);
  // Room for descenders below the box; the rest of the clip hugs it.
  const ToxRect clip{a_rect.Left - 1, a_rect.Top - 1, a_rect.Right + 1, a_rect.Bottom + 3};
  // PushState and PopState bracket the clip so it ends with the text. The pair balances, so
  // state_depth_ is left untouched.
  PushState();
  ClipToRects(std::span(&clip, 1));
  for (const PlacedLine& line : lines) {
    if (line.length > 0) PaintTextLine(text.substr(line.start, line.length), line.origin, color);
  }
  PopState();
}

void ToxCanvas::MeasureText(ToxRect& a_rect, const ToxRect& /*clip_rect*/, std::u16string_view text,
                            bool word_wrap, ToxTextAlign horz_align, ToxTextAlign vert_align) {
  const auto lines = LayoutText(a_rect, text, word_wrap, horz_align, vert_align);
  const float h = font_->Size() * kLineHeightFactor;
  // The lines are stacked h apart from 0, so only the box's size and the lines' horizontal spread
  // matter; the box is then placed in a_rect by the alignments.
  ToxRect box{lines[0].origin.X, 0, lines[0].origin.X + lines[0].advance, h};
  for (size_t i = 1; i < lines.size(); ++i) {
    const float top = static_cast<float>(i) * h;
    box = UnionRect(box, {lines[i].origin.X, top, lines[i].origin.X + lines[i].advance, top + h});
  }
  // Offsets are truncated toward zero. Example: a room of 25 centred gives 12, and −25 gives −12.
  auto offset = [](ToxTextAlign align, float room) {
    switch (align) {
      case oxTextAlignNear:
        return 0.0f;
      case oxTextAlignFar:
        return std::trunc(room);
      case oxTextAlignCenter:
        break;
    }
    return std::trunc(room / 2);
  };
  // Only the box's width is used here, so the horizontal offset comes from this function's own
  // alignment.
  const float left = a_rect.Left + offset(horz_align, RectWidth(a_rect) - RectWidth(box));
  const float top = a_rect.Top + offset(vert_align, RectHeight(a_rect) - RectHeight(box));
  a_rect = {left, top, left + RectWidth(box), top + RectHeight(box)};
}

bool ToxCanvas::TextToPath(ToxPathData& path, const ToxRect& a_rect, std::u16string_view text,
                           bool word_wrap, ToxTextAlign horz_align, ToxTextAlign vert_align) {
  if (text.empty()) return false;
  // The size is compared before and after, so outlines already in path do not count as added.
  const size_t before = path.PathData().size();
  for (const PlacedLine& line : LayoutText(a_rect, text, word_wrap, horz_align, vert_align)) {
    if (line.length > 0)
      AddTextLineOutline(path, text.substr(line.start, line.length), line.origin);
  }
  return path.PathData().size() > before;
}

float ToxCanvas::TextWidth(std::u16string_view text) {
  // The rect is wide, no wrapping is applied and alignment is near, so the width measured is that
  // of the widest line.
  ToxRect r{0, 0, 10000, 20};
  MeasureText(r, r, text, false, oxTextAlignNear, oxTextAlignCenter);
  return RectWidth(r);
}

void ToxCanvas::ClearRect(const ToxRect& r, uint32_t value) {
  if (!bitmap_) return;
  auto whole = [](float v, int limit) {
    const float rounded = std::nearbyint(v);  // the default rounding mode: halves to even
    // A NaN edge becomes 0. Example: Left 2.5 rounds to 2 and Right 5.5 rounds to 6, so columns 2
    // to 5 are filled.
    if (std::isnan(rounded)) return 0;
    return static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(limit)));
  };
  const int left = whole(r.Left, bitmap_->Width());
  const int right = whole(r.Right, bitmap_->Width());
  const int top = whole(r.Top, bitmap_->Height());
  const int bottom = whole(r.Bottom, bitmap_->Height());
  const uint32_t pixel = PremultipliedPixel(value);
  // Rows run from top up to, but not including, bottom, and each row is filled from left up to,
  // but not including, right.
  for (int y = top; y < bottom; ++y)
    std::fill(bitmap_->Scanline(y) + left, bitmap_->Scanline(y) + right, pixel);
}

void SetDefaultCanvasClass(ToxCanvasFactory factory) {
  // Replaces any earlier factory; installing an empty function makes CreateDefaultCanvas answer
  // null.
  DefaultCanvasFactory() = std::move(factory);
}

std::unique_ptr<ToxCanvas> CreateDefaultCanvas(ToxBitmap& bitmap) {
  const ToxCanvasFactory& factory = DefaultCanvasFactory();
  return factory ? factory(bitmap) : nullptr;
}

}  // namespace oxbow
