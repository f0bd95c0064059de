// The link from a bitmap to a named bitmap resource of the active style.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow::testing {
namespace {

// A resource object that tells its clients when it dies, like the scene's resource objects.
class FakeResource : public IoxResourceObject {
 public:
  // The flag decides whether ResourceBitmap hands out the own 2 by 2 bitmap or null, so a name
  // such as "brush" can be found in the style without counting as a bitmap resource.
  FakeResource(std::string name, bool has_bitmap)
      : name_(std::move(name)), has_bitmap_(has_bitmap) {
    bitmap_.Clear(0xFF0000FF);
  }
  ~FakeResource() {
    // The loop walks a copy of the list, so a client that calls RemoveFreeNotify from inside
    // FreeNotify can erase itself from clients_ without invalidating this loop.
    for (IoxFreeNotify* client : std::vector(clients_)) client->FreeNotify(this);
  }
  void AddFreeNotify(IoxFreeNotify* client) override { clients_.push_back(client); }
  // std::erase removes every entry equal to the client, and does nothing when the client was never
  // added.
  void RemoveFreeNotify(IoxFreeNotify* client) override { std::erase(clients_, client); }
  const std::string& ResourceObjectName() const override { return name_; }
  ToxBitmap* ResourceBitmap() override { return has_bitmap_ ? &bitmap_ : nullptr; }

  // The tests count these entries to check that a link registers exactly once and unregisters when
  // it moves or ends.
  const std::vector<IoxFreeNotify*>& Clients() const { return clients_; }
  ToxBitmap& Bitmap() { return bitmap_; }

 private:
  std::string name_;
  bool has_bitmap_;
  ToxBitmap bitmap_{2, 2};
  std::vector<IoxFreeNotify*> clients_;
};

// A style with a few named resources; counts the searches.
class ResourceLinkTest : public ::testing::Test {
 protected:
  ResourceLinkTest() {
    // The lookup is installed for the whole process and counts each search. Names other than
    // "logo" and "brush" resolve to null.
    SetResourceLookup([this](std::string_view name) -> IoxResourceObject* {
      ++lookups_;
      if (name == "logo") return &logo_;
      if (name == "brush") return &brush_;
      return nullptr;
    });
  }
  // The lookup is cleared because the lambda captures this, and a later caller must not reach a
  // destroyed fixture.
  ~ResourceLinkTest() override { SetResourceLookup(nullptr); }

  FakeResource logo_{"logo", true};
  // "brush" resolves to a resource, but that resource has no bitmap, so nothing linked to it can
  // draw from it.
  FakeResource brush_{"brush", false};
  int lookups_ = 0;
};

TEST_F(ResourceLinkTest, SetResourceTakesTheNameAndMovesTheNotification) {
  FakeResource other("other", true);
  ToxBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };

  // Linking takes the resource's name, adds the bitmap once to the resource's clients, and makes
  // DrawableBitmap the resource's bitmap. Linking the same resource again raises no OnChange.
  bitmap.SetResource(&logo_);
  EXPECT_EQ(bitmap.ResourceName(), "logo");
  EXPECT_EQ(logo_.Clients().size(), 1u);
  EXPECT_EQ(&bitmap.DrawableBitmap(), &logo_.Bitmap());
  bitmap.SetResource(&logo_);  // unchanged
  EXPECT_EQ(changes, 1);

  // Switching resources moves the registration from logo_ to other.
  bitmap.SetResource(&other);
  EXPECT_TRUE(logo_.Clients().empty());
  EXPECT_EQ(other.Clients().size(), 1u);
  EXPECT_EQ(bitmap.ResourceName(), "other");

  // Null clears the name and the registration, and drawing falls back to the bitmap's own pixels.
  // That is the third change, after logo and other.
  bitmap.SetResource(nullptr);
  EXPECT_TRUE(other.Clients().empty());
  EXPECT_EQ(bitmap.ResourceName(), "");
  EXPECT_EQ(&bitmap.DrawableBitmap(), &bitmap);
  EXPECT_EQ(changes, 3);
}

