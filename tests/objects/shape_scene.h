// Pixel tests of shapes: a bitmap scene with a transparent background whose root paints
// nothing, shapes placed in it as children, and helpers to read its pixels.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "canvas_pixels.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "oxbow/scene/ox_visual_object.h"
#include "test_application.h"

namespace oxbow::testing {

// Colours as shapes take them (0xAARRGGBB) and pixel words as the bitmap holds them
// (0xAABBGGRR, premultiplied), beside those of canvas_pixels.h.
inline constexpr uint32_t kBluePixel = 0xFFFF0000;
inline constexpr uint32_t kBlackPixel = 0xFF000000;
inline constexpr uint32_t kClearPixel = 0;

// A new object of class T at (X, Y) of size W × H, a child of Parent.
template <class T>
T& AddChild(ToxVisualObject& parent, float x, float y, float w, float h) {
  auto* object = new T(nullptr);
  parent.AddObject(object);
  object->SetBounds(x, y, w, h);
  return *object;
}

inline void SetSolid(ToxBrush& brush, ToxColor color) {
  brush.SetStyle(oxBrushSolid);
  brush.SetColor(color);
}

// Text needs a GUI application; the offscreen platform needs no display.
class ShapeScene : public ::testing::Test {
 protected:
  static constexpr int kSceneSide = 100;

  static void SetUpTestSuite() {
    InstallBackend();
    app_ = MakeTestApplication<QGuiApplication>("tests_objects");
  }
  static void TearDownTestSuite() {
    delete app_;
    app_ = nullptr;
  }

  ShapeScene() { scene_->AddRootObject(root_); }

  // A new object of class T at (X, Y) of size W × H, a child of the root.
  template <class T>
  T& Add(float x, float y, float w, float h) {
    return AddChild<T>(*root_, x, y, w, h);
  }

  // Repaints everything and answers the pixels.
  const ToxBitmap& Draw() {
    scene_->DrawAll();
    return scene_->Bitmap();
  }

  std::unique_ptr<ToxBitmapScene> scene_ = std::make_unique<ToxBitmapScene>(kSceneSide, kSceneSide);
  ToxVisualObject* root_ = new ToxVisualObject(nullptr);

 private:
  static inline QGuiApplication* app_ = nullptr;
};

}  // namespace oxbow::testing
