// The main window: its state at start, pictures coming in by the dialog and by drops, the
// picture on show following the list, and the overlays.
#include <string>

#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_close_button.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"
#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_text_box.h"
#include "oxbow/controls/ox_text_control.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/drawing/ox_text_forms.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_glow_effect.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_resources.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

using MainWindow = StudioFormScene;

// The CRC of PNG chunks.
uint32_t Crc32(const std::string& bytes) {
  // Starts with every bit set and inverts at the end; each byte is folded into the low eight bits
  // and then shifted out one bit at a time.
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // XORed in only on a set bit, without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

uint32_t PixelOf(const ToxBitmap& bitmap, int x, int y) {
  // Indexes row y first, then column x within that row; the caller keeps both inside the bitmap.
  return bitmap.Scanline(y)[x];
}

std::string TextOf(ToxTextControl& control) {
  return Utf16ToUtf8(control.Text());
}

TEST_F(MainWindow, ReadsItsLayoutAndLooksWhole) {
  // Google Test evaluates the streamed message only when the check fails, so front() is reached
  // only when the list is not empty.
  EXPECT_TRUE(form_->LayoutSkips().empty()) << form_->LayoutSkips().front();
  std::vector<std::string> problems;
  // The hook captures problems by reference, so it is removed again before problems goes out of
  // scope; building a second form between the two calls makes its style reading report into the
  // list.
  SetStyleDiagnostics([&](const std::string& message) { problems.push_back(message); });
  Tglyphsmithform second(nullptr);
  SetStyleDiagnostics(nullptr);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(form_->ClientWidth(), 855);
  EXPECT_EQ(form_->ClientHeight(), 572);
  EXPECT_EQ(Utf16ToUtf8(form_->Caption()), "Glyphsmith");
}

// With nothing loaded, every size is checked and shown, both effect expanders are shut, and the
// effect settings equal a default-constructed ToxIconSettings except for the corner type, which is
// checked for oxCornerRound.
TEST_F(MainWindow, StartsEmptyWithTheInitialSettings) {
  EXPECT_EQ(TextOf(Named<ToxTextControl>("labelVersion")), "Version 2.50");
  EXPECT_EQ(TextOf(Named<ToxPopupBox>("popupFormat")), "Mac OS X Icon");
  for (const char* size : {"256", "128", "64", "48", "32", "16"}) {
    EXPECT_TRUE(Named<ToxCheckBox>(std::string("check") + size).IsChecked()) << size;
    EXPECT_TRUE(Named(std::string("image") + size).Visible()) << size;
    EXPECT_FALSE(Named(std::string("hide") + size).Visible()) << size;
  }
  EXPECT_FALSE(Named<ToxExpander>("shadowCheck").IsChecked());
  EXPECT_FALSE(Named<ToxExpander>("strokeCheck").IsChecked());
  const ToxIconSettings settings = form_->IconSettings();
  const ToxIconSettings initial;
  EXPECT_FLOAT_EQ(settings.ShadowSoftness, initial.ShadowSoftness);
  EXPECT_FLOAT_EQ(settings.ShadowOpacity, initial.ShadowOpacity);
  EXPECT_FLOAT_EQ(settings.ShadowDistance, initial.ShadowDistance);
  EXPECT_EQ(settings.ShadowColor, initial.ShadowColor);
  EXPECT_FLOAT_EQ(settings.StrokeWidth, initial.StrokeWidth);
  EXPECT_EQ(settings.StrokeColor, initial.StrokeColor);
  EXPECT_FLOAT_EQ(settings.CornerRadius, initial.CornerRadius);
  EXPECT_EQ(settings.CornerType, oxCornerRound);
  EXPECT_FALSE(Named("btnExport").Enabled());
  EXPECT_FALSE(Named("btnBatch").Enabled());
  EXPECT_TRUE(Named("dragLayout").Visible());
  EXPECT_TRUE(Named<ToxSelection>("selectionSource").HideSelection());
  EXPECT_FALSE(Named("panelFx").Visible());
  EXPECT_FALSE(Named("rectAbout").Visible());
  EXPECT_FALSE(Named("rectBatch").Visible());
  EXPECT_FALSE(Named<ToxBlurEffect>("aboutBlur").Enabled());
  // The empty picture is one pixel wide and the view scale is zero until a picture is shown.
  EXPECT_EQ(form_->PictureSize().X, 1);
  EXPECT_EQ(form_->ViewScale(), 0);
}

TEST_F(MainWindow, DroppedPicturesAreListedInOrderAndTheFirstIsShown) {
  const auto a = Picture("a.png", 400, 300);
  const auto b = Picture("b.png", 120, 200);
  const auto c = Picture("c.png", 64, 64);
  Drop({a, b, c}, CentreOf("dragLayout"));
  ToxHudImageListBox& list = form_->ImageList();
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ItemIndex(), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(std::filesystem::path(list.ItemByIndex(i)->UserString()), (std::vector{a, b, c})[i]);
  EXPECT_EQ(form_->PictureSize().X, 400);
  EXPECT_FALSE(Named("dragLayout").Visible());
  EXPECT_FALSE(Named<ToxSelection>("selectionSource").HideSelection());
  EXPECT_TRUE(Named("btnExport").Enabled());
  EXPECT_TRUE(Named("btnBatch").Enabled());
  EXPECT_TRUE(messages_.empty());

  // A later drop adds without changing the picture on show.
  Drop({Picture("d.png", 30, 30)}, CentreOf("ImageList"));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.ItemIndex(), 0);
  EXPECT_EQ(form_->PictureSize().X, 400);
  // Waits for the thumbnails of all four items to finish before the test returns.
  WaitForThumbnails();
}