TEST_F(ResourceLinkTest, ADyingResourceIsDropped) {
  ToxBitmap bitmap;
  {
    FakeResource temporary("temporary", true);
    bitmap.SetResource(&temporary);
  }
  // The dying resource called FreeNotify, which dropped the pointer, so the bitmap holds nothing
  // dangling.
  EXPECT_EQ(bitmap.Resource(), nullptr);
  EXPECT_EQ(&bitmap.DrawableBitmap(), &bitmap);  // the name finds nothing in the style
}

TEST_F(ResourceLinkTest, ADyingBitmapStopsTheNotification) {
  {
    ToxBitmap bitmap;
    // The bitmap must unregister when it is destroyed. Otherwise logo_'s destructor at fixture
    // teardown would notify a bitmap that no longer exists.
    bitmap.SetResource(&logo_);
  }
  EXPECT_TRUE(logo_.Clients().empty());
}

TEST_F(ResourceLinkTest, TheNameIsLookedUpOnceWhenFirstDrawn) {
  ToxBitmap bitmap;
  int changes = 0;
  bitmap.OnChange = [&](ToxBitmap*) { ++changes; };
  // Naming raises OnChange but searches nothing yet. The first DrawableBitmap searches and keeps
  // the result, so the second call makes lookups_ stay at 1. Repeating the same name is not a
  // change.
  bitmap.SetResourceName("logo");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(lookups_, 0);
  EXPECT_EQ(&bitmap.DrawableBitmap(), &logo_.Bitmap());
  EXPECT_EQ(&bitmap.DrawableBitmap(), &logo_.Bitmap());
  EXPECT_EQ(lookups_, 1);
  EXPECT_EQ(bitmap.Resource(), &logo_);
  bitmap.SetResourceName("logo");
  EXPECT_EQ(changes, 1);
}

TEST_F(ResourceLinkTest, NamesWithoutABitmapResourceDrawTheOwnPixels) {
  // "brush" and "unknown" each cost one search. "brush" is found, but Resource stays null because
  // it has no bitmap.
  for (const char* name : {"", "brush", "unknown"}) {
    ToxBitmap bitmap;
    bitmap.SetResourceName(name);
    EXPECT_EQ(&bitmap.DrawableBitmap(), &bitmap) << name;
    EXPECT_EQ(bitmap.Resource(), nullptr) << name;
  }
  EXPECT_EQ(lookups_, 2);  // an empty name is never searched
}

TEST_F(ResourceLinkTest, RenamingDropsALinkOfAnotherName) {
  ToxBitmap bitmap;
  bitmap.SetResource(&logo_);
  // A name other than the linked resource's drops the link and its registration.
  bitmap.SetResourceName("unknown");
  EXPECT_EQ(bitmap.Resource(), nullptr);
  EXPECT_TRUE(logo_.Clients().empty());
  EXPECT_EQ(&bitmap.DrawableBitmap(), &bitmap);
}

TEST_F(ResourceLinkTest, AssignTakesOverTheResourceInsteadOfPixels) {
  ToxBitmap source(3, 3);
  source.SetResourceName("logo");
  ToxBitmap target(5, 1);
  target.Clear(0xFF00FF00);
  int changes = 0;
  target.OnChange = [&](ToxBitmap*) { ++changes; };
  // Assign from a linked source takes over only the name and the link, with a single OnChange. The
  // target keeps its 5 by 1 size and its own pixels underneath.
  target.Assign(source);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target.Resource(), &logo_);
  EXPECT_EQ(target.ResourceName(), "logo");
  EXPECT_EQ(target.Width(), 5);
  EXPECT_EQ(target.Scanline(0)[4], 0xFF00FF00u);
  EXPECT_EQ(&target.DrawableBitmap(), &logo_.Bitmap());
}

}  // namespace
}  // namespace oxbow::testing
