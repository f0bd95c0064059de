// ToxGridLayout: places its visual children in cells of ItemWidth × ItemHeight, each inside its
// padding, filling rows (oxHorizontal) or columns (oxVertical) within the margins.
#pragma once

#include "oxbow/controls/ox_orientation.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxGridLayout : public ToxVisualObject {
  OX_CLASS(ToxGridLayout, ToxVisualObject)

  explicit ToxGridLayout(ToxComponent* owner);

  float ItemWidth() const { return item_width_; }
  void SetItemWidth(float value);
  float ItemHeight() const { return item_height_; }
  void SetItemHeight(float value);
  ToxOrientation Orientation() const { return orientation_; }
  void SetOrientation(ToxOrientation value);

  void Realign() override;
  // Every visual child takes a cell, whatever its Align: the cells are dealt out again.
  void AddObject(ToxObject* child) override;
  void RemoveObject(ToxObject* child) override;

 private:
  float item_width_ = 64;
  float item_height_ = 64;
  ToxOrientation orientation_ = oxHorizontal;
  bool in_grid_realign_ = false;
};

}  // namespace oxbow
