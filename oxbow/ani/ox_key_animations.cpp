/*
 * Key animations for colour and float. Start resolves the target and, with StartFromCurrent,
 * overwrites key 0's value with the property's present value. Each frame KeyPair finds the first
 * neighbouring pair of keys enclosing NormalizedTime and rescales the time to a local fraction
 * between them. The two key values are then interpolated and written. Colour keys hold text, which
 * is parsed into colours on every frame.
 */
#include "oxbow/ani/ox_key_animations.h"

#include <memory>

#include "oxbow/ani/ox_target_values.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/drawing/ox_matrix.h"

namespace oxbow {
namespace {

// The local progress between the keys around the animation's progress; none when no pair
// encloses it or the pair has no length.
template <class Key>
bool KeyPair(const ToxKeys& keys, float t, const Key*& lower, const Key*& upper, float& u) {
  ToxKey* a = nullptr;
  ToxKey* b = nullptr;
  // Equal keys would make the division below zero by zero, so such a pair counts as none and the
  // property keeps its value that frame.
  if (!keys.FindKeys(t, a, b) || a->Key() == b->Key()) return false;
  // The casts rely on each item being of Key's class, which is what the factory passed in each
  // constructor creates.
  lower = static_cast<const Key*>(a);
  upper = static_cast<const Key*>(b);
  // Example: keys at 0.2 and 0.6 with t = 0.5 give u = 0.3 / 0.4 = 0.75.
  u = (t - a->Key()) / (b->Key() - a->Key());
  return true;
}

}  // namespace

const ToxClassInfo& ToxColorKeyAnimation::StaticClass() {
  using A = ToxColorKeyAnimation;
  static const auto info =
      ToxClassBuilder<A>()
          .Creatable()
          .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
          .Default(std::string())
          .Collection("Keys", &A::Keys)
          .Boolean("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent)
          .Default(false)
          .Build();
  return *info;
}

ToxColorKeyAnimation::ToxColorKeyAnimation(ToxComponent* owner)
    : ToxTargetAnimation(owner), keys_([] { return std::make_unique<ToxColorKey>(); }) {}

void ToxColorKeyAnimation::Start() {
  target_.Resolve(Parent(), property_name_);
  // Key 0 is the first key in collection order, whatever its Key value. With no keys, nothing is
  // read.
  if (start_from_current_ && keys_.Count() > 0)
    if (std::optional<std::string> current = ReadTargetColorText(target_))
      static_cast<ToxColorKey*>(keys_.Key(0))->SetValue(*current);
  ToxAnimation::Start();
}

void ToxColorKeyAnimation::ProcessAnimation() {
  const ToxColorKey* lower = nullptr;
  const ToxColorKey* upper = nullptr;
  float u = 0;
  if (!KeyPair(keys_, NormalizedTime(), lower, upper, u)) return;
  WriteTargetColor(
      target_, InterpolateColor(StringToColor(lower->Value()), StringToColor(upper->Value()), u));
}

const ToxClassInfo& ToxFloatKeyAnimation::StaticClass() {
  using A = ToxFloatKeyAnimation;
  static const auto info =
      ToxClassBuilder<A>()
          .Creatable()
          .String("PropertyName", &A::PropertyName, &A::SetPropertyName)
          .Default(std::string())
          .Collection("Keys", &A::Keys)
          .Boolean("StartFromCurrent", &A::StartFromCurrent, &A::SetStartFromCurrent)
          .Default(false)
          .Build();
  return *info;
}

ToxFloatKeyAnimation::ToxFloatKeyAnimation(ToxComponent* owner)
    : ToxTargetAnimation(owner), keys_([] { return std::make_unique<ToxFloatKey>(); }) {}

void ToxFloatKeyAnimation::Start() {
  target_.Resolve(Parent(), property_name_);
  if (start_from_current_ && keys_.Count() > 0)
    if (std::optional<float> current = ReadTargetFloat(target_))
      static_cast<ToxFloatKey*>(keys_.Key(0))->SetValue(*current);
  ToxAnimation::Start();
}

void ToxFloatKeyAnimation::ProcessAnimation() {
  const ToxFloatKey* lower = nullptr;
  const ToxFloatKey* upper = nullptr;
  float u = 0;
  // When no pair encloses the progress, the return leaves the property at its last written value.
  if (!KeyPair(keys_, NormalizedTime(), lower, upper, u)) return;
  WriteTargetFloat(target_, InterpolateSingle(lower->Value(), upper->Value(), u));
}

}  // namespace oxbow
