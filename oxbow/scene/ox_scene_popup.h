// IoxScenePopup: an object shown as a popup on top of its own scene rather than in a window of
// its own. While it is the newest such popup the scene host holds
// (ToxCustomScene::AddScenePopup), dialog keys visit it instead of the scene's first root, and
// it is closed by Escape that nothing inside took or by a press outside it, which then reaches
// nothing else: the way a popup window behaves.
#pragma once

namespace oxbow {

class IoxScenePopup {
 public:
  // Escape, or a press outside while it does not stay open.
  virtual void CloseScenePopup() = 0;
  // Presses outside leave it open and reach what lies under them.
  virtual bool StaysOpenOnPressOutside() const = 0;

 protected:
  virtual ~IoxScenePopup() = default;
};

}  // namespace oxbow
