// ToxLine: a stroke across the shape rectangle: its diagonal, its top edge or its left edge.
#pragma once

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/objects/ox_shape.h"

namespace oxbow {

OX_ENUM(ToxLineType, oxLineNormal, oxLineHorizontal, oxLineVertical)

class ToxLine : public ToxShape {
  OX_CLASS(ToxLine, ToxShape)

  explicit ToxLine(ToxComponent* owner) : ToxShape(owner) {}

  ToxLineType LineType() const { return line_type_; }
  void SetLineType(ToxLineType value);

  void Paint() override;

 private:
  ToxLineType line_type_ = oxLineNormal;
};

}  // namespace oxbow
