// Paths that draw a named path resource of the style, and the change notifications around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_property_path.h"
#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {
namespace {

// Stands in for a scene's resource object: tells its clients when it dies.
class FakeResource : public ToxComponent, public IoxResourceObject {
 public:
  // The component has no owner; holds_path decides whether ResourcePath exposes the path.
  FakeResource(std::string name, bool holds_path)
      : ToxComponent(nullptr), name_(std::move(name)), holds_path_(holds_path) {}
  ~FakeResource() override {
    // The loop runs over a copy, so a client that calls RemoveFreeNotify from FreeNotify does not
    // invalidate it.
    for (IoxFreeNotify* client : std::vector(clients_)) client->FreeNotify(this);
  }

  void AddFreeNotify(IoxFreeNotify* client) override { clients_.push_back(client); }
  void RemoveFreeNotify(IoxFreeNotify* client) override { std::erase(clients_, client); }
  const std::string& ResourceObjectName() const override { return name_; }
  // Null tells a path that this object has no path to offer.
  ToxPathData* ResourcePath() override { return holds_path_ ? &path_ : nullptr; }

  ToxPathData& Path() { return path_; }
  // The tests use this count to check whether a path is registered with the resource.
  size_t ClientCount() const { return clients_.size(); }

 private:
  std::string name_;
  bool holds_path_;
  ToxPathData path_;
  std::vector<IoxFreeNotify*> clients_;
};

class PathResource : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path code resolves names through this global hook, which here looks them up in the
    // fixture's style map.
    SetResourceLookup([this](std::string_view name) -> IoxResourceObject* {
      auto found = style_.find(std::string(name));
      return found == style_.end() ? nullptr : found->second;
    });
  }
  // The hook captures the fixture, so it must be removed before the fixture is destroyed.
  void TearDown() override { SetResourceLookup(nullptr); }

  // owned_ keeps the objects alive, and style_ is the table the lookup reads.
  FakeResource& AddToStyle(const std::string& name, bool holds_path = true) {
    owned_.push_back(std::make_unique<FakeResource>(name, holds_path));
    style_[name] = owned_.back().get();
    return *owned_.back();
  }
  void RemoveFromStyle(FakeResource& resource) {
    // The name leaves the map before the object is destroyed, so a client notified from the
    // destructor can no longer find it.
    style_.erase(resource.ResourceObjectName());
    std::erase_if(owned_, [&](const auto& r) { return r.get() == &resource; });
  }

  std::map<std::string, IoxResourceObject*> style_;
  std::vector<std::unique_ptr<FakeResource>> owned_;
};

TEST_F(PathResource, NamedResourceIsFoundWhenDrawnAndDroppedWhenItDies) {
  FakeResource& star = AddToStyle("star");
  star.Path().SetData("M 0,0 L 5,5");
  ToxPathData path;
  path.SetData("M 1,1");
  path.SetResourceName("star");
  // Setting the name does not resolve it yet; the first DrawablePath call does, and that call also
  // registers the path with the resource.
  EXPECT_EQ(path.Resource(), nullptr);  // looked up only when needed
  EXPECT_EQ(&path.DrawablePath(), &star.Path());
  EXPECT_EQ(path.Resource(), &star);
  EXPECT_EQ(star.ClientCount(), 1u);

  // Destroying the resource clears the link through FreeNotify but keeps the name, so the path
  // then draws its own records.
  RemoveFromStyle(star);
  EXPECT_EQ(path.Resource(), nullptr);
  EXPECT_EQ(path.ResourceName(), "star");
  EXPECT_EQ(&path.DrawablePath(), &path);
}

TEST_F(PathResource, UnknownNamesAndObjectsWithoutPathDrawThePathItself) {
  AddToStyle("brush", false);
  ToxPathData path;
  path.SetResourceName("brush");
  // An object without a path is passed over just like an unknown name.
  EXPECT_EQ(&path.DrawablePath(), &path);
  path.SetResourceName("nothing");
  EXPECT_EQ(&path.DrawablePath(), &path);
  EXPECT_EQ(path.Resource(), nullptr);
}

TEST_F(PathResource, PathsThatNameEachOtherDrawWithoutLooping) {
  FakeResource& a = AddToStyle("a");
  FakeResource& b = AddToStyle("b");
  a.Path().SetResourceName("b");
  b.Path().SetResourceName("a");
  // Each path draws the other's records; resolution goes one step only, so the cycle never loops.
  EXPECT_EQ(&a.Path().DrawablePath(), &b.Path());
  EXPECT_EQ(&b.Path().DrawablePath(), &a.Path());
}

