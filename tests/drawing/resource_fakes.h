// Stand-ins for the scene layer's resource and visual objects and for its style search.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow::testing {

// A named object that tells its clients when it dies; a brush resource when it has a brush.
class FakeResourceObject : public IoxResourceObject {
 public:
  explicit FakeResourceObject(std::string name, bool with_brush = true) : name_(std::move(name)) {
    if (with_brush) brush_ = std::make_unique<ToxBrush>(oxBrushSolid, 0xFFFFFFFF);
  }
  ~FakeResourceObject() {
    // A client may unregister while being told; walk a copy.
    std::vector<IoxFreeNotify*> clients = clients_;
    for (IoxFreeNotify* c : clients) c->FreeNotify(this);
  }

  void AddFreeNotify(IoxFreeNotify* client) override {
    if (std::ranges::find(clients_, client) == clients_.end()) clients_.push_back(client);
  }
  void RemoveFreeNotify(IoxFreeNotify* client) override { std::erase(clients_, client); }
  const std::string& ResourceObjectName() const override { return name_; }
  ToxBrush* ResourceBrush() override { return brush_.get(); }

  ToxBrush& Brush() { return *brush_; }
  size_t ClientCount() const { return clients_.size(); }

 private:
  std::string name_;
  std::unique_ptr<ToxBrush> brush_;
  std::vector<IoxFreeNotify*> clients_;
};

// Installs a style search over the given objects for the life of a test.
class FakeStyle {
 public:
  FakeStyle() {
    SetResourceLookup([this](std::string_view name) -> IoxResourceObject* {
      auto it = objects_.find(std::string(name));
      return it == objects_.end() ? nullptr : it->second;
    });
  }
  ~FakeStyle() { SetResourceLookup(nullptr); }
  FakeStyle(const FakeStyle&) = delete;
  FakeStyle& operator=(const FakeStyle&) = delete;

  void Add(FakeResourceObject& object) { objects_[object.ResourceObjectName()] = &object; }

 private:
  std::map<std::string, IoxResourceObject*> objects_;
};

}  // namespace oxbow::testing
