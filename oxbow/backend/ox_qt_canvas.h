// The canvas on Qt: QPainter on the QImage that wraps the target bitmap's own pixels.
//
// A window canvas fits without changing this interface: it owns a ToxBitmap of the window's
// size (constructed before this base, e.g. base-from-member), passes it here as the target,
// reallocates it in ResizeBuffer, and in FlushBuffer / FlushBufferRect copies the dirty part of
// its pixels to the widget (QPainter on the widget in paintEvent, drawImage of
// BitmapSourceImage). All drawing already goes through the target bitmap, so nothing else
// changes.
#pragma once

#include <memory>
#include <vector>

#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

class ToxQtCanvas : public ToxCanvas {
  OX_CLASS(ToxQtCanvas, ToxCanvas)

  // Draws into Bitmap's pixels; Bitmap must outlive the canvas.
  explicit ToxQtCanvas(ToxBitmap& bitmap);
  ~ToxQtCanvas() override;

 protected:
  void FontChanged() override;

  bool HasContext() const override { return Bitmap() != nullptr; }
  // The device transformation is built from Matrix for every painter.
  void MatrixChanged() override {}
  void PushState() override;
  void PopState() override;
  void ClipToRects(std::span<const ToxRect> rects) override;
  void ResetClip() override;
  void FillFigure(const ToxPathData& figure, const ToxBrush& brush, const ToxRect& rect,
                  float opacity) override;
  void StrokeFigure(const ToxPathData& figure, const ToxStrokeStyle& style) override;
  void PaintBitmap(const ToxBitmap& bitmap, const ToxRect& src, const ToxRect& dst, float opacity,
                   bool high_speed) override;
  std::vector<ToxTextLine> BreakParagraph(std::u16string_view paragraph, float width) override;
  void PaintTextLine(std::u16string_view line, ToxPoint origin, ToxColor color) override;
  void AddTextLineOutline(ToxPathData& path, std::u16string_view line, ToxPoint origin) override;

 private:
  class Session;
  // The clip and the font in Qt's types, out of this header so that its users need no Qt.
  struct QtState;

  const std::unique_ptr<QtState> qt_;
};

}  // namespace oxbow