TEST_F(MainWindow, EachPictureKeepsItsCropFrame) {
  Drop({Picture("a.png", 400, 300), Picture("b.png", 300, 400, 0xFFC03030)},
       CentreOf("dragLayout"));
  auto& frame = Named<ToxSelection>("selectionSource");
  // The frame is set in view units, so each picture coordinate is multiplied by the current view
  // scale, and the change handler is called directly, as the frame's change event would call it.
  const float scale = form_->ViewScale();
  frame.SetBounds(10 * scale, 20 * scale, 100 * scale, 100 * scale);
  form_->selectionSourceChange(&frame);

  Select(1);
  EXPECT_EQ(form_->PictureSize().X, 300);  // read again from its file
  EXPECT_EQ(form_->PictureSize().Y, 400);

  Select(0);
  EXPECT_EQ(form_->PictureSize().X, 400);
  const ToxRect crop = form_->CropRect();
  EXPECT_NEAR(crop.Left, 10, 0.01);
  EXPECT_NEAR(crop.Top, 20, 0.01);
  EXPECT_NEAR(crop.Right - crop.Left, 100, 0.01);
  // The crop is also stored on the item as a string: left 10, top 20 and a size of 100 give the
  // rectangle (10, 20, 110, 120).
  EXPECT_EQ(form_->ImageList().ItemByIndex(0)->BindingName(),
            RectToString(ToxRect(10, 20, 110, 120)));
}

TEST_F(MainWindow, RemovingPicturesFollowsTheList) {
  // After the remove, the 200-wide picture is the only one left, so it must be selected and shown
  // even though the 50-wide one was on show before.
  Drop({Picture("a.png", 200, 100), Picture("b.png", 50, 50)}, CentreOf("dragLayout"));
  Select(1);
  EXPECT_EQ(form_->PictureSize().X, 50);
  Click("btnRemove");
  // The list selects the picture that is left, and that one is on show.
  EXPECT_EQ(form_->ImageList().Count(), 1);
  EXPECT_EQ(form_->ImageList().ItemIndex(), 0);
  EXPECT_EQ(form_->PictureSize().X, 200);
  EXPECT_TRUE(Named("btnExport").Enabled());

  Select(0);
  Click("btnRemove");
  EXPECT_EQ(form_->ImageList().Count(), 0);
  EXPECT_FALSE(Named("btnExport").Enabled());
  EXPECT_FALSE(Named("btnBatch").Enabled());
  EXPECT_TRUE(Named("dragLayout").Visible());
  EXPECT_TRUE(Named<ToxSelection>("selectionSource").HideSelection());
  // With the list empty, the window goes back to the one-pixel empty picture, the drop area, and
  // the hidden crop frame.
  EXPECT_EQ(form_->PictureSize().X, 1);
  EXPECT_EQ(PixelOf(form_->Icons().OfSize(16), 8, 8), 0u);  // the empty picture's icon
}

