// Animations kept in the text form of component streams, as children of shapes; and the drop
// arrow scene of the viewer, whose arrow bobs while files are dragged over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../scene/scene_input_fixture.h"
#include "animation_scene.h"
#include "oxbow/ani/ox_key_animations.h"
#include "oxbow/classes/ox_stream.h"
#include "scene_stream.h"

namespace oxbow::testing {
namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// If the file cannot be opened, the iterators meet at once and the result is empty.
std::vector<uint8_t> ReadToolScene(const std::string& name) {
  std::ifstream file(std::filesystem::path(OX_TOOL_SCENES_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The second key's 1.5 lies outside the unit range, so reading it checks the clamp. Enabled is not
// set, so the animation waits for its trigger.
constexpr char kKeyScene[] = R"(object Root: ToxRectangle
  Width = 100
  Height = 80
  object Swing: ToxFloatKeyAnimation
    Duration = 0.5
    Interpolation = oxInterpolationBounce
    AnimationType = oxAnimationOut
    AutoReverse = True
    Loop = True
    Trigger = 'IsMouseOver=true'
    PropertyName = 'Margins.Left'
    Keys = <
      item
        Key = 0
        Value = 4
      end
      item
        Key = 1.5
        Value = -8
      end>
  end
end
)";

TEST(AnimationStreams, KeyAnimationsReadAsChildrenOfShapes) {
  ToxSceneStream read = ReadSceneStream(Bytes(kKeyScene));
  ASSERT_TRUE(read.root) << read.error;
  // The message is streamed only on failure, so front() is read only when the list is not empty.
  EXPECT_TRUE(read.skipped.empty()) << read.skipped.front();
  ASSERT_EQ(read.root->ChildrenCount(), 1);
  auto* swing = dynamic_cast<ToxFloatKeyAnimation*>(read.root->Children(0));
  ASSERT_NE(swing, nullptr);
  EXPECT_EQ(swing->Name(), "Swing");
  EXPECT_FLOAT_EQ(swing->Duration(), 0.5f);
  EXPECT_EQ(swing->Interpolation(), oxInterpolationBounce);
  EXPECT_EQ(swing->AnimationType(), oxAnimationOut);
  EXPECT_TRUE(swing->AutoReverse());
  EXPECT_TRUE(swing->Loop());
  EXPECT_FALSE(swing->Running()) << "not enabled: waits for its trigger";
  EXPECT_EQ(swing->Trigger(), "IsMouseOver=true");
  EXPECT_EQ(swing->PropertyName(), "Margins.Left");
  ASSERT_EQ(swing->Keys()->Count(), 2);
  EXPECT_EQ(swing->Keys()->Key(1)->Key(), 1) << "clamped when read";
  EXPECT_EQ(static_cast<ToxFloatKey*>(swing->Keys()->Key(1))->Value(), -8);
}

TEST(AnimationStreams, AnimationsWriteWhatTheyRead) {
  ToxSceneStream read = ReadSceneStream(Bytes(kKeyScene));
  ASSERT_TRUE(read.root);
  ToxMemoryStream text;
  read.root->SaveToStream(text);
  const std::string written(text.Bytes().begin(), text.Bytes().end());
  // Delay and HideOnFinish are absent from the source but are written anyway, while Enabled, being
  // false, is left out.
  for (const char* line :
       {"object Swing: ToxFloatKeyAnimation", "Trigger = 'IsMouseOver=true'",
        "PropertyName = 'Margins.Left'", "Value = -8", "Delay = 0", "HideOnFinish = False"})
    EXPECT_NE(written.find(line), std::string::npos) << line << " in\n" << written;
  EXPECT_EQ(written.find("Enabled"), std::string::npos) << "false is the default";
}

TEST(AnimationStreams, AnimationsCategoryInOrder) {
  InitializeAnimations();
  std::vector<std::string> animations;
  for (const auto& [category, info] : RegisteredObjectCategories())
    if (category == "Animations") animations.push_back(info->Name());
  // The order is the order of registration.
  EXPECT_EQ(animations, (std::vector<std::string>{
                            "ToxColorAnimation", "ToxGradientAnimation", "ToxFloatAnimation",
                            "ToxRectAnimation", "ToxBitmapAnimation", "ToxColorKeyAnimation",
                            "ToxFloatKeyAnimation", "ToxPathAnimation", "ToxPathSwitcher"}));
  const size_t registered = RegisteredObjectCategories().size();
  InitializeAnimations();
  EXPECT_EQ(RegisteredObjectCategories().size(), registered) << "a second start-up adds nothing";
}

// The viewer's drop scene in a scene host: files dragged over the drop area bob the arrow.
class DropArrowScene : public SceneInputTest {
 protected:
  static void SetUpTestSuite() {
    // The suite's animations take their time from the test clock, so PlayFrame drives Bob.
    SetAnimationClock([] { return TestClock(); });
  }
  static void TearDownTestSuite() { SetAnimationClock(nullptr); }

  DropArrowScene() {
    ToxSceneStream read = ReadSceneStream(ReadToolScene("drop_arrow.txt"));
    EXPECT_TRUE(read.skipped.empty()) << read.skipped.front();
    // Without a root the pointers stay null, and the test's first assertion stops it.
    if (!read.root) {
      ADD_FAILURE() << read.error;
      return;
    }
    // The lookups go by name in the read scene; a missing name leaves a null pointer, which the
    // test asserts against.
    area_ = dynamic_cast<ToxVisualObject*>(read.root->FindComponent("DropArea"));
    arrow_ = dynamic_cast<ToxVisualObject*>(read.root->FindComponent("Arrow"));
    bob_ = dynamic_cast<ToxAnimation*>(read.root->FindComponent("Bob"));
    area_->OnDragOver = [](ToxObject*, const ToxDragObject&, ToxPoint, bool& accept) {
      accept = true;
    };
    // Swaps the fixture's root for the read one: the old root is taken out and freed, and the read
    // root is released from the stream result and handed to the scene.
    scene_.RemoveRootObject(root_);
    delete root_;
    root_ = read.root.release();
    scene_.AddRootObject(root_);
    // Gives the scene a size before the drag arrives at (160, 120).
    scene_.SurfaceResized(320, 240);
  }

  float ArrowTop() const { return arrow_->Position().Y(); }

  ToxVisualObject* area_ = nullptr;
  ToxVisualObject* arrow_ = nullptr;
  ToxAnimation* bob_ = nullptr;
};

TEST_F(DropArrowScene, TheArrowBobsWhileFilesAreDraggedOverAndRestsAfter) {
  ASSERT_TRUE(area_ && arrow_ && bob_);
  const float rest = ArrowTop();
  scene_.SurfaceDragMove(platform::DragFiles{{"/pictures/a.png"}}, 160, 120);
  ASSERT_TRUE(area_->IsDragOver());
  EXPECT_TRUE(bob_->Running());
  // 0.4 s reaches the lowest point, 12 below the rest position; at 0.8 s the arrow is back at
  // rest, and 0.2 s later it is moving again.
  PlayFrame(0.4);  // half a run: the lowest point
  EXPECT_EQ(ArrowTop(), rest + 12);
  PlayFrame(0.4);
  EXPECT_EQ(ArrowTop(), rest);
  PlayFrame(0.2);
  EXPECT_GT(ArrowTop(), rest) << "it keeps bobbing";
  EXPECT_TRUE(bob_->Running());

  // Leaving ends the drag over the area, which stops Bob and puts the arrow back at rest.
  scene_.SurfaceDragLeave();
  EXPECT_FALSE(bob_->Running());
  EXPECT_EQ(ArrowTop(), rest);
}

}  // namespace
}  // namespace oxbow::testing
