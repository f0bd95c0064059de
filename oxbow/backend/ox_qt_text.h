// Text through Qt: fonts resolved for 72-dpi bitmaps (a point is a pixel), line breaking with
// QTextLayout, drawing and glyph outlines. Qt's font system needs a QGuiApplication; without
// one there is no font and text draws and measures as nothing.
#pragma once

#include <QFont>
#include <QPainter>
#include <optional>
#include <string_view>
#include <vector>

#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_font.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {

// The Qt font for Font at 72 dpi: the named family when installed, otherwise the system's sans
// serif substitute (characters a font lacks come from other fonts as Qt shapes). Nothing when
// there is no QGuiApplication or the size is not a positive number.
std::optional<QFont> ResolveFont(const ToxFont& font);

// Lines of a paragraph broken at word boundaries (inside a word only when it alone is too wide)
// to fit Width, with their natural advance.
std::vector<ToxTextLine> BreakTextParagraph(const QFont& font, std::u16string_view paragraph,
                                            float width);

// The line with its baseline starting at Origin.
void DrawTextLine(QPainter& painter, const QFont& font, std::u16string_view line, ToxPoint origin,
                  ToxColor color);
void AddTextOutline(ToxPathData& path, const QFont& font, std::u16string_view line,
                    ToxPoint origin);

}  // namespace oxbow