TEST_F(PathResource, ResourceSetterCopiesTheNameAndNotifies) {
  FakeResource& star = AddToStyle("star");
  FakeResource& ring = AddToStyle("ring");
  ToxPathData path;
  int changes = 0;
  path.OnChange = [&](ToxPathData*) { ++changes; };
  path.SetResource(&star);
  EXPECT_EQ(path.ResourceName(), "star");
  EXPECT_EQ(changes, 1);
  // The same object again raises no change.
  path.SetResource(&star);
  EXPECT_EQ(changes, 1);
  path.SetResource(&ring);
  // Switching objects unregisters the path from the old one and registers it with the new one.
  EXPECT_EQ(star.ClientCount(), 0u);
  EXPECT_EQ(ring.ClientCount(), 1u);
  EXPECT_EQ(changes, 2);
  // Without clearing the name the same object would be found again.
  path.SetResource(nullptr);
  // The name is cleared so that the next draw cannot look the same object up again.
  EXPECT_EQ(path.ResourceName(), "");
  EXPECT_EQ(&path.DrawablePath(), &path);
  EXPECT_EQ(ring.ClientCount(), 0u);
  EXPECT_EQ(changes, 3);
}

TEST_F(PathResource, ResourceNameSetterNotifiesOnChangeAndRelinks) {
  FakeResource& star = AddToStyle("star");
  FakeResource& ring = AddToStyle("ring");
  ToxPathData path;
  int changes = 0;
  path.OnChange = [&](ToxPathData*) { ++changes; };
  path.SetResourceName("star");
  // Setting the same name again raises no change.
  path.SetResourceName("star");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(&path.DrawablePath(), &star.Path());
  path.SetResourceName("ring");
  EXPECT_EQ(changes, 2);
  // A new name drops the old link at once, and the new one resolves on the next draw.
  EXPECT_EQ(star.ClientCount(), 0u);
  EXPECT_EQ(&path.DrawablePath(), &ring.Path());
}

TEST_F(PathResource, DestroyedPathUnregistersFromItsResource) {
  FakeResource& star = AddToStyle("star");
  {
    ToxPathData path;
    path.SetResource(&star);
    EXPECT_EQ(star.ClientCount(), 1u);
  }
  // Leaving the scope destroys the path, which removes itself from the resource's clients.
  EXPECT_EQ(star.ClientCount(), 0u);
}

TEST_F(PathResource, AssignTakesTheResourceLinkOrTheRecords) {
  FakeResource& star = AddToStyle("star");
  ToxPathData linked;
  linked.SetResource(&star);
  ToxPathData named;
  named.SetResourceName("star");
  ToxPathData plain;
  plain.SetData("M 1,2 L 3,4");

  ToxPathData path;
  path.SetData("M 7,7");
  int changes = 0;
  path.OnChange = [&](ToxPathData*) { ++changes; };
  // Assigning a linked path copies the link and the name and raises one change.
  path.Assign(linked);
  EXPECT_EQ(path.Resource(), &star);
  EXPECT_EQ(path.ResourceName(), "star");
  EXPECT_EQ(changes, 1);

  // A plain source replaces the link too, or the copy would still draw the resource.
  path.Assign(plain);
  // The text form comes back normalised with a trailing space.
  EXPECT_EQ(path.Data(), "M 1,2 L 3,4 ");
  EXPECT_EQ(path.Resource(), nullptr);
  EXPECT_EQ(path.ResourceName(), "");
  // The count stays 1 because the source path linked still holds its own registration.
  EXPECT_EQ(star.ClientCount(), 1u);
  EXPECT_EQ(changes, 2);

  path.Assign(named);
  EXPECT_EQ(path.ResourceName(), "star");
  // A named source copies only the name, and the link resolves when the path is drawn.
  EXPECT_EQ(&path.DrawablePath(), &star.Path());
}

TEST_F(PathResource, AssignFromAnotherClassRaises) {
  FakeResource other("x", true);
  ToxPathData path;
  // A component of another class is refused with ToxAssignError.
  EXPECT_THROW(path.Assign(other), ToxAssignError);
}

TEST_F(PathResource, PublishedPropertiesReachTheTextAndTheLink) {
  FakeResource& star = AddToStyle("star");
  ToxPathData path;
  EXPECT_TRUE(SetPropertyValue(path, "Data", std::string("M 1,2")));
  ToxValue value;
  ASSERT_TRUE(GetPropertyValue(path, "Data", value));
  // Data is read back in the normalised text form, with a trailing space.
  EXPECT_EQ(std::get<std::string>(value), "M 1,2 ");

  const ToxClassInfo& info = ToxPathData::StaticClass();
  const ToxPropertyInfo* resource = info.FindProperty("Resource");
  ASSERT_NE(resource, nullptr);
  // For this path neither property is expected to be stored.
  EXPECT_FALSE(resource->IsStored(path));
  EXPECT_FALSE(info.FindProperty("Data")->IsStored(path));
  // Setting the Resource property links the object and copies its name.
  resource->set_component(path, &star);
  EXPECT_EQ(resource->get_component(path), &star);
  EXPECT_EQ(path.ResourceName(), "star");
  FakeResource no_path("brush", false);
  // An object with no path and a component that is no resource object are both refused with
  // ToxPropertyError.
  EXPECT_THROW(resource->set_component(path, &no_path), ToxPropertyError);
  ToxComponent not_a_resource(nullptr);
  EXPECT_THROW(resource->set_component(path, &not_a_resource), ToxPropertyError);
}

}  // namespace
}  // namespace oxbow
