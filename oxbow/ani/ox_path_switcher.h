// ToxPathSwitcher: a short animation that switches a path text property ("Data.Data" of a
// path shape) between two figures: PathTrue on a forward run, PathFalse on an inverse one. A
// style pairs two switchers on the true and false values of a trigger, or one that reverses.
#pragma once

#include <string>

#include "oxbow/ani/ox_target_animation.h"

namespace oxbow {

class ToxPathSwitcher : public ToxTargetAnimation {
  OX_CLASS(ToxPathSwitcher, ToxAnimation)

  explicit ToxPathSwitcher(ToxComponent* owner);

  // Path texts ("M 0,0 L 10,10 Z").
  const std::string& PathTrue() const { return path_true_; }
  void SetPathTrue(const std::string& value) { path_true_ = value; }
  const std::string& PathFalse() const { return path_false_; }
  void SetPathFalse(const std::string& value) { path_false_ = value; }

  void Start() override;
  // Writes the path of the run's direction when the property holds another text.
  void ProcessAnimation() override;

 private:
  std::string path_true_;
  std::string path_false_;
};

}  // namespace oxbow
