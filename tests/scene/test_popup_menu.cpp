// Context menus of visual objects, shown through a fake menu service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "oxbow/scene/ox_scene_classes.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

// Records what the menu showed and answers a prepared choice; Meanwhile plays the handlers
// that the window system's event loop runs while the menu is open.
struct FakeMenuService {
  // The entries, position and answer of the last menu shown.
  std::vector<platform::MenuEntry> shown;
  int x = 0;
  int y = 0;
  int choice = -1;
  std::function<void()> meanwhile;

  // The returned function captures this, so the fake must outlive its registration; TearDown
  // clears it.
  ToxMenuService Service() {
    return [this](const std::vector<platform::MenuEntry>& entries, int at_x, int at_y) {
      shown = entries;
      x = at_x;
      y = at_y;
      // Handlers run before the choice is returned, as they would while a menu is open.
      if (meanwhile) meanwhile();
      return choice;
    };
  }
};

class PopupMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Scene setup comes before any menu or service is made.
    InitializeScene();
    SetMenuService(fake_.Service());
    menu_ = new ToxPopupMenu(nullptr);
    cut_ = menu_->AddItem(u"Cut");
    copy_ = menu_->AddItem(u"Copy");
    copy_->SetEnabled(false);
    // Records, at click time, which item was clicked and which component the menu was opened for.
    cut_->OnClick = [this](ToxObject* sender) {
      clicked_ = sender;
      popup_component_ = menu_->PopupComponent();
    };
    copy_->OnClick = [this](ToxObject* sender) { clicked_ = sender; };
    box_->SetPopupMenu(menu_);
    menu_ref_ = menu_;
  }
  // The global service is cleared first so no later test calls into this fake; the menu is freed
  // only if it is still alive.
  void TearDown() override {
    SetMenuService(nullptr);
    delete menu_ref_.Get();
  }

  FakeMenuService fake_;
  // A unique_ptr so a test can free the box while its menu is open.
  std::unique_ptr<ToxVisualObject> box_ = std::make_unique<ToxVisualObject>(nullptr);
  ToxPopupMenu* menu_ = nullptr;
  ToxWeakRef<ToxPopupMenu> menu_ref_;  // frees the menu unless a test did
  ToxMenuItem* cut_ = nullptr;
  ToxMenuItem* copy_ = nullptr;
  ToxObject* clicked_ = nullptr;
  ToxObject* popup_component_ = nullptr;
};

TEST_F(PopupMenuTest, ContextMenuShowsTheItemsAtTheRoundedPointAndClicksTheChoice) {
  fake_.choice = 0;
  // 10.6 becomes 11 and 19.4 becomes 19, so the point is rounded to nearest.
  box_->ContextMenu({10.6f, 19.4f});
  ASSERT_EQ(fake_.shown.size(), 2u);
  EXPECT_EQ(fake_.shown[0].caption, u"Cut");
  EXPECT_TRUE(fake_.shown[0].enabled);
  EXPECT_EQ(fake_.shown[1].caption, u"Copy");
  EXPECT_FALSE(fake_.shown[1].enabled);
  EXPECT_EQ(fake_.x, 11);
  EXPECT_EQ(fake_.y, 19);
  EXPECT_EQ(clicked_, cut_);
  // During the click the menu still reports the box it was opened for.
  EXPECT_EQ(popup_component_, box_.get());
}

struct ChoiceCase {
  const char* name;
  int choice;
};

class PopupMenuChoice : public PopupMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PopupMenuChoice, ClicksNothing) {
  fake_.choice = GetParam().choice;
  box_->ContextMenu({0, 0});
  EXPECT_EQ(fake_.shown.size(), 2u);
  EXPECT_EQ(clicked_, nullptr);
}

