/*
 * Keeps an ordered list of owned items, each made by the factory and pointing back at its
 * collection. Each edit that changes the list ends in Changed, which calls the virtual Update only
 * while no BeginUpdate is open. A batch of edits thus yields one Update(nullptr) when the count
 * returns to zero.
 */
#include "oxbow/classes/ox_collection.h"

#include <algorithm>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxCollectionItem::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCollectionItem>().Build();
  return *info;
}

int ToxCollectionItem::Index() const {
  if (!collection_) return -1;
  for (int i = 0; i < collection_->Count(); ++i)
    if (collection_->Items(i) == this) return i;
  return -1;
}

void ToxCollectionItem::SetIndex(int index) {
  if (collection_) collection_->Move(Index(), index);
}

void ToxCollectionItem::Changed() {
  if (collection_) collection_->Changed(this);
}

const ToxClassInfo& ToxCollection::StaticClass() {
  static const auto info = ToxClassBuilder<ToxCollection>().Build();
  return *info;
}

ToxCollection::ToxCollection(ItemFactory factory) : factory_(std::move(factory)) {}

ToxCollection::~ToxCollection() {
  // A nonzero count keeps Changed from calling Update while the items are destroyed after this
  // body.
  update_count_ = 1;
}

ToxCollectionItem* ToxCollection::Items(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)].get();
}

ToxCollectionItem& ToxCollection::Add() {
  return Insert(Count());
}

ToxCollectionItem& ToxCollection::Insert(int index) {
  // Insert(-3) puts the item first; Insert(10) on two items appends it.
  index = std::clamp(index, 0, Count());
  std::unique_ptr<ToxCollectionItem> item = factory_();
  item->collection_ = this;
  ToxCollectionItem& result = *item;
  items_.insert(items_.begin() + index, std::move(item));
  Changed(nullptr);
  return result;
}

void ToxCollection::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  Changed(nullptr);
}

void ToxCollection::Clear() {
  if (items_.empty()) return;
  items_.clear();
  Changed(nullptr);
}

void ToxCollection::Move(int from, int to) {
  if (from < 0 || from >= Count()) return;
  // With three items, Move(0, 5) clamps to 2 and the first item becomes last; after the erase,
  // index to is still valid in the shorter list.
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  std::unique_ptr<ToxCollectionItem> item = std::move(items_[static_cast<size_t>(from)]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
  Changed(nullptr);
}

void ToxCollection::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing.
  if (update_count_ > 0 && --update_count_ == 0) Update(nullptr);
}

void ToxCollection::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxCollection*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  if (other == this) return;
  // Runs EndUpdate even if an item's Assign throws; inside an outer BeginUpdate the count goes 1,
  // 2, 1 and no Update is sent.
  struct UpdateGuard {
    ToxCollection& c;
    ~UpdateGuard() { c.EndUpdate(); }
  };
  BeginUpdate();
  UpdateGuard guard{*this};
  items_.clear();
  for (const auto& item : other->items_) Add().Assign(*item);
}

void ToxCollection::Changed(ToxCollectionItem* item) {
  if (update_count_ == 0) Update(item);
}

}  // namespace oxbow
