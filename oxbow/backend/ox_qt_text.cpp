/*
 * Turns ToxFont values into Qt fonts and uses them to lay out, draw and outline text. Every font
 * is bound to one shared 1×1 image, so resolution comes from that image and not from a screen.
 * ResolveFont has to succeed first: without a QGuiApplication it yields nothing, and the other
 * functions need the QFont it returns. Line breaking measures on the same image that fonts are
 * resolved for, so the widths it reports agree with the resolved font.
 */
#include "oxbow/backend/ox_qt_text.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "oxbow/backend/ox_qt_bitmap_image.h"
#include "oxbow/backend/ox_qt_paths.h"

namespace oxbow {

namespace {

// Beyond this size glyphs are larger than any bitmap; Qt's rasteriser gets slow long before.
constexpr float kMaxFontSize = 4096;

QString ToQString(std::u16string_view text) {
  // QChar is one UTF-16 code unit, so the char16_t units are taken as they stand, with no
  // decoding; surrogate pairs stay as two units.
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// The device whose resolution fonts are resolved for.
const QImage& MeasuringDevice() {
  // The function-local static is built once, on the first call, and is shared by every font and
  // layout afterwards; fonts resolve their pixel size from its dots per meter.
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGBA8888_Premultiplied);
    image.setDotsPerMeterX(kDotsPerMeter72Dpi);
    image.setDotsPerMeterY(kDotsPerMeter72Dpi);
    return image;
  }();
  return device;
}

}  // namespace

std::optional<QFont> ResolveFont(const ToxFont& font) {
  // The negated comparison also rejects a NaN size, because every comparison with NaN is false.
  if (!QGuiApplication::instance() || !(font.Size() > 0)) return std::nullopt;
  QFont result;
  const QString family = QString::fromStdString(font.Family());
  result.setFamily(family);
  // Font matching then substitutes the closest installed sans-serif family.
  if (!QFontDatabase::hasFamily(family)) result.setStyleHint(QFont::SansSerif);
  // A size of 10000 becomes 4096; at this resolution a point equals a pixel, so the clamp also
  // bounds glyph size in pixels.
  result.setPointSizeF(std::min(font.Size(), kMaxFontSize));
  const ToxFontStyle style = font.Style();
  result.setBold(style == oxFontBold || style == oxFontBoldItalic);
  result.setItalic(style == oxFontItalic || style == oxFontBoldItalic);
  // The returned copy carries the measuring image as its paint device, which fixes the resolution
  // its metrics are computed for.
  return QFont(result, &MeasuringDevice());
}

std::vector<ToxTextLine> BreakTextParagraph(const QFont& font, std::u16string_view paragraph,
                                            float width) {
  QTextLayout layout(ToQString(paragraph), font, &MeasuringDevice());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  std::vector<ToxTextLine> lines;
  layout.beginLayout();
  // createLine returns an invalid line once all text is placed, which ends the loop; each line
  // gets the full width before its extent is read.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    // Start and length count UTF-16 units of Paragraph, so they index the string_view that was
    // passed in.
    lines.push_back({static_cast<size_t>(line.textStart()), static_cast<size_t>(line.textLength()),
                     static_cast<float>(line.naturalTextWidth())});
  }
  layout.endLayout();
  return lines;
}

void DrawTextLine(QPainter& painter, const QFont& font, std::u16string_view line, ToxPoint origin,
                  ToxColor color) {
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(color));
  painter.drawText(QPointF(origin.X, origin.Y), ToQString(line));
}

void AddTextOutline(ToxPathData& path, const QFont& font, std::u16string_view line,
                    ToxPoint origin) {
  QPainterPath outline;
  outline.addText(QPointF(origin.X, origin.Y), font, ToQString(line));
  AppendClosedSubpaths(path, outline);
}

}  // namespace oxbow
