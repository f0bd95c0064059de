// Pictures decode away from the user-interface thread: a selection answers at once with a stand-
// in and the previews become exactly the command-line tool's icon once the copy for the crop
// arrives; a newer selection wins over an older one still decoding; turns and mirrors work on the
// reduced copies; and the previews follow the crop frame while it is dragged.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/icon_source.h"
#include "encoders/ox_ico_encoder.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/objects/ox_selection.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

class PictureLoading : public StudioFormScene {
 protected:
  // A photo-like JPEG: gradients and fine stripes, so that how it is reduced shows.
  std::filesystem::path Photo(const std::string& name, int width, int height, uint32_t tint) {
    ToxBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint32_t r = static_cast<uint32_t>(x * 255 / width);
        const uint32_t g = static_cast<uint32_t>(y * 255 / height);
        const uint32_t b = (x / 3 + y / 5) % 2 ? 230 : 20;
        bitmap.Scanline(y)[x] = 0xFF000000u | (((b ^ tint) & 0xFF) << 16) | (g << 8) | r;
      }
    const std::filesystem::path file = folder_ / name;
    EXPECT_TRUE(bitmap.SaveToFile(file));
    return file;
  }

  // Every pixel of the six sizes.
  using IconPixels = std::vector<std::vector<uint32_t>>;
  static IconPixels PixelsOf(const ToxIconImages& icon) {
    IconPixels pixels;
    for (int size : kIconSizes) {
      const ToxBitmap& image = icon.OfSize(size);
      std::vector<uint32_t>& of_size = pixels.emplace_back();
      for (int row = 0; row < image.Height(); ++row)
        of_size.insert(of_size.end(), image.Scanline(row), image.Scanline(row) + image.Width());
    }
    return pixels;
  }
  IconPixels Shown() { return PixelsOf(form_->Icons()); }

  // The icon the command-line tool makes of File with Crop and the window's effect settings.
  IconPixels ToolIcon(const std::filesystem::path& file, const ToxRect& crop) {
    const ToxIconSource source = LoadIconSource(file, crop);
    ToxIconImages icon;
    icon.Render(*source.Picture, source.Crop, form_->IconSettings());
    return PixelsOf(icon);
  }

  // Runs the event loop until Done, or fails after a few seconds rather than hang.
  static void RunUntil(const std::function<bool()>& done) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const platform::PlatformTimerId tick = platform::InstallRepeatingTimer(10, [] {});
    platform::RunModalLoop([&] { return done() || std::chrono::steady_clock::now() > give_up; });
    platform::RemoveTimer(tick);
    EXPECT_TRUE(done());
  }

  void DropWithoutWaiting(const std::filesystem::path& file, ToxPoint p) {
    platform::DragFiles drag;
    drag.files.push_back(file.string());
    Scene().SurfaceDragMove(drag, p.X, p.Y);
    Scene().SurfaceDrop(drag, p.X, p.Y);
  }
};

TEST_F(PictureLoading, ASelectionAnswersAtOnceAndEndsWithTheToolsIcon) {
  const auto photo = Photo("photo.jpg", 2400, 1600, 0);
  DropWithoutWaiting(photo, CentreOf("dragLayout"));
  // The size is known from the header and the frame is up before any pixel is decoded.
  EXPECT_TRUE(form_->PictureLoading());
  EXPECT_TRUE(Named("loadingIndicator").Visible());
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{2400, 1600}));
  EXPECT_FALSE(Named<ToxSelection>("selectionSource").HideSelection());

  WaitForPicture();
  EXPECT_FALSE(Named("loadingIndicator").Visible());
  // Shown at screen resolution, never whole.
  EXPECT_LE(form_->PictureOnShow().ViewBitmap().Width(), ToxPictureOnShow::kViewSide);
  EXPECT_EQ(Shown(), ToolIcon(photo, form_->CropRect()));
}

TEST_F(PictureLoading, TheNewestSelectionWins) {
  const auto red = Photo("red.jpg", 1200, 900, 0);
  const auto blue = Photo("blue.jpg", 900, 1200, 0xFF);
  Drop({red, blue}, CentreOf("dragLayout"));
  // Back and forth faster than the decoding: only the last choice shows.
  form_->ImageList().SetItemIndex(1);
  form_->ImageList().SetItemIndex(0);
  form_->ImageList().SetItemIndex(1);
  WaitForPicture();
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{900, 1200}));
  EXPECT_EQ(Shown(), ToolIcon(blue, form_->CropRect()));
}

TEST_F(PictureLoading, TurnsWorkOnTheReducedCopiesAndFourGiveTheIconBack) {
  const auto photo = Photo("photo.jpg", 2400, 1600, 0);
  Drop({photo}, CentreOf("dragLayout"));
  const IconPixels upright = Shown();
  Click("btnRotateRight");
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{1600, 2400}));
  EXPECT_NE(Shown(), upright);
  for (int i = 0; i < 3; ++i) Click("btnRotateRight");
  WaitForPicture();
  EXPECT_EQ(Shown(), upright);

  // The turn stays with the picture when another is chosen and it comes back.
  Drop({Picture("other.png", 50, 50)}, CentreOf("ImageList"));
  Select(1);
  Click("btnRotateLeft");
  Select(0);
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{2400, 1600}));
  Select(1);
  EXPECT_EQ(form_->PictureOnShow().Orientation(), ToxPictureOrientation().TurnedLeft());
}

