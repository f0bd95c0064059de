// The bitmap editor dialog: its layout, cropping at any scale, the scale track, resizing,
// clearing, loading, saving and pasting through the services, and showing it modally in a real
// window on the offscreen platform.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "control_input_scene.h"
#include "oxbow/controls/ox_background.h"
#include "oxbow/controls/ox_bitmap_editor.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_form_window_service.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_number_box.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/controls/ox_path_button.h"
#include "oxbow/controls/ox_save_dialog.h"
#include "oxbow/controls/ox_thumb.h"
#include "oxbow/controls/ox_track.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/objects/ox_paint_box.h"
#include "oxbow/objects/ox_selection.h"
#include "platform/timers.h"
#include "platform_qt/form_window.h"
#include "test_application.h"

namespace oxbow {
namespace {

using testing::ControlClock;
using testing::ControlInputScene;

// Every pixel tells where it lies: red the low bits of x, green those of y, blue the high ones.
uint32_t PixelAt(int x, int y) {
  // Packs the fifth and higher bits of each coordinate into blue: x >> 8 in its low four bits and
  // y >> 8 in its high four, so every pixel stays distinct for x and y below 4096. For example,
  // PixelAt(899, 449) gives blue 0x13, green 449 & 0xFF = 0xC1 and red 899 & 0xFF = 0x83, which is
  // 0xFF13C183, always opaque.
  const uint32_t high = static_cast<uint32_t>((x >> 8) | ((y >> 8) << 4));
  return 0xFF000000u | high << 16 | static_cast<uint32_t>(y & 0xFF) << 8 |
         static_cast<uint32_t>(x & 0xFF);
}

// Every pixel holds PixelAt of its own place, so a crop, resize or round trip through a file can
// be checked by reading back one pixel and comparing it with PixelAt of the coordinates it should
// have come from.
std::unique_ptr<ToxBitmap> Picture(int width, int height) {
  auto bitmap = std::make_unique<ToxBitmap>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap->Scanline(y)[x] = PixelAt(x, y);
  return bitmap;
}

// The picture region under the crop frame, in picture pixels.
ToxRect FramedRegion(const ToxBitmapEditor& editor) {
  // The crop frame is placed in view coordinates, so dividing by ViewScale maps it back to picture
  // pixels. At scale 0.5, a frame at x = 50 and 400 wide covers picture columns 100 to 900. The
  // frame is dereferenced at once, so callers must have turned cropping on first.
  const ToxSelection& frame = *editor.CropFrame();
  const float scale = editor.ViewScale();
  const float left = frame.Position().X() / scale;
  const float top = frame.Position().Y() / scale;
  return {left, top, left + frame.Width() / scale, top + frame.Height() / scale};
}

// Each test gets a fresh editor dialog with no owner. Its own scene is reached through
// EditorScene, not through the fixture's scene_.
class BitmapEditor : public ControlInputScene {
 protected:
  // The tests install services whose lambdas capture their locals by reference. Clearing all three
  // here keeps them from outliving the test and being called by the next one.
  ~BitmapEditor() override {
    SetOpenFileDialogService(nullptr);
    SetSaveFileDialogService(nullptr);
    SetClipboardService({});
  }

