/*
 * Publishes ToxPathSwitcher's three text properties and runs it. Start resolves PropertyName
 * against the parent. Each animation step then compares the resolved text property with the figure
 * for the run's direction and writes that figure only when it differs.
 */
#include "oxbow/ani/ox_path_switcher.h"

#include <variant>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxPathSwitcher::StaticClass() {
  using A = ToxPathSwitcher;
  static const auto info = ToxClassBuilder<A>()
                               .Creatable()
                               .String("PathTrue", &A::PathTrue, &A::SetPathTrue)
                               .Default(std::string())
                               .String("PathFalse", &A::PathFalse, &A::SetPathFalse)
                               .Default(std::string())
                               .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
                               .Default(std::string())
                               .Build();
  return *info;
}

ToxPathSwitcher::ToxPathSwitcher(ToxComponent* owner) : ToxTargetAnimation(owner) {
  // A very short duration: the run exists only to switch the text, so it needs no time to pass.
  SetDuration(0.001f);
}

void ToxPathSwitcher::Start() {
  // Resolve does nothing while a live target is held, so a changed PropertyName takes effect only
  // after the target's owner has died.
  target_.Resolve(Parent(), PropertyName());
  ToxAnimation::Start();
}

void ToxPathSwitcher::ProcessAnimation() {
  // Only a String property with both a getter and a setter is used; an unresolved target, a dead
  // owner or another kind makes the step do nothing.
  const ToxPropertyInfo* p = target_.Property({ToxPropKind::String});
  if (!p || !p->get || !p->set) return;
  const std::string& path = Inverse() ? path_false_ : path_true_;
  const ToxValue current = p->get(*target_.Instance());
  // An equal text is not written again, so repeated steps leave the property alone.
  if (auto text = std::get_if<std::string>(&current); text && *text == path) return;
  try {
    p->set(*target_.Instance(), path);
  } catch (const ToxPropertyError&) {
    // Not a text this property takes; switchers report nothing.
  }
}

}  // namespace oxbow
