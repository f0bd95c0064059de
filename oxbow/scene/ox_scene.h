// ToxScene: the scene host as a form places it. ToxCustomScene holds the behaviour; this class
// publishes the settings that a form's stream stores.
#pragma once

#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow {

class ToxScene : public ToxCustomScene {
  OX_CLASS(ToxScene, ToxCustomScene)

  using ToxCustomScene::ToxCustomScene;
};

}  // namespace oxbow
