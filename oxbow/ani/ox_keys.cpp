/*
 * Defines the key items and their collection. SetKey keeps every key inside 0 to 1. Assign copies
 * key and value between keys of the same class and otherwise defers to the base. FindKeys scans
 * neighbouring keys in collection order for the first pair that encloses a time.
 */
#include "oxbow/ani/ox_keys.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxKey::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxKey>().Float("Key", &ToxKey::Key, &ToxKey::SetKey).Build();
  return *info;
}

void ToxKey::SetKey(float value) {
  // The NaN test is needed because clamp compares, and every comparison with NaN is false, so NaN
  // would pass through unchanged. Example: 1.5 becomes 1 and -0.2 becomes 0.
  key_ = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
}

const ToxClassInfo& ToxColorKey::StaticClass() {
  static const auto info = ToxClassBuilder<ToxColorKey>()
                               .Creatable()
                               .String("Value", &ToxColorKey::Value, &ToxColorKey::SetValue)
                               .Default(std::string())
                               .Build();
  return *info;
}

void ToxColorKey::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxColorKey*>(&source);
  // A source of another class falls back to the base Assign, and no value is taken from it.
  if (!other) return ToxKey::Assign(source);
  // Setting through SetKey keeps the 0 to 1 range on this key as well.
  SetKey(other->Key());
  value_ = other->value_;
}

const ToxClassInfo& ToxFloatKey::StaticClass() {
  static const auto info = ToxClassBuilder<ToxFloatKey>()
                               .Creatable()
                               .Float("Value", &ToxFloatKey::Value, &ToxFloatKey::SetValue)
                               .Build();
  return *info;
}

void ToxFloatKey::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxFloatKey*>(&source);
  if (!other) return ToxKey::Assign(source);
  SetKey(other->Key());
  value_ = other->value_;
}

const ToxClassInfo& ToxKeys::StaticClass() {
  static const auto info = ToxClassBuilder<ToxKeys>().Build();
  return *info;
}

ToxKeys::ToxKeys(ItemFactory factory) : ToxCollection(std::move(factory)) {}

bool ToxKeys::FindKeys(float time, ToxKey*& lower, ToxKey*& upper) const {
  // The bound i + 1 < Count means zero or one key never enters the loop. Both tests are inclusive,
  // so a time equal to a shared key matches the earlier pair. Unsorted keys are taken as written:
  // keys 0, 0.8, 0.4 with time 0.6 give the pair 0 and 0.8.
  for (int i = 0; i + 1 < Count(); ++i) {
    ToxKey* a = Key(i);
    ToxKey* b = Key(i + 1);
    if (a->Key() <= time && b->Key() >= time) {
      lower = a;
      upper = b;
      return true;
    }
  }
  return false;
}

}  // namespace oxbow