// A message is modal: the window goes on painting while it is up. Removing the last picture
// selects the one before it while the removed item is still being taken apart; when that
// picture is refused, its message comes before the item is gone.
TEST_F(MainWindow, AMessageWhileAPictureIsRemovedPaintsOnlyWholeItems) {
  // The zero-byte empty.png gets an item but cannot be decoded, so it is the picture that is
  // refused once p.png, the last item, is removed.
  Drop({WriteFile("empty.png", ""), Picture("p.png", 40, 30)}, CentreOf("dragLayout"));
  Select(1);
  WaitForThumbnails();
  messages_.clear();
  // Repainting and drawing from inside the message hook lets the window paint while the message is
  // up, during the removal.
  form_->Services().show_message = [this](const std::string& text) {
    messages_.push_back(text);
    Named("rectMain").Repaint();
    Draw();
  };
  Click("btnRemove");
  EXPECT_EQ(form_->ImageList().Count(), 1);
  ASSERT_EQ(messages_.size(), 1u);
  // Exactly one message is shown, and it names the refused file.
  EXPECT_NE(messages_[0].find("empty.png"), std::string::npos);
}

TEST_F(MainWindow, DragsAreJudgedByTheirFirstFile) {
  const auto picture = Picture("p.png", 20, 20);
  const auto upper = Picture("UPPER.PNG", 20, 20);
  const auto text = WriteFile("notes.txt", "hello");
  const auto bare = WriteFile("noextension", "x");
  const ToxPoint over = CentreOf("dragLayout");
  // Only the first file decides: a picture followed by text is accepted, text followed by a
  // picture is not, and the extension is matched without regard to case.
  EXPECT_TRUE(Accepts({picture, text}, over));
  EXPECT_TRUE(Accepts({upper}, over));
  EXPECT_FALSE(Accepts({text, picture}, over));
  EXPECT_FALSE(Accepts({bare}, over));
  // A folder, a name without an extension and a path to a file that does not exist are each
  // refused.
  EXPECT_FALSE(Accepts({folder_}, over));
  EXPECT_FALSE(Accepts({folder_ / "missing.png"}, over));
}

TEST_F(MainWindow, WhatCannotBeLoadedIsSaidOnceAndTheRestLoads) {
  const auto picture = Picture("p.png", 40, 30);
  const auto empty = WriteFile("empty.png", "");
  const auto text = WriteFile("notes.txt", "hello");
  // A valid PNG header declaring 100,000 × 100,000 pixels.
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
  // A PNG chunk's CRC covers its type and data but not its length, so it starts after the 8-byte
  // signature and the 4-byte length, at offset 12; the 29 passed above keeps the embedded zero
  // bytes in the string.
  const uint32_t crc = Crc32(huge.substr(12));
  // The CRC is appended most significant byte first, as PNG stores its numbers.
  for (int shift : {24, 16, 8, 0}) huge += static_cast<char>((crc >> shift) & 0xFF);
  const auto giant = WriteFile("giant.png", huge);

  // Of the three, only the picture gets an item; the folder adds none, and the one message that is
  // shown names notes.txt.
  Drop({picture, text, folder_}, CentreOf("dragLayout"));
  EXPECT_EQ(form_->ImageList().Count(), 1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("notes.txt"), std::string::npos);

  // Files that look like pictures get items; choosing one that does not decode says so once
  // and leaves the picture on show.
  Drop({empty, giant}, CentreOf("ImageList"));
  EXPECT_EQ(form_->ImageList().Count(), 3);
  // Selecting each item that does not decode gives exactly one message per selection, and the
  // 40-wide picture stays on show.
  for (int index : {1, 2}) {
    messages_.clear();
    Select(index);
    Draw();
    ASSERT_EQ(messages_.size(), 1u) << index;
    EXPECT_EQ(form_->PictureSize().X, 40);
  }
  WaitForThumbnails();
  EXPECT_EQ(messages_.size(), 1u);  // painting the thumbnails adds none
}