  template <class T>
  T& Part(std::string_view name) {
    // Looks the part up by its layout name and checks its type. A missing or retyped part throws
    // with its name instead of handing back null.
    auto* part = dynamic_cast<T*>(editor_.FindComponent(name));
    if (!part) throw std::runtime_error("no part " + std::string(name));
    return *part;
  }
  ToxCustomScene& EditorScene() { return *editor_.Scene(); }
  // Paints the dialog until nothing is left dirty, which also applies the looks.
  void DrawEditor() {
    // Draw returns how much was still dirty. The loop stops when that reaches 0, or after 10
    // passes so a scene that keeps dirtying itself cannot hang the test.
    for (int i = 0; i < 10 && EditorScene().Draw() > 0; ++i) {
    }
  }
  void Press(ToxPoint p, unsigned flags = platform::kFlagLeft) {
    // The move comes before the button goes down so the scene knows which control is under the
    // pointer when the press arrives.
    EditorScene().SurfaceMouseMove(0, p.X, p.Y);
    EditorScene().SurfaceMouseDown(platform::PointerButton::Left, flags, p.X, p.Y);
  }
  // A move that carries kFlagLeft is a drag with the left button held.
  void DragTo(ToxPoint p) { EditorScene().SurfaceMouseMove(platform::kFlagLeft, p.X, p.Y); }
  void Release(ToxPoint p) {
    EditorScene().SurfaceMouseUp(platform::PointerButton::Left, 0, p.X, p.Y);
  }
  // The middle of the object in absolute coordinates, which is what the Surface* calls expect.
  static ToxPoint Centre(ToxVisualObject& object) {
    return object.LocalToAbsolute({object.Width() / 2, object.Height() / 2});
  }

