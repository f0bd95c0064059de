/*
 * Strokes one line from the shape rectangle's top-left corner. LineType picks the end point, and
 * changing it reshapes the object.
 */
#include "oxbow/objects/ox_line.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/drawing/ox_canvas.h"

namespace oxbow {

const ToxClassInfo& ToxLine::StaticClass() {
  static const auto info = ToxClassBuilder<ToxLine>()
                               .Creatable()
                               .Enum("LineType", &ToxLine::LineType, &ToxLine::SetLineType)
                               .Default(oxLineNormal)
                               .Build();
  return *info;
}

void ToxLine::SetLineType(ToxLineType value) {
  if (value == line_type_) return;
  line_type_ = value;
  ShapeChanged();
}

void ToxLine::Paint() {
  ToxCanvas* canvas = Canvas();
  if (!canvas) return;
  const ToxRect s = ShapeRect();
  // Example: shape rectangle {0, 0, 100, 50} ends at (100, 50) for a normal line, (100, 0) for
  // horizontal and (0, 50) for vertical.
  ToxPoint end = s.BottomRight();
  if (line_type_ == oxLineHorizontal) end = {s.Right, s.Top};
  if (line_type_ == oxLineVertical) end = {s.Left, s.Bottom};
  canvas->DrawLine(s.TopLeft(), end, AbsoluteOpacity());
}

}  // namespace oxbow
