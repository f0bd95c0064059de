// Drag and drop through the scene host: files from other applications, the drop target
// search, the enter/leave/drop sequence, drags started in the scene, and what a drop keeps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "oxbow/classes/ox_file_names.h"
#include "scene_input_fixture.h"

namespace oxbow {
namespace {

using testing::FakeSurface;
using testing::Log;
using testing::SceneInputTest;

// Converts the UTF-16 test paths, in order, to the UTF-8 strings that the platform drag record
// carries. Empty strings are kept, so that the scene's own filtering of them is what gets tested.
platform::DragFiles Files(const std::vector<std::u16string>& files) {
  platform::DragFiles drop;
  for (const std::u16string& file : files) drop.files.push_back(Utf16ToUtf8(file));
  return drop;
}

// An area that accepts drags with files or with a source, and logs the drag events.
class SceneDrop : public SceneInputTest {
 protected:
  // Every test starts with one accepting, logging area that covers the scene points (30, 40) and
  // (60, 50) used below.
  SceneDrop() { area_ = AddDropArea("area", {20, 20, 120, 80}); }

  ToxVisualObject* AddDropArea(const std::string& name, ToxRect bounds,
                               ToxVisualObject* parent = nullptr) {
    ToxVisualObject* area = Add(name, bounds, parent);
    // Accepts a drag that has at least one file or a source object. A drag left with no usable
    // paths and no source is refused, so it gets no enter and no drop.
    area->OnDragOver = [](ToxObject*, const ToxDragObject& data, ToxPoint, bool& accept) {
      accept = !data.Files.empty() || data.Source;
    };
    area->OnDragEnter = [this, name](ToxObject*, const ToxDragObject&, ToxPoint p) {
      log_.push_back(name + ":enter");
      points_.push_back(p);
    };
    area->OnDragLeave = [this, name](ToxObject*) { log_.push_back(name + ":leave"); };
    area->OnDragDrop = [this, name](ToxObject*, const ToxDragObject& data, ToxPoint p) {
      log_.push_back(name + ":drop");
      // Copies the whole drag object, so that a test can inspect the files, data and source after
      // the handler has returned.
      dropped_ = data;
      points_.push_back(p);
    };
    return area;
  }

