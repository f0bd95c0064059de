// The main form in its scene on a fake window of the form's size, with desktop services that
// record what the form asks of them, generated pictures, and helpers that play the pointer and
// drops on named objects.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/studio/glyphsmith_form.h"
#include "fake_surface.h"
#include "oxbow/ani/ox_ani_thread.h"
#include "oxbow/ani/ox_animation_clock.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_visual_object.h"
#include "platform/timers.h"
#include "test_application.h"

namespace oxbow::testing {

inline double& StudioClock() {
  static double now = 1000;
  return now;
}

class StudioFormScene : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    app_ = MakeTestApplication<QApplication>("tests_studio");
    InstallBackend();
    InitializeControls();
    SetAnimationClock([] { return StudioClock(); });
  }
  // The application goes with the suite, so its font caches are freed before the leak check.
  static void TearDownTestSuite() {
    SetAnimationClock(nullptr);
    delete app_;
    app_ = nullptr;
  }

  StudioFormScene() {
    folder_ = std::filesystem::temp_directory_path() /
              ("studio-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    ToxStudioServices services;
    services.open_files = [this](const std::string& patterns) {
      offered_patterns_ = patterns;
      return chosen_files_;
    };
    services.show_message = [this](const std::string& text) { messages_.push_back(text); };
    services.open_web_page = [this](const std::string& address) { opened_.push_back(address); };
    services.quit = [this] { ++quits_; };
    form_ = std::make_unique<Tglyphsmithform>(nullptr, services);
    surface_.width = form_->ClientWidth();
    surface_.height = form_->ClientHeight();
    Scene().SetSurface(&surface_);
    Draw();
  }
  ~StudioFormScene() override {
    Scene().SetSurface(nullptr);
    form_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  ToxCustomScene& Scene() { return *form_->Scene(); }
  void Draw() {
    for (int i = 0; i < 4 && Scene().Draw() > 0; ++i) {
    }
  }

  template <class T = ToxVisualObject>
  T& Named(const std::string& name) {
    auto* found = dynamic_cast<T*>(form_->FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  // The centre of a named object, in window pixels.
  ToxPoint CentreOf(const std::string& name) {
    const ToxRect r = Named(name).AbsoluteRect();
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  void Click(const std::string& name) { Click(CentreOf(name)); }
  void Click(ToxPoint p) {
    Scene().SurfaceMouseMove(0, p.X, p.Y);
    Scene().SurfaceMouseDown(platform::PointerButton::Left, platform::kFlagLeft, p.X, p.Y);
    Scene().SurfaceMouseUp(platform::PointerButton::Left, 0, p.X, p.Y);
    Draw();
  }
  void Drop(const std::vector<std::filesystem::path>& files, ToxPoint p) {
    platform::DragFiles drag;
    for (const auto& file : files) drag.files.push_back(file.string());
    Scene().SurfaceDragMove(drag, p.X, p.Y);
    Scene().SurfaceDrop(drag, p.X, p.Y);
    WaitForPicture();
  }
  // True when a drag of Files over P would be accepted.
  bool Accepts(const std::vector<std::filesystem::path>& files, ToxPoint p) {
    platform::DragFiles drag;
    for (const auto& file : files) drag.files.push_back(file.string());
    Scene().SurfaceDragMove(drag, p.X, p.Y);
    const bool accepted = ToxCustomScene::DropTarget() != nullptr;
    Scene().SurfaceDragLeave();
    return accepted;
  }

  // A PNG picture of Width × Height in the test's folder, filled with Color.
  std::filesystem::path Picture(const std::string& name, int width, int height,
                                ToxColor color = 0xFF3080C0) {
    ToxBitmap bitmap(width, height);
    bitmap.Clear(color);
    const std::filesystem::path file = folder_ / name;
    EXPECT_TRUE(bitmap.SaveToFile(file)) << file;
    return file;
  }
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = folder_ / name;
    FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    return file;
  }
  // Waits until the picture on show is decoded, as a person waits for the spinner to stop.
  void WaitForPicture() {
    platform::RunModalLoop([this] { return !form_->PictureLoading(); });
    Draw();
  }
  // Selects the list's item Index and waits for its picture.
  void Select(int index) {
    form_->ImageList().SetItemIndex(index);
    WaitForPicture();
  }
  // Waits for the thumbnails the list asked for.
  void WaitForThumbnails() {
    platform::RunModalLoop([] { return ToxImageThread::Pending() == 0; });
    Draw();
  }

  static inline QApplication* app_ = nullptr;
  std::filesystem::path folder_;
  std::vector<std::string> chosen_files_;
  std::string offered_patterns_;
  std::vector<std::string> messages_;
  std::vector<std::string> opened_;
  int quits_ = 0;
  FakeSurface surface_;  // outlives the form's scene
  std::unique_ptr<Tglyphsmithform> form_;
};

}  // namespace oxbow::testing
