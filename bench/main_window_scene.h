// A scene shaped like the main window (855 × 572, about 150 objects: rounded and stroked
// rectangles, texts, six images, one shadow), shared by the scene benchmarks.
#pragma once

#include <string>
#include <vector>

#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_shadow_effect.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_bitmap_scene.h"

namespace oxbow::bench {

// Builds a fixed scene under one rounded root rectangle. Panel, Label and Picture each create one
// object, set its bounds from a rectangle given as left, top, right and bottom, set its looks, and
// add it to the given parent. BuildMainWindowScene nests panels for the source list, view, tool
// bar, previews and effects, and returns pointers to the objects the benchmarks change.
inline constexpr int kWidth = 855;
inline constexpr int kHeight = 572;

// Width and height come from the corners: {8, 8, 152, 86} gives 144 × 78. The same radius is used
// on both axes.
inline ToxRectangle* Panel(ToxVisualObject* parent, ToxRect r, ToxColor fill, float radius) {
  auto* panel = new ToxRectangle(nullptr);
  panel->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  panel->Fill().SetColor(fill);
  panel->Stroke().SetColor(0xFF505860);
  panel->SetXRadius(radius);
  panel->SetYRadius(radius);
  parent->AddObject(panel);
  return panel;
}

inline ToxText* Label(ToxVisualObject* parent, ToxRect r, const char* text) {
  auto* label = new ToxText(nullptr);
  label->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  label->SetText(WideString(text, text + std::char_traits<char>::length(text)));
  label->Fill().SetColor(0xFFE8E8E8);
  parent->AddObject(label);
  return label;
}

// The bitmap's side is independent of the bounds. Blue grows with x and green with y; for side 256
// the pixel at x 128 gets blue 128 * 255 / 256 = 127 after truncation.
inline ToxImage* Picture(ToxVisualObject* parent, ToxRect r, int side) {
  auto* image = new ToxImage(nullptr);
  image->SetBounds(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  ToxBitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    uint32_t* row = bitmap.Scanline(y);
    for (int x = 0; x < side; ++x)
      row[x] = 0xFF000000 | static_cast<uint32_t>(y * 255 / side) << 8 |
               static_cast<uint32_t>(x * 255 / side);
  }
  image->SetBitmap(bitmap);
  parent->AddObject(image);
  return image;
}

// The objects the benchmarks change or hover.
struct MainWindowParts {
  ToxRectangle* size_switch = nullptr;
  ToxImage* shadowed = nullptr;
  // Filled in the order the tool bar loop makes them.
  std::vector<ToxRectangle*> tool_buttons;  // eight, left to right
};

// Adds the window as the scene's root; needs the back end installed.
inline MainWindowParts BuildMainWindowScene(ToxBitmapScene& scene) {
  auto* window = new ToxRectangle(nullptr);
  window->Fill().SetColor(0xE0202428);
  window->Stroke().SetColor(0xFF606870);
  window->SetXRadius(8);
  window->SetYRadius(8);
  scene.AddRootObject(window);
  MainWindowParts parts;
  Label(window, {12, 4, 400, 24}, "Glyphsmith");
  // Source list: six thumbnails with frames and names.
  ToxRectangle* list = Panel(window, {10, 30, 170, 560}, 0xFF2A2E33, 4);
  for (int i = 0; i < 6; ++i) {
    // Rows are 84 apart and 78 high, so the six rows run from 8 to 506 inside the list.
    const float top = 8 + static_cast<float>(i) * 84;
    Panel(list, {8, top, 152, top + 78}, 0xFF34393F, 3);
    Label(list, {12, top + 60, 148, top + 76}, "picture.png");
  }
  // Source view with its tool bar.
  ToxRectangle* view = Panel(window, {180, 30, 600, 470}, 0xFF1A1D20, 4);
  Picture(view, {10, 10, 410, 410}, 512);
  for (int i = 0; i < 8; ++i) {
    // Buttons are 50 apart and 44 wide, shifted right by the view's left edge of 180.
    const float left = 10 + static_cast<float>(i) * 50;
    parts.tool_buttons.push_back(
        Panel(window, {180 + left, 476, 180 + left + 44, 500}, 0xFF3A4047, 4));
    Label(window, {180 + left, 478, 180 + left + 44, 498}, "Fit");
  }
  // Previews: the 256 one carries the shadow.
  ToxRectangle* previews = Panel(window, {610, 30, 845, 470}, 0xFF2A2E33, 4);
  const float sides[] = {128, 64, 48, 32, 16};
  parts.shadowed = Picture(previews, {10, 10, 138, 138}, 256);
  // The shadow is a child of the 256 picture.
  parts.shadowed->AddObject(new ToxShadowEffect(nullptr));
  float top = 150;
  for (const float side : sides) {
    // Each picture's bounds are half its bitmap side, so the 128 bitmap sits in a 64 × 64 area.
    Picture(previews, {10, top, 10 + side / 2, top + side / 2}, static_cast<int>(side));
    Label(previews, {80, top, 220, top + 16}, "size");
    // Reassigned on every pass, so it ends as the switch of the last row, the 16 one: tops go 150,
    // 224, 266, 300, 326.
    parts.size_switch = Panel(previews, {200, top, 216, top + 16}, 0xFF4A90D9, 3);
    top += side / 2 + 10;
  }
  // Effect and batch panels: track bars, check boxes and captions.
  ToxRectangle* effects = Panel(window, {180, 506, 845, 562}, 0xFF2A2E33, 4);
  // Twelve groups, 54 apart, each with five objects.
  for (int i = 0; i < 12; ++i) {
    const float left = 6 + static_cast<float>(i) * 54;
    Panel(effects, {left, 6, left + 48, 12}, 0xFF3A4047, 3);
    Panel(effects, {left + 20, 2, left + 30, 16}, 0xFFC0C8D0, 5);
    Label(effects, {left, 20, left + 48, 36}, "Shadow");
    Panel(effects, {left, 38, left + 12, 50}, 0xFF3A4047, 2);
    Label(effects, {left + 14, 36, left + 48, 52}, "On");
  }
  // All 38 labels share one strip, with tops half a pixel apart from 474 to 492.5.
  for (int i = 0; i < 38; ++i) Label(window, {620, 474 + i * 0.5f, 840, 490}, "status");
  return parts;
}

}  // namespace oxbow::bench
