// A collection owns an ordered list of items of one class and streams as a collection value.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

class ToxCollection;

class ToxCollectionItem : public ToxPersistent {
  OX_CLASS(ToxCollectionItem, ToxPersistent)

  ToxCollectionItem() = default;

  ToxCollection* Collection() const { return collection_; }
  int Index() const;
  // Moves the item within its collection.
  void SetIndex(int index);

 protected:
  // Tells the collection that this item's values changed.
  void Changed();

 private:
  friend class ToxCollection;
  ToxCollection* collection_ = nullptr;
};

class ToxCollection : public ToxPersistent {
  OX_CLASS(ToxCollection, ToxPersistent)

  using ItemFactory = std::function<std::unique_ptr<ToxCollectionItem>()>;
  explicit ToxCollection(ItemFactory factory);
  ~ToxCollection() override;

  int Count() const { return static_cast<int>(items_.size()); }
  // Null for an index out of range.
  ToxCollectionItem* Items(int index) const;
  ToxCollectionItem& Add();
  ToxCollectionItem& Insert(int index);
  void Delete(int index);
  void Clear();
  void Move(int from, int to);

  void BeginUpdate() { ++update_count_; }
  void EndUpdate();

  // From another collection: its items are copied one by one with Assign.
  void Assign(const ToxPersistent& source) override;

 protected:
  // Called after every change (Item is null when many items changed), outside updates.
  virtual void Update(ToxCollectionItem* item) {}

 private:
  friend class ToxCollectionItem;
  void Changed(ToxCollectionItem* item);

  ItemFactory factory_;
  std::vector<std::unique_ptr<ToxCollectionItem>> items_;
  int update_count_ = 0;
};

}  // namespace oxbow