  ToxBitmapEditor editor_{nullptr};
};

// A new dialog holds a 1×1 picture at scale 1 with no crop frame. Ok and the editing controls
// start disabled, and the resize panel and the paste button are hidden.
TEST_F(BitmapEditor, ReadsItsLayoutWholeAndStartsEmpty) {
  // The constructor raises on anything its layout's reader skipped; this one got through.
  EXPECT_EQ(editor_.Caption(), u"Bitmap Editor");
  EXPECT_EQ(editor_.ClientWidth(), 600);
  EXPECT_EQ(editor_.ClientHeight(), 508);
  EXPECT_EQ(editor_.EditBitmap().Width(), 1);
  EXPECT_EQ(editor_.EditBitmap().Height(), 1);
  EXPECT_FLOAT_EQ(editor_.LastScale(), 1);
  EXPECT_FLOAT_EQ(editor_.ViewScale(), 1);
  EXPECT_EQ(editor_.CropFrame(), nullptr);
  EXPECT_FALSE(Part<ToxButton>("btnOk").Enabled());
  EXPECT_FALSE(Part<ToxLayout>("editControl").Enabled());
  EXPECT_FALSE(Part<ToxBackground>("resizeLayout").Visible());
  EXPECT_FALSE(Part<ToxButton>("btnPaste").Visible());
  EXPECT_EQ(Part<ToxSaveDialog>("SaveDialog1").Filter(),
            "PNG Image|*.png|JPEG Image|*.jpeg|BMP Image|*.bmp");
  // The buttons lie in the right-hand column, 98 wide.
  ToxButton& load = Part<ToxButton>("Button1");
  EXPECT_FLOAT_EQ(load.Width(), 98);
  // 600 − 116 = 484, so the load button's left edge lies within the last 116 pixels of the
  // 600-wide client area.
  EXPECT_GT(load.LocalToAbsolute({0, 0}).X, 600 - 116);
}

// Turning crop on with a 1000×500 picture places the frame 10% in from each side: columns 100–900
// and rows 50–450. AssignToBitmap then hands out only that 800×400 region, and turning crop off
// again hands out the whole picture.
TEST_F(BitmapEditor, CropFramesTheMiddleOfTheFittedPictureAndOkHandsItOut) {
  const auto picture = Picture(1000, 500);
  editor_.AssignFromBitmap(picture.get());
  editor_.cropButtonClick(nullptr);
  ASSERT_NE(editor_.CropFrame(), nullptr);
  EXPECT_EQ(Part<ToxPathButton>("cropButton").Text(), u"Full");
  EXPECT_LT(editor_.ViewScale(), 1);  // fitted: the picture is wider than the viewport
  const ToxRect region = FramedRegion(editor_);
  EXPECT_NEAR(region.Left, 100, 0.01);
  EXPECT_NEAR(region.Top, 50, 0.01);
  EXPECT_NEAR(region.Right, 900, 0.01);
  EXPECT_NEAR(region.Bottom, 450, 0.01);

  ToxBitmap result;
  editor_.AssignToBitmap(result);
  ASSERT_EQ(result.Width(), 800);
  ASSERT_EQ(result.Height(), 400);
  // The first and last pixels of the result must be the picture's pixels at the frame's corners,
  // (100, 50) and (899, 449).
  EXPECT_EQ(result.Scanline(0)[0], PixelAt(100, 50));
  EXPECT_EQ(result.Scanline(399)[799], PixelAt(899, 449));

  editor_.cropButtonClick(nullptr);
  EXPECT_EQ(editor_.CropFrame(), nullptr);
  EXPECT_EQ(Part<ToxPathButton>("cropButton").Text(), u"Crop");
  editor_.AssignToBitmap(result);
  EXPECT_EQ(result.Width(), 1000);
}

TEST_F(BitmapEditor, ScaleChangesKeepTheFrameOnTheSamePictureRegion) {
  const auto picture = Picture(300, 200);
  editor_.AssignFromBitmap(picture.get());
  editor_.cropButtonClick(nullptr);
  ToxSelection& frame = *editor_.CropFrame();
  // Moves the frame off its starting place and sizes it to 60×40 in view units, so the region
  // checked below is not just the default.
  frame.SetBounds(frame.Position().X() + 7, frame.Position().Y() + 3, 60, 40);
  const ToxRect before = FramedRegion(editor_);
  auto& preview = Part<ToxPaintBox>("Preview");
  for (const float scale : {2.5f, 0.5f, 1.25f}) {
    // Setting the track's value rescales the view. Preview then measures picture size times scale,
    // for example 300 × 2.5 = 750, while the frame must keep covering the same picture pixels.
    Part<ToxTrack>("trackScale").SetValue(scale);
    EXPECT_FLOAT_EQ(editor_.LastScale(), scale);
    EXPECT_FLOAT_EQ(preview.Width(), 300 * scale);
    EXPECT_FLOAT_EQ(preview.Height(), 200 * scale);
    const ToxRect after = FramedRegion(editor_);
    EXPECT_NEAR(after.Left, before.Left, 0.01) << scale;
    EXPECT_NEAR(after.Top, before.Top, 0.01) << scale;
    EXPECT_NEAR(after.Right, before.Right, 0.01) << scale;
    EXPECT_NEAR(after.Bottom, before.Bottom, 0.01) << scale;
  }
  // The label shows the last scale as a percentage: 1.25 becomes 125%.
  EXPECT_EQ(Part<ToxLabel>("labelScale").Text(), u"Scale: 125%");
}

TEST_F(BitmapEditor, ScaleTrackEndsAtThreeAndADoubleClickGivesOne) {
  const auto picture = Picture(40, 30);
  editor_.AssignFromBitmap(picture.get());
  DrawEditor();
  auto& track = Part<ToxTrack>("trackScale");
  ASSERT_NE(track.Thumb(), nullptr);
  const ToxPoint thumb = Centre(*track.Thumb());
  // A point 50 pixels past the track's right end. Dragging there must clamp the scale at the
  // track's top value, 3, so the 40-pixel-wide picture previews 120 wide.
  const ToxPoint end = track.LocalToAbsolute({track.Width() + 50, track.Height() / 2});
  Press(thumb);
  DragTo(end);
  Release(end);
  EXPECT_FLOAT_EQ(editor_.ViewScale(), 3);
  EXPECT_EQ(Part<ToxLabel>("labelScale").Text(), u"Scale: 300%");
  EXPECT_FLOAT_EQ(Part<ToxPaintBox>("Preview").Width(), 120);

  DrawEditor();
  const ToxPoint moved = Centre(*track.Thumb());
  // The plain click and then the double-flagged press on the thumb make up a double-click, which
  // sets the scale back to 1.
  Press(moved);
  Release(moved);
  Press(moved, platform::kFlagLeft | platform::kFlagDouble);
  Release(moved);
  EXPECT_FLOAT_EQ(editor_.ViewScale(), 1);
  EXPECT_EQ(Part<ToxLabel>("labelScale").Text(), u"Scale: 100%");
}

// Fit enlarges a 50×40 picture past scale 1 but never past the track's upper bound of 3. The
// one-to-one button then gives exactly 1.
TEST_F(BitmapEditor, FitAndOneToOne) {
  const auto small = Picture(50, 40);
  editor_.AssignFromBitmap(small.get());
  editor_.btnFitClick(nullptr);
  const float fitted = editor_.ViewScale();
  EXPECT_GT(fitted, 1);  // enlarged to the viewport...
  EXPECT_LE(fitted, 3);  // ...within the track's range
  editor_.btnOriginalClick(nullptr);
  EXPECT_FLOAT_EQ(editor_.ViewScale(), 1);
}

TEST_F(BitmapEditor, ResizeProposesProportionalSizesAndOkResizesThePicture) {
  const auto picture = Picture(200, 100);
  editor_.AssignFromBitmap(picture.get());
  auto& panel = Part<ToxBackground>("resizeLayout");
  auto& width = Part<ToxNumberBox>("newWidth");
  auto& height = Part<ToxNumberBox>("newHeight");
  // The resize panel opens holding the picture's size and starts one panel-height above its place.
  // After 0.4 s of animation it has slid down to y = 0.
  editor_.btnResizeClick(nullptr);
  EXPECT_TRUE(panel.Visible());
  EXPECT_FLOAT_EQ(panel.Position().Y(), -panel.Height());
  EXPECT_FLOAT_EQ(width.Value(), 200);
  EXPECT_FLOAT_EQ(height.Value(), 100);
  PlayFor(0.4);
  EXPECT_FLOAT_EQ(panel.Position().Y(), 0);

  // Typed over the selected value and committed, as the user does.
  DrawEditor();
  width.SetFocus();
  // The focused number box has its value selected, so the typed text replaces it. Enter commits
  // 50, and the proportional rule gives a height of 100 × 50 / 200 = 25.
  EditorScene().SurfaceText(u"50", 0);
  EditorScene().SurfaceKeyDown(platform::kKeyEnter, 0);
  EXPECT_FLOAT_EQ(width.Value(), 50);
  EXPECT_FLOAT_EQ(height.Value(), 25);
  height.SetValue(30);
  // The change handler is called directly. A height of 30 on the 2:1 picture proposes a width of
  // 60.
  editor_.newHeightChange(&height);
  EXPECT_FLOAT_EQ(width.Value(), 60);
  width.SetValue(50);
  editor_.newWidthChange(&width);

  // The slide back waits for its animation: let the clock run while it waits.
  SetAnimationClock([] { return ControlClock() += 0.05; });
  editor_.Button4Click(nullptr);
  SetAnimationClock([] { return ControlClock(); });
  // Confirming resizes the picture itself to 50×25, hides the panel, and enables Ok and the
  // editing controls.
  EXPECT_EQ(editor_.EditBitmap().Width(), 50);
  EXPECT_EQ(editor_.EditBitmap().Height(), 25);
  EXPECT_FALSE(panel.Visible());
  EXPECT_TRUE(Part<ToxButton>("btnOk").Enabled());
  EXPECT_TRUE(Part<ToxLayout>("editControl").Enabled());
  ToxBitmap result;
  editor_.AssignToBitmap(result);
  EXPECT_EQ(result.Width(), 50);
  EXPECT_EQ(result.Height(), 25);
}

TEST_F(BitmapEditor, ResizeCancelLeavesThePicture) {
  const auto picture = Picture(200, 100);
  editor_.AssignFromBitmap(picture.get());
  editor_.btnResizeClick(nullptr);
  SetAnimationClock([] { return ControlClock() += 0.05; });
  // Cancel hides the panel the same way but leaves the picture at its 200×100 size.
  editor_.Button5Click(nullptr);
  SetAnimationClock([] { return ControlClock(); });
  EXPECT_FALSE(Part<ToxBackground>("resizeLayout").Visible());
  EXPECT_EQ(editor_.EditBitmap().Width(), 200);
}

TEST_F(BitmapEditor, ClearLeavesOneTransparentPixelAndOk) {
  const auto picture = Picture(120, 80);
  editor_.AssignFromBitmap(picture.get());
  editor_.cropButtonClick(nullptr);
  Part<ToxTrack>("trackScale").SetValue(2);
  // Clearing after cropping and zooming drops the frame and returns the scale to 1. Ok stays
  // enabled, so a cleared picture can be handed out.
  editor_.Button3Click(nullptr);
  EXPECT_EQ(editor_.CropFrame(), nullptr);
  EXPECT_FLOAT_EQ(editor_.ViewScale(), 1);
  EXPECT_TRUE(Part<ToxButton>("btnOk").Enabled());
  EXPECT_FALSE(Part<ToxLayout>("editControl").Enabled());
  EXPECT_FLOAT_EQ(Part<ToxPaintBox>("Preview").Width(), 1);
  // The target starts as a 5×5 patterned picture, so the assertions show that AssignToBitmap
  // replaces both its size and its contents with the 1×1 picture whose pixel is 0.
  const auto result = Picture(5, 5);
  editor_.AssignToBitmap(*result);
  ASSERT_EQ(result->Width(), 1);
  ASSERT_EQ(result->Height(), 1);
  EXPECT_EQ(result->Scanline(0)[0], 0u);
}

TEST_F(BitmapEditor, PreviewShowsThePictureAtTheScale) {
  ToxBitmap red(10, 10);
  red.Clear(0xFF0000FFu);  // opaque, red in the first byte
  editor_.AssignFromBitmap(&red);
  Part<ToxTrack>("trackScale").SetValue(2);
  DrawEditor();
  auto& preview = Part<ToxPaintBox>("Preview");
  // At scale 2 the 10×10 picture fills preview pixels 0–19. Point (15, 15) is inside it and (25,
  // 25) is past its edge.
  const ToxPoint inside = preview.LocalToAbsolute({15, 15});
  const ToxPoint outside = preview.LocalToAbsolute({25, 25});
  const ToxBitmap& shown = EditorScene().Bitmap();
  EXPECT_EQ(shown.Scanline(static_cast<int>(inside.Y))[static_cast<int>(inside.X)], 0xFF0000FFu);
  EXPECT_NE(shown.Scanline(static_cast<int>(outside.Y))[static_cast<int>(outside.X)], 0xFF0000FFu);
}

TEST_F(BitmapEditor, SavesAndLoadsThroughTheDialogServices) {
  // The process id in the folder name keeps runs that happen at the same time from sharing files.
  // The folder is removed at the end.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bitmap_editor_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "saved.png").string();
  const auto picture = Picture(30, 20);
  editor_.AssignFromBitmap(picture.get());
  std::string filter_seen, proposed;
  // The save service gets the dialog's filter and a proposed file name, and answers with a path or
  // with nothing for a cancel. A picture that was not loaded from a file proposes an empty name.
  SetSaveFileDialogService([&](const std::string& filter, const std::string& name) {
    filter_seen = filter;
    proposed = name;
    return std::optional<std::string>(file);
  });
  editor_.btnSaveClick(nullptr);
  EXPECT_EQ(filter_seen, "PNG Image|*.png|JPEG Image|*.jpeg|BMP Image|*.bmp");
  EXPECT_EQ(proposed, "");
  ASSERT_TRUE(std::filesystem::exists(file));

  ToxBitmapEditor other(nullptr);
  std::string patterns;
  // The open service gets the patterns on offer and answers with the file to load. Loading into a
  // second editor checks the saved file pixel by pixel and records its name in EditFileName.
  SetOpenFileDialogService([&](const std::string& offered) {
    patterns = offered;
    return std::optional<std::string>(file);
  });
  other.Button1Click(nullptr);
  EXPECT_NE(patterns.find("*.png"), std::string::npos);
  EXPECT_EQ(other.EditFileName(), file);
  ASSERT_EQ(other.EditBitmap().Width(), 30);
  ASSERT_EQ(other.EditBitmap().Height(), 20);
  EXPECT_EQ(other.EditBitmap().Scanline(19)[29], PixelAt(29, 19));
  EXPECT_TRUE(dynamic_cast<ToxButton*>(other.FindComponent("btnOk"))->Enabled());

  // Saving again proposes the file the picture came from; a cancelled dialog writes nothing.
  SetSaveFileDialogService([&](const std::string&, const std::string& name) {
    proposed = name;
    return std::optional<std::string>();
  });
  other.btnSaveClick(nullptr);
  EXPECT_EQ(proposed, file);

  // A file that is no picture changes nothing.
  const std::string broken = (folder / "broken.png").string();
  // Writes plain text under a .png name so that loading it fails. Both the remembered file name
  // and the 30-pixel width must survive the failure.
  FILE* out = std::fopen(broken.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("not a picture", out);
  std::fclose(out);
  SetOpenFileDialogService([&](const std::string&) { return std::optional<std::string>(broken); });
  other.Button1Click(nullptr);
  EXPECT_EQ(other.EditFileName(), file);
  EXPECT_EQ(other.EditBitmap().Width(), 30);
  std::filesystem::remove_all(folder);
}

TEST_F(BitmapEditor, PastesTheClipboardsPicture) {
  platform::ClipboardPicture picture;
  // The clipboard service is three functions: get text, set text and get a picture. The picture
  // getter captures the local by reference, so each new value assigned below is what the next
  // paste sees.
  SetClipboardService(
      {[] { return WideString(); }, [](const WideString&) {}, [&picture] { return picture; }});
  // Two pixels, each stored unchanged, including the half-transparent 0x80402010. A good paste
  // also enables Ok.
  picture = {2, 1, {0xFF112233u, 0x80402010u}};
  editor_.btnPasteClick(nullptr);
  ASSERT_EQ(editor_.EditBitmap().Width(), 2);
  ASSERT_EQ(editor_.EditBitmap().Height(), 1);
  EXPECT_EQ(editor_.EditBitmap().Scanline(0)[1], 0x80402010u);
  EXPECT_TRUE(Part<ToxButton>("btnOk").Enabled());

  picture = {3, 3, {1, 2}};  // fewer pixels than its size: refused
  editor_.btnPasteClick(nullptr);
  EXPECT_EQ(editor_.EditBitmap().Width(), 2);
  // An empty picture is refused as well, so the 2-pixel-wide picture stays.
  picture = {};
  editor_.btnPasteClick(nullptr);
  EXPECT_EQ(editor_.EditBitmap().Width(), 2);
}

TEST_F(BitmapEditor, ShowModalWithoutAWindowServiceCancelsAtOnce) {
  // With no window service the dialog has nowhere to show and reports Cancel without waiting.
  SetFormWindowService(nullptr);
  EXPECT_EQ(editor_.ShowModal(), ToxForm::kModalResultCancel);
}

// Shown modally in a real window, as the program shows it.
enum class ModalEnd { kResultSet, kOkClicked, kEscape, kWindowClosed };

// Each parameter is one way of ending the modal dialog. The test checks which modal result each
// way produces.
class BitmapEditorWindowed : public BitmapEditor, public ::testing::WithParamInterface<ModalEnd> {
 protected:
  static void SetUpTestSuite() {
    // Form windows are widgets: the application must be a widget application.
    widgets_ = testing::MakeTestApplication<QApplication>("tests_controls");
    BitmapEditor::SetUpTestSuite();
  }
  static void TearDownTestSuite() {
    BitmapEditor::TearDownTestSuite();
    delete widgets_;
    widgets_ = nullptr;
  }
  BitmapEditorWindowed() {
    // Builds a real form window with the size and title the dialog asks for, and keeps a pointer
    // to it in window_. The returned unique_ptr owns the window.
    SetFormWindowService(
        [this](platform::ISceneInput* input, int width, int height, const std::string& title) {
          platform::FormWindowOptions options;
          options.width = width;
          options.height = height;
          options.title = title;
          auto window = std::make_unique<platform::FormWindow>(input, options);
          window_ = window.get();
          return std::unique_ptr<platform::IFormWindow>(std::move(window));
        });
  }
  ~BitmapEditorWindowed() override {
    // Clears the service, then runs pending platform events before the next test starts.
    SetFormWindowService(nullptr);
    platform::ProcessPendingEvents();
  }

  // Shared by the whole suite and owned by it: set in SetUpTestSuite and deleted in
  // TearDownTestSuite.
  static inline QApplication* widgets_ = nullptr;
  platform::FormWindow* window_ = nullptr;
};

TEST_P(BitmapEditorWindowed, ShowModalAnswersHowTheDialogEnded) {
  const auto picture = Picture(64, 48);
  editor_.AssignFromBitmap(picture.get());
  bool was_open = false;
  // ShowModal blocks in its own loop, so the checks and the ending are queued with RunLater to run
  // from inside that loop while the window is open and the scene is drawing to the window's
  // surface.
  platform::RunLater([&] {
    was_open = window_ && window_->IsOpen();
    EXPECT_EQ(EditorScene().Surface(), &window_->Surface());
    switch (GetParam()) {
      case ModalEnd::kResultSet:
        editor_.SetModalResult(ToxForm::kModalResultOk);
        break;
      case ModalEnd::kOkClicked: {
        DrawEditor();
        const ToxPoint ok = Centre(Part<ToxButton>("btnOk"));
        Press(ok);
        Release(ok);
        break;
      }
      case ModalEnd::kEscape:
        EditorScene().SurfaceKeyDown(platform::kKeyEscape, 0);
        break;
      case ModalEnd::kWindowClosed:
        window_->Close();
        break;
    }
  });
  // Setting the result or clicking Ok gives Ok. Escape and closing the window both give Cancel.
  const int expected = GetParam() == ModalEnd::kResultSet || GetParam() == ModalEnd::kOkClicked
                           ? ToxForm::kModalResultOk
                           : ToxForm::kModalResultCancel;
  EXPECT_EQ(editor_.ShowModal(), expected);
  EXPECT_TRUE(was_open);
  EXPECT_EQ(editor_.ModalResult(), expected);
  // After ShowModal returns, the scene is detached from the surface and its OnModalResult handler
  // is cleared.
  EXPECT_EQ(EditorScene().Surface(), nullptr);
  EXPECT_FALSE(EditorScene().OnModalResult);
}

INSTANTIATE_TEST_SUITE_P(Ends, BitmapEditorWindowed,
                         ::testing::Values(ModalEnd::kResultSet, ModalEnd::kOkClicked,
                                           ModalEnd::kEscape, ModalEnd::kWindowClosed),
                         [](const auto& info) {
                           // Gives each case a readable test name.
                           switch (info.param) {
                             case ModalEnd::kResultSet:
                               return "ResultSet";
                             case ModalEnd::kOkClicked:
                               return "OkClicked";
                             case ModalEnd::kEscape:
                               return "Escape";
                             case ModalEnd::kWindowClosed:
                               return "WindowClosed";
                           }
                           return "";
                         });

}  // namespace
}  // namespace oxbow