TEST_F(PictureLoading, ThePreviewsFollowTheFrameWhileItIsDragged) {
  const auto photo = Photo("photo.jpg", 2400, 1600, 0);
  Drop({photo}, CentreOf("dragLayout"));
  const IconPixels before = Shown();
  const ToxPoint from = CentreOf("selectionSource");
  Scene().SurfaceMouseMove(0, from.X, from.Y);
  Scene().SurfaceMouseDown(platform::PointerButton::Left, platform::kFlagLeft, from.X, from.Y);
  Scene().SurfaceMouseMove(platform::kFlagLeft, from.X - 60, from.Y);
  WaitForPicture();
  RunUntil([&] { return Shown() != before; });
  // Still held: the previews show the frame where it is now.
  EXPECT_EQ(Shown(), ToolIcon(photo, form_->CropRect()));
  Scene().SurfaceMouseUp(platform::PointerButton::Left, 0, from.X - 60, from.Y);
}

TEST_F(PictureLoading, AOnePixelStripMakesTheToolsIcon) {
  const auto strip = Picture("strip.png", 1, 1000, 0xFF2060A0);
  Drop({strip}, CentreOf("dragLayout"));
  const ToxIconSource source = LoadIconSource(strip, std::nullopt);
  ToxIconImages tool;
  tool.Render(*source.Picture, source.Crop, form_->IconSettings());
  EXPECT_EQ(Shown(), PixelsOf(tool));
  EXPECT_NE(form_->Icons().OfSize(16).Scanline(8)[8], 0u);  // not a transparent icon
}

TEST_F(PictureLoading, APictureDeletedSinceItWasListedIsSaidToBeGone) {
  const auto kept = Picture("kept.png", 40, 30);
  const auto gone = Picture("gone.png", 50, 50);
  Drop({kept, gone}, CentreOf("dragLayout"));
  std::filesystem::remove(gone);
  messages_.clear();
  Select(1);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_NE(messages_[0].find("gone.png: no longer exists"), std::string::npos) << messages_[0];
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{40, 30}));  // the picture on show stays
}

TEST_F(PictureLoading, ADamagedPictureIsRefusedWithTheToolsReason) {
  const auto photo = Photo("photo.jpg", 300, 200, 0);
  std::filesystem::resize_file(photo, std::filesystem::file_size(photo) * 6 / 10);
  std::string tool_reason;
  try {
    LoadIconSource(photo, std::nullopt);
  } catch (const ToxPictureError& error) {
    tool_reason = error.what();
  }
  EXPECT_EQ(tool_reason, "the picture is damaged or incomplete");
  messages_.clear();
  Drop({photo}, CentreOf("dragLayout"));
  RunUntil([&] { return !messages_.empty(); });
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "photo.jpg: " + tool_reason + ".");
}

TEST_F(PictureLoading, AnIcoFileOpensAtItsLargestPicture) {
  std::vector<std::unique_ptr<ToxBitmap>> sizes;
  for (int side : {16, 32, 48, 64, 128, 256}) {
    sizes.push_back(std::make_unique<ToxBitmap>(side, side));
    sizes.back()->Clear(side == 256 ? 0xFFC03020 : 0xFF2030C0);
  }
  const std::filesystem::path icon = folder_ / "app.ico";
  SaveIcoFile(sizes[0].get(), sizes[1].get(), sizes[2].get(), sizes[3].get(), sizes[4].get(),
              sizes[5].get(), icon);
  ASSERT_TRUE(Accepts({icon}, CentreOf("dragLayout")));
  messages_.clear();
  Drop({icon}, CentreOf("dragLayout"));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{256, 256}));
  EXPECT_EQ(Shown(), ToolIcon(icon, form_->CropRect()));
  const ToxBitmap& view = form_->PictureOnShow().ViewBitmap();
  ASSERT_EQ(view.Width(), 256);
  EXPECT_EQ(view.Scanline(128)[128], sizes[5]->Scanline(0)[0]);  // the 256 picture's colour
}

TEST_F(PictureLoading, ANameThatIsNotUtf8OpensAndShowsItsThumbnail) {
  // A file named in Latin-1, as old archives and other systems leave them.
  const std::filesystem::path latin1 = folder_ / "caf\xe9.jpg";
  std::filesystem::rename(Photo("cafe.jpg", 300, 200, 0), latin1);
  messages_.clear();
  Drop({latin1}, CentreOf("dragLayout"));
  EXPECT_TRUE(messages_.empty()) << messages_.front();
  EXPECT_EQ(form_->PictureSize(), (ToxPoint{300, 200}));
  EXPECT_EQ(Shown(), ToolIcon(latin1, form_->CropRect()));
  auto* item = dynamic_cast<ToxImageListBoxItem*>(form_->ImageList().Selected());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(Utf16ToFileName(item->FileName()), latin1.string());
}

}  // namespace
}  // namespace oxbow::testing