TEST_F(MainWindow, TheOpenDialogAddsWhatWasChosen) {
  // With no files chosen, the dialog returns nothing; offered_patterns_ still records the filter
  // it was given.
  Click("btnLoad");  // cancelled
  EXPECT_NE(offered_patterns_.find("*.png"), std::string::npos);
  EXPECT_EQ(form_->ImageList().Count(), 0);
  EXPECT_FALSE(Named("btnExport").Enabled());

  // The next dialog returns these two paths, so both are added and export is enabled.
  chosen_files_ = {Picture("a.png", 10, 10).string(), Picture("b.png", 10, 10).string()};
  Click("btnLoad");
  EXPECT_EQ(form_->ImageList().Count(), 2);
  EXPECT_TRUE(Named("btnExport").Enabled());
}

TEST_F(MainWindow, TheEffectsPanelOpensAboveItsButton) {
  auto& button = Named<ToxCustomButton>("btnEffects");
  Click("btnEffects");
  ToxVisualObject& panel = Named("panelFx");
  EXPECT_TRUE(panel.Visible());
  // The panel's bottom edge lies exactly on the button's top edge.
  EXPECT_FLOAT_EQ(panel.AbsoluteRect().Bottom, button.AbsoluteRect().Top);
  Click("btnEffects");
  EXPECT_FALSE(panel.Visible());

  Click("btnEffects");
  ASSERT_TRUE(panel.Visible());
  Click("HudCloseButton1");
  EXPECT_FALSE(panel.Visible());
  // Closing the panel with its own × also releases the toggle button, so the next press opens it
  // again.
  EXPECT_FALSE(button.IsPressed());
}

void CollectCloseButtons(ToxObject& object, std::vector<ToxCloseButton*>& found) {
  if (auto* button = dynamic_cast<ToxCloseButton*>(&object)) found.push_back(button);
  // Depth first: the object itself, then each child's subtree in order.
  for (int i = 0; i < object.ChildrenCount(); ++i) CollectCloseButtons(*object.Children(i), found);
}

