// ToxPath: a vector path (its own or a style's) filled and stroked in the object, at its own
// size, fitted, stretched or repeated.
#pragma once

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/drawing/ox_path_data.h"
#include "oxbow/objects/ox_shape.h"

namespace oxbow {

OX_ENUM(ToxPathWrap, oxPathOriginal, oxPathFit, oxPathStretch, oxPathTile)

class ToxPath : public ToxShape {
  OX_CLASS(ToxPath, ToxShape)

  explicit ToxPath(ToxComponent* owner);

  // The path's own records and its style resource link; a change repaints.
  ToxPathData& Data() { return data_; }
  const ToxPathData& Data() const { return data_; }
  ToxPathWrap WrapMode() const { return wrap_mode_; }
  void SetWrapMode(ToxPathWrap value);

  void Paint() override;
  // Inside the drawn path mapped into the shape rectangle (whatever the wrap mode) while a
  // canvas can test it and there is a path to test, otherwise inside the object's rectangle.
  bool PointInObject(float x, float y) override;

 private:
  void PaintTiles(ToxCanvas& canvas, const ToxPathData& path);

  ToxPathData data_;
  ToxPathWrap wrap_mode_ = oxPathStretch;
};

}  // namespace oxbow
