// IoxSizeGrip: marks an object whose press resizes the window instead of reaching the object
// (the size grip in a window's corner). The scene host shows the diagonal resize cursor over
// it.
#pragma once

namespace oxbow {

class IoxSizeGrip {
 public:
  virtual ~IoxSizeGrip() = default;
};

}  // namespace oxbow