// Dismissing, choosing the disabled Copy, and an index past the two items all leave clicked_ null.
INSTANTIATE_TEST_SUITE_P(Choices, PopupMenuChoice,
                         ::testing::Values(ChoiceCase{"Dismissed", -1},
                                           ChoiceCase{"DisabledItem", 1},
                                           ChoiceCase{"NoSuchItem", 2}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                           return info.param.name;
                         });

TEST_F(PopupMenuTest, WithoutAServiceNothingOpens) {
  SetMenuService(nullptr);
  box_->ContextMenu({0, 0});
  EXPECT_EQ(clicked_, nullptr);
}

TEST_F(PopupMenuTest, TheReferenceIsClearedWhenTheMenuDies) {
  // Deleting the menu clears the box's reference, so nothing opens.
  delete menu_;
  EXPECT_EQ(box_->PopupMenu(), nullptr);
  box_->ContextMenu({0, 0});  // nothing to open
  EXPECT_TRUE(fake_.shown.empty());
}

// While the menu is open its handlers free the object, the menu, or the chosen item.
TEST_F(PopupMenuTest, WhatDiesWhileTheMenuIsOpenIsNotTouched) {
  fake_.choice = 0;
  // The box dies while the menu is open: Cut is still clicked, but the menu no longer reports a
  // component.
  fake_.meanwhile = [this] { box_.reset(); };
  box_->ContextMenu({0, 0});
  EXPECT_EQ(clicked_, cut_);
  EXPECT_EQ(popup_component_, nullptr);  // the handler asks, and learns it is gone

  clicked_ = nullptr;
  // The chosen item dies while the menu is open, so no click reaches it.
  fake_.meanwhile = [this] { delete cut_; };
  menu_->Popup(0, 0);
  EXPECT_EQ(clicked_, nullptr);

  // The menu is freed while open; Popup must return without touching it, which the weak reference
  // confirms.
  fake_.meanwhile = [this] { delete menu_; };
  menu_->Popup(0, 0);
  EXPECT_EQ(menu_ref_.Get(), nullptr);
}

TEST_F(PopupMenuTest, StreamsByNameAndResolvesAfterReading) {
  // Box refers to Menu1 before Menu1 is declared, so the reference can only be resolved once
  // reading is done.
  const std::string source =
      "object Form: ToxComponent\n"
      "  object Box: ToxVisualObject\n"
      "    PopupMenu = Menu1\n"
      "  end\n"
      "  object Menu1: ToxPopupMenu\n"
      "    object Undo: ToxMenuItem\n"
      "      Caption = 'Undo'\n"
      "      Enabled = False\n"
      "    end\n"
      "  end\n"
      "end\n";
  ToxMemoryStream text;
  text.Write(source.data(), source.size());
  text.SetPosition(0);
  ToxMemoryStream binary;
  // The text is turned into binary and read with names kept, so FindComponent can find Box and
  // Menu1.
  ObjectTextToBinary(text, binary);
  binary.SetPosition(0);
  ToxComponent form(nullptr);
  ToxObjectReader(binary, {.clear_names = false}).ReadRoot(form);

  auto* box = dynamic_cast<ToxVisualObject*>(form.FindComponent("Box"));
  auto* menu = dynamic_cast<ToxPopupMenu*>(form.FindComponent("Menu1"));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(box->PopupMenu(), menu);
  EXPECT_EQ(menu->Parent(), nullptr);  // menus stay outside the tree
  ASSERT_EQ(menu->ChildrenCount(), 1);
  auto* undo = dynamic_cast<ToxMenuItem*>(menu->Children(0));
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->Caption(), u"Undo");
  EXPECT_FALSE(undo->Enabled());

  // Writing the box again gives the menu reference by name.
  ToxMemoryStream written;
  box->SaveToStream(written);
  const std::string box_text(written.Bytes().begin(), written.Bytes().end());
  EXPECT_NE(box_text.find("PopupMenu = Menu1"), std::string::npos) << box_text;
}

}  // namespace
}  // namespace oxbow
