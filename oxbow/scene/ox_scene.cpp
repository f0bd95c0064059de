/*
 * Describes ToxScene to the class system once per process: the settings a stream stores, each with
 * its accessors, and the defaults of the Boolean and enum ones.
 */
#include "oxbow/scene/ox_scene.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/scene/ox_resources.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

const ToxClassInfo& ToxScene::StaticClass() {
  using S = ToxScene;
  // A function-local static, so it is built on the first call only, even with concurrent callers.
  // Each Default sets the default of the property just before it, for example false for
  // Transparency.
  static const auto info = ToxClassBuilder<S>()
                               .Creatable()
                               .Object("Fill", [](S& s) { return &s.Fill(); })
                               .Boolean("Transparency", &S::Transparency, &S::SetTransparency)
                               .Default(false)
                               .Enum("TextRendering", &S::TextRendering, &S::SetTextRendering)
                               .Default(oxAntiAlias)
                               .Component("Style", &S::Style, &S::SetStyle)
                               .Component("ActiveControl", &S::ActiveControl, &S::SetActiveControl)
                               .Boolean("AnimatedCaret", &S::AnimatedCaret, &S::SetAnimatedCaret)
                               .Default(true)
                               .Build();
  // Every call returns this same description.
  return *info;
}

}  // namespace oxbow