// Each close button of the window, pressed and released through the scene host as the pointer
// does it: the window's own × closes the window (and so the program), the effects panel's only
// closes the panel, with every picture still loaded.
TEST_F(MainWindow, OnlyTheWindowsOwnCloseButtonClosesIt) {
  Drop({Picture("a.png", 40, 40)}, CentreOf("dragLayout"));
  std::vector<ToxCloseButton*> buttons;
  // Searches every root of the scene, so a close button that comes from the window's look is found
  // too.
  for (ToxObject* root : Scene().Roots()) CollectCloseButtons(*root, buttons);
  ASSERT_EQ(buttons.size(), 2u);
  ToxVisualObject& window = Named("rectMain");
  int window_buttons = 0;
  for (ToxCloseButton* button : buttons) {
    // The window's own comes from its look; the panel's is part of the layout.
    const bool windows_own = button->Name() != "HudCloseButton1";
    window_buttons += windows_own;
    SCOPED_TRACE(windows_own ? "the window's own" : button->Name());
    if (!windows_own) {
      Click("btnEffects");
      ASSERT_TRUE(Named("panelFx").Visible());
    }
    const int closes = surface_.window_closes;
    // The click lands on the button's centre and goes through the scene, as a pointer would.
    const ToxRect r = button->AbsoluteRect();
    Click(ToxPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    // The surface counts requests to close the window: only the window's own button adds one.
    EXPECT_EQ(surface_.window_closes, closes + (windows_own ? 1 : 0));
    if (!windows_own) {
      EXPECT_FALSE(Named("panelFx").Visible());
      EXPECT_FALSE(Named<ToxCustomButton>("btnEffects").IsPressed());
      // At the panel's top right corner.
      const ToxRect panel = Named("panelFx").AbsoluteRect();
      // In the panel's right half and within 30 of its top edge.
      EXPECT_GT(r.Left, (panel.Left + panel.Right) / 2);
      EXPECT_LT(r.Top, panel.Top + 30);
    }
    EXPECT_EQ(form_->ImageList().Count(), 1);
  }
  // Exactly one of the two buttons was the window's own, and rectMain is still visible after it.
  EXPECT_EQ(window_buttons, 1);
  EXPECT_TRUE(window.Visible());
  WaitForThumbnails();
}

TEST_F(MainWindow, TheAboutBoxBlursTheWindowBehindIt) {
  auto& blur = Named<ToxBlurEffect>("aboutBlur");
  Click("HudButton1");
  EXPECT_TRUE(Named("rectAbout").Visible());
  EXPECT_TRUE(blur.Enabled());
  Click("Text9");
  ASSERT_EQ(opened_.size(), 1u);
  // The link text opens the form's web address, and nothing else is opened.
  EXPECT_EQ(opened_[0], Tglyphsmithform::kWebAddress);
  Click("Button1");
  EXPECT_FALSE(Named("rectAbout").Visible());
  EXPECT_FALSE(blur.Enabled());
}

bool ShownOnScreen(const ToxVisualObject& object) {
  // Walks from the object up through its parents; a parent that is not a visual object cannot hide
  // it and is skipped.
  for (const ToxObject* at = &object; at; at = at->Parent())
    if (const auto* visual = dynamic_cast<const ToxVisualObject*>(at); visual && !visual->Visible())
      return false;
  return true;
}

void CollectTexts(ToxObject& object, std::vector<ToxText*>& found) {
  if (auto* text = dynamic_cast<ToxText*>(&object)) found.push_back(text);
  for (int i = 0; i < object.ChildrenCount(); ++i) CollectTexts(*object.Children(i), found);
}

// Every one-line caption on screen fits its box: none wraps or is cut.
void ExpectCaptionsFit(ToxCustomScene& scene) {
  std::vector<ToxText*> texts;
  for (ToxObject* root : scene.Roots()) CollectTexts(*root, texts);
  ToxCanvas& canvas = *scene.Canvas();
  for (ToxText* text : texts) {
    const std::u16string& caption = text->Text();
    // Empty captions, captions of several lines, and texts with any hidden ancestor are not
    // measured.
    if (caption.empty() || caption.find(u'\n') != std::u16string::npos || !ShownOnScreen(*text))
      continue;
    // TextWidth measures with the canvas font, so the text's own font is copied in before each
    // measurement.
    canvas.Font().Assign(text->Font());
    EXPECT_LE(canvas.TextWidth(caption), text->Width())
        << Utf16ToUtf8(caption) << " in " << (text->Parent() ? text->Parent()->Name() : "");
  }
}

TEST_F(MainWindow, EveryCaptionFitsOnOneLine) {
  // Larger than the view: the zoom box says "Best Fit".
  Drop({Picture("a.png", 1200, 900)}, CentreOf("dragLayout"));
  ExpectCaptionsFit(Scene());
  Click("btnEffects");
  ExpectCaptionsFit(Scene());
  Click("btnEffects");
  Click("btnBatch");
  ExpectCaptionsFit(Scene());
  // While a batch runs, its Close button says "Cancel".
  Named<ToxTextBox>("textDestFolder").SetText((folder_ / "icons").u16string());
  Click("btnStart");
  EXPECT_EQ(Named<ToxTextControl>("btnCancel").Text(), u"Cancel");
  ExpectCaptionsFit(Scene());
  // Runs the event loop until the batch has finished, before the box is closed and the about box
  // opened.
  platform::RunModalLoop([this] { return !form_->BatchRunning(); });
  Click("btnCancel");
  Click("HudButton1");
  ExpectCaptionsFit(Scene());
  WaitForThumbnails();
}

bool Inside(const ToxRect& inner, const ToxRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// Where the parts of the window lie: the previews 28 below the top and clear of the bottom edge,
// the source area 39 below it; the remove button beside the list, over no thumbnail however many
// there are; each off sign inside its frame; the effects panel's rows in their order, each
// inside its expander.
TEST_F(MainWindow, ThePartsKeepTheirPlaces) {
  EXPECT_FLOAT_EQ(Named("rect256").AbsoluteRect().Top, 28);
  // The smallest preview ends at least 19 above the bottom of the client area.
  EXPECT_LE(Named("rect16").AbsoluteRect().Bottom, form_->ClientHeight() - 19);
  EXPECT_FLOAT_EQ(Named("layoutControls").AbsoluteRect().Top, 39);

  std::vector<std::filesystem::path> pictures;
  for (int i = 0; i < 12; ++i) pictures.push_back(Picture(std::to_string(i) + ".png", 30, 30));
  Drop(pictures, CentreOf("dragLayout"));
  WaitForThumbnails();
  // Twelve thumbnails are enough to fill the list, and the remove button still starts at or to the
  // right of the list's right edge.
  EXPECT_LE(Named("ImageList").AbsoluteRect().Right, Named("btnRemove").AbsoluteRect().Left);

  for (int size : kIconSizes) {
    const std::string n = std::to_string(size);
    // Unchecking a size shows its off sign in place of the preview.
    Click("check" + n);
    ASSERT_TRUE(Named("hide" + n).Visible()) << n;
    const ToxRect frame = Named("rect" + n).AbsoluteRect();
    // The sign's stroke (6 wide) reaches 3 beyond its box; the bottom strip is 15 high.
    const ToxRect sign = Named("hide" + n).AbsoluteRect();
    // The sign grows by 3 on every side for its stroke, and the frame shrinks by 1 on every side
    // and by 15 at the bottom for its strip.
    EXPECT_TRUE(Inside({sign.Left - 3, sign.Top - 3, sign.Right + 3, sign.Bottom + 3},
                       {frame.Left + 1, frame.Top + 1, frame.Right - 1, frame.Bottom - 15}))
        << n;
  }

  Click("btnEffects");
  const std::vector<std::pair<std::string, std::vector<std::string>>> expanders = {
      {"strokeCheck", {"strokeWidth", "strokeColor", "cornerSize", "strokeCornerType"}},
      {"shadowCheck", {"shadowSoftness", "shadowOpacity", "shadowColor", "shadowDistance"}}};
  for (const auto& [expander, rows] : expanders) {
    const ToxRect box = Named(expander).AbsoluteRect();
    // Each row must start strictly below the one before it, the first below the expander's own
    // top, and end inside the expander.
    float above = box.Top;
    for (const std::string& row : rows) {
      const ToxRect r = Named(row).AbsoluteRect();
      EXPECT_GT(r.Top, above) << row;
      EXPECT_LE(r.Bottom, box.Bottom) << row;
      above = r.Top;
    }
  }
}

TEST_F(MainWindow, TheAboutLinkGlowsOnlyUnderThePointer) {
  Click("HudButton1");
  auto& glow = Named<ToxGlowEffect>("GlowEffect1");
  EXPECT_FALSE(glow.Enabled());
  const ToxPoint link = CentreOf("Text9");
  // Moves the pointer with no buttons held, onto the link's centre and then onto the image beside
  // it.
  Scene().SurfaceMouseMove(0, link.X, link.Y);
  EXPECT_TRUE(glow.Enabled());
  const ToxPoint beside = CentreOf("Image1");
  Scene().SurfaceMouseMove(0, beside.X, beside.Y);
  EXPECT_FALSE(glow.Enabled());
}

TEST_F(MainWindow, EveryEffectChangeRendersAllSixPreviews) {
  Drop({Picture("a.png", 300, 300, 0xFF20A040)}, CentreOf("dragLayout"));
  // The 16-pixel icon's corner is taken before the shadow is switched on, so the change can be
  // seen.
  const uint32_t before = PixelOf(form_->Icons().OfSize(16), 0, 0);
  Named<ToxExpander>("shadowCheck").SetIsChecked(true);
  // Called directly with no sender, as any effect control's change event would call it.
  form_->effectChange(nullptr);
  for (int size : kIconSizes) {
    const auto& image = Named<ToxImage>("image" + std::to_string(size));
    // Each preview holds a bitmap of its own size whose corner pixel equals the rendered icon of
    // that size.
    EXPECT_EQ(image.Bitmap().Width(), size);
    EXPECT_EQ(PixelOf(image.Bitmap(), 0, 0), PixelOf(form_->Icons().OfSize(size), 0, 0)) << size;
  }
  EXPECT_NE(PixelOf(form_->Icons().OfSize(16), 0, 0), before);  // shrunk by the shadow

  auto& check = Named<ToxCheckBox>("check64");
  // Unchecking and checking a size swaps the preview and its off sign each time.
  check.SetIsChecked(false);
  EXPECT_FALSE(Named("image64").Visible());
  EXPECT_TRUE(Named("hide64").Visible());
  check.SetIsChecked(true);
  EXPECT_TRUE(Named("image64").Visible());
  EXPECT_FALSE(Named("hide64").Visible());
}

TEST_F(MainWindow, TheMenuCommandsAreTheWindowsOwn) {
  // Calling the exit handler directly asks the program to quit once.
  form_->ExitClick(nullptr);
  EXPECT_EQ(quits_, 1);
}

}  // namespace
}  // namespace oxbow::testing
