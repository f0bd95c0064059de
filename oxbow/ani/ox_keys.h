// Key frames of the key animations: a progress between 0 and 1 with a value, kept in a
// collection in the order written (not sorted).
#pragma once

#include <string>

#include "oxbow/classes/ox_collection.h"

namespace oxbow {

class ToxKey : public ToxCollectionItem {
  OX_CLASS(ToxKey, ToxCollectionItem)

  ToxKey() = default;

  float Key() const { return key_; }
  // Clamped into 0 … 1; not a number becomes 0.
  void SetKey(float value);

 private:
  float key_ = 0;
};

class ToxColorKey : public ToxKey {
  OX_CLASS(ToxColorKey, ToxKey)

  ToxColorKey() = default;

  // A colour text.
  const std::string& Value() const { return value_; }
  void SetValue(const std::string& value) { value_ = value; }

  void Assign(const ToxPersistent& source) override;

 private:
  std::string value_;
};

class ToxFloatKey : public ToxKey {
  OX_CLASS(ToxFloatKey, ToxKey)

  ToxFloatKey() = default;

  float Value() const { return value_; }
  void SetValue(float value) { value_ = value; }

  void Assign(const ToxPersistent& source) override;

 private:
  float value_ = 0;
};

// Holds keys of the class the factory makes.
class ToxKeys : public ToxCollection {
  OX_CLASS(ToxKeys, ToxCollection)

  explicit ToxKeys(ItemFactory factory);

  ToxKey* Key(int index) const { return static_cast<ToxKey*>(Items(index)); }

  // The first pair of neighbouring keys (in collection order) whose Key values enclose Time;
  // false when there is none, and with fewer than two keys.
  bool FindKeys(float time, ToxKey*& lower, ToxKey*& upper) const;
};

}  // namespace oxbow
