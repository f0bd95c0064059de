// The ten settings of the "Drop Shadow" and "Stroke and Corners" effects, with the values the
// application starts with, and how the picture is scaled.
#pragma once

#include <array>

#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

// Smooth suits photographs; Pixel (nearest neighbour) keeps the hard edges of pixel art.
enum class ToxResample { Smooth, Pixel };

// The defaults are the application's starting values; EffectSettings() gives the ranges.
struct ToxIconSettings {
  bool Shadow = false;
  float ShadowSoftness = 0.5f;
  float ShadowOpacity = 0.5f;
  float ShadowDistance = 5;  // pixels of the 256 image
  ToxColor ShadowColor = 0xFF000000;

  bool Stroke = false;
  float StrokeWidth = 3;  // pixels of the 256 image
  ToxColor StrokeColor = 0xFFF3F3F3;
  float CornerRadius = 7;  // pixels of the 256 image
  ToxCornerType CornerType = oxCornerRound;

  ToxResample Resample = ToxResample::Smooth;
};

// A number or colour of the two effects: where it lives, the effect it belongs to, its range,
// and its names on the command line and in the effect panel's layout. The defaults are
// ToxIconSettings' own. The switches (Shadow, Stroke) and CornerType, a choice, are not here.
struct ToxEffectSetting {
  const char* Option;   // "shadow-softness" for --shadow-softness
  const char* Control;  // "shadowSoftness": a compound track bar or colour button
  const char* Help;     // what the tool's help says of it before its range; may be empty
  bool ToxIconSettings::*Effect;
  float ToxIconSettings::*Number = nullptr;  // or
  ToxColor ToxIconSettings::*Color = nullptr;
  float Low = 0;
  float High = 0;
};

// In the order the effect panel and the tool's help show them.
const std::array<ToxEffectSetting, 7>& EffectSettings();

// The settings held to the ranges of the effect panel's controls; NaN becomes the lower bound.
ToxIconSettings ClampedSettings(const ToxIconSettings& settings);

}  // namespace oxbow
