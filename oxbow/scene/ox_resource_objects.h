// Named resources of a style or a form: a brush, a path or a bitmap that other brushes, paths
// and bitmaps refer to by resource name.
#pragma once

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_path_data.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {

// A resource object placed in a form is found under its component name: naming it fills an
// empty ResourceName.
class ToxResourceObjectBase : public ToxObject {
  OX_CLASS(ToxResourceObjectBase, ToxObject)

  using ToxObject::ToxObject;
  void SetName(const std::string& name) override;
};

class ToxBrushObject : public ToxResourceObjectBase {
  OX_CLASS(ToxBrushObject, ToxResourceObjectBase)

  explicit ToxBrushObject(ToxComponent* owner);
  ToxBrush* Brush() { return &brush_; }
  ToxBrush* ResourceBrush() override { return &brush_; }

 private:
  ToxBrush brush_{oxBrushSolid, 0xFFFFFFFF};
};

class ToxPathObject : public ToxResourceObjectBase {
  OX_CLASS(ToxPathObject, ToxResourceObjectBase)

  using ToxResourceObjectBase::ToxResourceObjectBase;
  ToxPathData* Path() { return &path_; }
  ToxPathData* ResourcePath() override { return &path_; }

 private:
  ToxPathData path_;
};

class ToxBitmapObject : public ToxResourceObjectBase {
  OX_CLASS(ToxBitmapObject, ToxResourceObjectBase)

  using ToxResourceObjectBase::ToxResourceObjectBase;
  ToxBitmap* Bitmap() { return &bitmap_; }
  ToxBitmap* ResourceBitmap() override { return &bitmap_; }

 private:
  ToxBitmap bitmap_{1, 1};
};

}  // namespace oxbow