  ToxVisualObject* area_;
  ToxDragObject dropped_;
  std::vector<ToxPoint> points_;
};

// The first move enters the area, and the second move over the same target adds no second enter.
// The drop ends the drag, which clears both the area's highlight and the process-wide DropTarget.
// Data holds the first file of the list.
TEST_F(SceneDrop, TwoFilesDroppedOnAnAcceptingAreaArriveInOrder) {
  const auto drop = Files({u"/pictures/a.png", u"/pictures/b.jpg"});
  scene_.SurfaceDragMove(drop, 30, 40);
  EXPECT_TRUE(area_->IsDragOver());
  EXPECT_EQ(ToxCustomScene::DropTarget(), area_);
  scene_.SurfaceDragMove(drop, 60, 50);  // still the same target: no second enter
  scene_.SurfaceDrop(drop, 60, 50);
  EXPECT_EQ(log_, (Log{"area:enter", "area:drop"}));
  EXPECT_EQ(dropped_.Files, (std::vector<WideString>{u"/pictures/a.png", u"/pictures/b.jpg"}));
  EXPECT_EQ(dropped_.Data, u"/pictures/a.png");
  EXPECT_EQ(dropped_.Source, nullptr);
  EXPECT_EQ(points_, (std::vector<ToxPoint>{{30, 40}, {60, 50}}));  // scene coordinates
  EXPECT_FALSE(area_->IsDragOver());
  EXPECT_EQ(ToxCustomScene::DropTarget(), nullptr);
}

// The label is asked once but leaves accept false, so the search moves on to its parent, the area.
// The label is never highlighted and gets no events.
TEST_F(SceneDrop, AChildThatDoesNotAcceptNeverBecomesTheTargetButItsParentDoes) {
  ToxVisualObject* label = Add("label", {10, 10, 60, 40}, area_);
  int asked = 0;
  label->OnDragOver = [&](ToxObject*, const ToxDragObject&, ToxPoint, bool&) { ++asked; };
  scene_.SurfaceDragMove(Files({u"/a.png"}), 40, 40);  // over the label
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ToxCustomScene::DropTarget(), area_);
  EXPECT_FALSE(label->IsDragOver());
  scene_.SurfaceDrop(Files({u"/a.png"}), 40, 40);
  EXPECT_EQ(log_, (Log{"area:enter", "area:drop"}));
}

// At (150, 90) only the root is hit, and it has no OnDragOver, so the area gets a leave and the
// target is cleared. SurfaceDragLeave gives the second leave, and the drop that follows reaches no
// one, so the log shows no drop.
TEST_F(SceneDrop, LeavingTheTargetOrTheWindowTakesTheHighlightAway) {
  const auto drop = Files({u"/a.png"});
  scene_.SurfaceDragMove(drop, 30, 30);
  scene_.SurfaceDragMove(drop, 150, 90);  // the root does not accept
  EXPECT_FALSE(area_->IsDragOver());
  EXPECT_EQ(ToxCustomScene::DropTarget(), nullptr);
  scene_.SurfaceDragMove(drop, 30, 30);
  scene_.SurfaceDragLeave();
  scene_.SurfaceDrop(drop, 30, 30);  // nothing is the target any more
  EXPECT_EQ(log_, (Log{"area:enter", "area:leave", "area:enter", "area:leave"}));
  EXPECT_FALSE(area_->IsDragOver());
}

// The panel clips its children, and inner sits at panel x -100 to 40, which on the scene is 30 to
// 170. At (100, 30) inner overlaps the area but lies outside the panel, so the area stays the
// target. At (140, 30), inside the panel, inner takes over.
TEST_F(SceneDrop, NothingOutsideAClippingParentIsATarget) {
  ToxVisualObject* panel = Add("panel", {130, 10, 170, 50});
  panel->SetClipChildren(true);
  AddDropArea("inner", {-100, 0, 40, 40}, panel);  // reaches left over the area
  scene_.SurfaceDragMove(Files({u"/a.png"}), 100, 30);
  EXPECT_EQ(ToxCustomScene::DropTarget(), area_);
  scene_.SurfaceDragMove(Files({u"/a.png"}), 140, 30);
  EXPECT_EQ(log_, (Log{"area:enter", "area:leave", "inner:enter"}));
  scene_.SurfaceDragLeave();
}

// An empty path and a path of kMaxDroppedPathLength + 1 units are both dropped. The paths that
// remain keep their order, and Data is the first path kept.
TEST_F(SceneDrop, EmptyAndOverlongPathsAreSkipped) {
  const std::u16string overlong(ToxCustomScene::kMaxDroppedPathLength + 1, u'x');
  scene_.SurfaceDragMove(Files({u"", u"/a.png", overlong, u"", u"/b.png"}), 30, 30);
  scene_.SurfaceDrop(Files({u"", u"/a.png", overlong, u"", u"/b.png"}), 30, 30);
  EXPECT_EQ(dropped_.Files, (std::vector<WideString>{u"/a.png", u"/b.png"}));
  EXPECT_EQ(dropped_.Data, u"/a.png");
}

// The byte 0xE9 on its own is not valid UTF-8. Converting the received text back with
// Utf16ToFileName must still give the original bytes.
TEST_F(SceneDrop, APathThatIsNotUtf8ArrivesAsTextThatNamesTheSameBytes) {
  const std::string latin1_name = "/pictures/caf\xe9.png";
  scene_.SurfaceDragMove(platform::DragFiles{{latin1_name}}, 30, 30);
  scene_.SurfaceDrop(platform::DragFiles{{latin1_name}}, 30, 30);
  ASSERT_EQ(dropped_.Files.size(), 1u);
  EXPECT_EQ(Utf16ToFileName(dropped_.Files.front()), latin1_name);
}

// Both paths are empty and there is no source, so OnDragOver refuses. The area sees neither an
// enter nor a drop.
TEST_F(SceneDrop, ADropWithoutUsablePathsIsNotAccepted) {
  scene_.SurfaceDragMove(Files({u"", u""}), 30, 30);
  scene_.SurfaceDrop(Files({u"", u""}), 30, 30);
  EXPECT_TRUE(log_.empty());
}

// i % 7 == 0 for i from 0 to 9999 gives 0, 7, ..., 9996, which is 1428 + 1 = 1429 empty paths,
// leaving 8571. The path for 0 is empty, so the first kept is 1. 9999 % 7 is 3, so 9999 is kept.
// The twenty moves from x = 30 to 49 all stay inside the area.
TEST_F(SceneDrop, TenThousandPathsArriveWithoutTheEmptyOnes) {
  std::vector<std::u16string> paths;
  for (int i = 0; i < 10000; ++i)
    paths.push_back(i % 7 == 0 ? u"" : u"/pictures/" + Utf8ToUtf16(std::to_string(i)) + u".png");
  const auto drop = Files(std::move(paths));
  for (int step = 0; step < 20; ++step) scene_.SurfaceDragMove(drop, 30.f + step, 30);
  scene_.SurfaceDrop(drop, 49, 30);
  EXPECT_EQ(dropped_.Files.size(), 10000u - 1429u);
  EXPECT_EQ(dropped_.Files.front(), u"/pictures/1.png");
  EXPECT_EQ(dropped_.Files.back(), u"/pictures/9999.png");
  EXPECT_EQ(dropped_.Data, u"/pictures/1.png");
}

// The paths all have the full allowed length. fit is how many of them fit in
// kMaxDroppedCharacters, so of the fit + 10 given, exactly fit are kept. The extra overlong path
// at the end would be skipped anyway.
TEST_F(SceneDrop, AnAbsurdDropKeepsABoundedList) {
  const std::u16string longest(ToxCustomScene::kMaxDroppedPathLength, u'a');
  const size_t fit = ToxCustomScene::kMaxDroppedCharacters / longest.size();
  std::vector<std::u16string> paths(fit + 10, longest);
  paths.push_back(std::u16string(ToxCustomScene::kMaxDroppedPathLength + 1, u'b'));
  const auto drop = Files(std::move(paths));
  scene_.SurfaceDragMove(drop, 49, 30);
  scene_.SurfaceDrop(drop, 49, 30);
  EXPECT_EQ(dropped_.Files.size(), fit);
}

// Pressing on an automatic-drag item captures the surface and starts a drag with the item as
// Source and no files. The item itself has no OnDragOver, so it refuses. Until the release, the
// moves reach no OnMouseMove. After the release, capture ends and the next move reaches the item
// once.
TEST_F(SceneDrop, ADragStartedInTheSceneCarriesItsSource) {
  ToxVisualObject* item = Add("item", {140, 20, 180, 60});
  item->SetDragMode(oxDragAutomatic);
  int moves = 0;
  item->OnMouseMove = [&](ToxObject*, ToxShiftState, float, float, float, float) { ++moves; };
  Press({150, 30}, ssLeft);
  EXPECT_TRUE(surface_.Captured());
  MoveTo({170, 50}, ssLeft);  // over the item itself: it does not accept
  MoveTo({60, 50}, ssLeft);
  EXPECT_TRUE(area_->IsDragOver());
  Release({60, 50});
  EXPECT_EQ(log_, (Log{"item:down", "area:enter", "area:drop", "area:up"}));
  EXPECT_EQ(dropped_.Source, item);
  EXPECT_TRUE(dropped_.Files.empty());
  EXPECT_EQ(moves, 0);  // a drag moves no objects
  EXPECT_FALSE(surface_.Captured());
  MoveTo({170, 50});
  EXPECT_EQ(moves, 1);
}

// DropTarget is shared by every scene. A move in a second scene makes the first scene's area
// leave, even though that window never received SurfaceDragLeave. Freeing the second scene clears
// the target it held.
TEST_F(SceneDrop, TheDropTargetIsOneForTheWholeProcess) {
  FakeSurface other_surface;
  auto other = std::make_unique<ToxCustomScene>(nullptr);
  auto* other_root = new ToxVisualObject(nullptr);
  other->AddRootObject(other_root);
  other->SetSurface(&other_surface);
  Watch(other_root, "other");
  other_root->OnDragOver = [](ToxObject*, const ToxDragObject&, ToxPoint, bool& accept) {
    accept = true;
  };
  other_root->OnDragEnter = [this](ToxObject*, const ToxDragObject&, ToxPoint) {
    log_.push_back("other:enter");
  };
  const auto drop = Files({u"/a.png"});
  scene_.SurfaceDragMove(drop, 30, 30);
  other->SurfaceDragMove(drop, 30, 30);  // this window never saw the drag leave
  EXPECT_EQ(log_, (Log{"area:enter", "area:leave", "other:enter"}));
  EXPECT_FALSE(area_->IsDragOver());
  other.reset();  // its target dies with it
  EXPECT_EQ(ToxCustomScene::DropTarget(), nullptr);
}

// Drag handlers that free their sender: nothing touches it afterwards and it is no target.
struct FreeCase {
  // Names the case for the printed parameter and for the generated test name.
  const char* name;
  // Installs one drag handler on the area that calls the given function, which deletes the area.
  std::function<void(ToxVisualObject&, std::function<void()>)> arm;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const FreeCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneDropFreesSender : public SceneDrop, public ::testing::WithParamInterface<FreeCase> {};

// The weak reference turns false once the area is deleted. Moving in, out, in again and then
// dropping gives each of the four handlers its chance to run, after which the freed area must not
// remain the target.
TEST_P(SceneDropFreesSender, NothingTouchesItAfterwards) {
  const ToxWeakRef<ToxVisualObject> alive(area_);
  GetParam().arm(*area_, [this] { delete area_; });
  const auto drop = Files({u"/a.png"});
  scene_.SurfaceDragMove(drop, 30, 30);
  scene_.SurfaceDragMove(drop, 150, 90);
  scene_.SurfaceDragMove(drop, 30, 30);
  scene_.SurfaceDrop(drop, 30, 30);
  EXPECT_FALSE(alive);
  EXPECT_EQ(ToxCustomScene::DropTarget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneDropFreesSender,
    ::testing::Values(
        FreeCase{"OnDragOver",
                 [](ToxVisualObject& o, auto free) {
                   // accept is set before the sender is freed, so the scene has to notice the
                   // deletion rather than take a freed object as the target.
                   o.OnDragOver = [free](ToxObject*, const ToxDragObject&, ToxPoint, bool& accept) {
                     accept = true;
                     free();
                   };
                 }},
        FreeCase{"OnDragEnter",
                 [](ToxVisualObject& o, auto free) {
                   o.OnDragEnter = [free](ToxObject*, const ToxDragObject&, ToxPoint) { free(); };
                 }},
        FreeCase{"OnDragLeave", [](ToxVisualObject& o,
                                   auto free) { o.OnDragLeave = [free](ToxObject*) { free(); }; }},
        FreeCase{"OnDragDrop",
                 [](ToxVisualObject& o, auto free) {
                   o.OnDragDrop = [free](ToxObject*, const ToxDragObject&, ToxPoint) { free(); };
                 }}),
    [](const ::testing::TestParamInfo<FreeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace oxbow
