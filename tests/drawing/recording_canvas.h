// A canvas whose back end records what it is asked to do, for testing the shared canvas code.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_canvas_figures.h"

namespace oxbow::testing {

// Each back-end override appends to a public vector or bumps a counter and draws nothing, so a
// test runs the shared ToxCanvas code and then reads what reached the back end; HasContext always
// answers true.
class RecordingCanvas : public ToxCanvas {
 public:
  struct FillCall {
    std::vector<ToxPathPoint> figure;
    ToxBrushStyle style;
    ToxColor color;
    ToxRect rect;
    float opacity;
  };
  struct StrokeCall {
    std::vector<ToxPathPoint> figure;
    ToxStrokeStyle style;
  };
  struct TextLine {
    std::u16string text;
    ToxPoint origin;
    ToxColor color;
  };

  // Every character advances 10 units; lines break between characters to fit.
  static constexpr float kAdvance = 10;

  explicit RecordingCanvas(ToxBitmap& bitmap)
      : ToxCanvas(bitmap.Width(), bitmap.Height(), &bitmap) {}

  using ToxCanvas::FontChanged;

  std::vector<FillCall> fills;
  std::vector<StrokeCall> strokes;
  std::vector<std::vector<ToxRect>> clips;  // one entry per ClipToRects
  std::vector<TextLine> text;
  // PushState raises it and PopState lowers it, so it returns to 0 once saves and restores
  // balance.
  int depth = 0;
  int resets = 0;
  int matrix_changes = 0;

 protected:
  bool HasContext() const override { return true; }
  void MatrixChanged() override { ++matrix_changes; }
  void PushState() override { ++depth; }
  void PopState() override { --depth; }
  void ClipToRects(std::span<const ToxRect> rects) override {
    clips.emplace_back(rects.begin(), rects.end());
  }
  void ResetClip() override { ++resets; }
  void FillFigure(const ToxPathData& figure, const ToxBrush& brush, const ToxRect& rect,
                  float opacity) override {
    // Path points, brush style and solid colour are stored by value at call time, so later changes
    // to the brush do not alter the record.
    fills.push_back({figure.PathData(), brush.Style(), brush.SolidColor(), rect, opacity});
  }
  void StrokeFigure(const ToxPathData& figure, const ToxStrokeStyle& style) override {
    strokes.push_back({figure.PathData(), style});
  }
  void PaintBitmap(const ToxBitmap&, const ToxRect&, const ToxRect&, float, bool) override {}
  std::vector<ToxTextLine> BreakParagraph(std::u16string_view paragraph, float width) override {
    // Characters per line are the width over kAdvance, truncated and never below 1, so a narrow or
    // zero width still advances: width 35 splits "abcdefg" into (0, 3, 30), (3, 3, 30), (6, 1,
    // 10); an empty paragraph gives no lines.
    const size_t per_line = std::max<size_t>(1, static_cast<size_t>(width / kAdvance));
    std::vector<ToxTextLine> lines;
    for (size_t start = 0; start < paragraph.size(); start += per_line) {
      const size_t length = std::min(per_line, paragraph.size() - start);
      lines.push_back({start, length, kAdvance * static_cast<float>(length)});
    }
    return lines;
  }
  void PaintTextLine(std::u16string_view line, ToxPoint origin, ToxColor color) override {
    text.push_back({std::u16string(line), origin, color});
  }
  void AddTextLineOutline(ToxPathData& path, std::u16string_view line, ToxPoint origin) override {
    // One box per line, as wide as its advance.
    AddRectFigure(path, {origin.X, origin.Y - 8, origin.X + kAdvance * line.size(), origin.Y});
  }
};

}  // namespace oxbow::testing
