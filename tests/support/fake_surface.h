// A window for scene hosts that records what the scene asks of it.
#pragma once

#include <ostream>
#include <vector>

#include "platform/scene_surface.h"

namespace oxbow::platform {

// Field-by-field equality lets EXPECT_EQ compare rectangles, including the recorded invalidations.
inline bool operator==(const SurfaceRect& a, const SurfaceRect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// gtest uses this to print rectangles in failure messages.
inline void PrintTo(const SurfaceRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

}  // namespace oxbow::platform

namespace oxbow::testing {

// Each request is appended to a list or counted, so a test can read what the scene asked for and
// in what order; width and height answer the public fields as they are set.
class FakeSurface : public platform::ISceneSurface {
 public:
  int SurfaceWidth() const override { return width; }
  int SurfaceHeight() const override { return height; }
  void Invalidate(const platform::SurfaceRect& rect) override { invalidated.push_back(rect); }
  void SetCapture(bool captured) override { captures.push_back(captured); }
  void SetCursorShape(int cursor) override { cursors.push_back(cursor); }
  void TakeFocus() override { ++focus_requests; }
  // The client area lies at (ScreenX, ScreenY) on the screen.
  void ClientToScreen(float x, float y, int& sx, int& sy) const override {
    // static_cast truncates toward zero, so (10.7, 3.2) with the default offsets gives (1010,
    // 503).
    sx = static_cast<int>(x) + screen_x;
    sy = static_cast<int>(y) + screen_y;
  }
  void StartWindowMove() override { ++window_moves; }
  void StartWindowResize() override { ++window_resizes; }
  void SetSeeThrough(bool value) override { see_through.push_back(value); }
  void CloseWindow() override { ++window_closes; }

  // Only the latest capture request counts, and the answer is false before any request.
  bool Captured() const { return !captures.empty() && captures.back(); }

  int width = 200;
  int height = 100;
  int screen_x = 1000;
  int screen_y = 500;
  std::vector<platform::SurfaceRect> invalidated;
  std::vector<bool> captures;
  std::vector<int> cursors;
  int focus_requests = 0;
  int window_moves = 0;
  int window_resizes = 0;
  int window_closes = 0;
  std::vector<bool> see_through;
};

}  // namespace oxbow::testing
