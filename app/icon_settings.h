// The ten settings of the "Drop Shadow" and "Stroke and Corners" effects, with the values the
// application starts with, and how the picture is scaled.
#pragma once

#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

// Smooth suits photographs; Pixel (nearest neighbour) keeps the hard edges of pixel art.
enum class ToxResample { Smooth, Pixel };

struct ToxIconSettings {
  bool Shadow = false;
  float ShadowSoftness = 0.5f;  // 0 … 3
  float ShadowOpacity = 0.5f;   // 0 … 1
  float ShadowDistance = 5;     // 0 … 18, pixels of the 256 image
  ToxColor ShadowColor = 0xFF000000;

  bool Stroke = false;
  float StrokeWidth = 3;  // 0 … 14, pixels of the 256 image
  ToxColor StrokeColor = 0xFFF3F3F3;
  float CornerRadius = 7;  // 0 … 128, pixels of the 256 image
  ToxCornerType CornerType = oxCornerRound;

  ToxResample Resample = ToxResample::Smooth;
};

// The settings held to the ranges of the effect panel's controls; NaN becomes the lower bound.
ToxIconSettings ClampedSettings(const ToxIconSettings& settings);

}  // namespace oxbow
