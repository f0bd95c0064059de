// 32-bit ARGB colours (straight alpha unless a caller says otherwise): channels, blending, HSL.
#pragma once

#include <cstdint>

#include "oxbow/classes/ox_color_text.h"

namespace oxbow {

ToxColor MakeColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

// Opacity below 1 scales alpha (truncating; negative opacity counts as 0); RGB never change.
ToxColor ColorWithOpacity(ToxColor color, float opacity);

// Channels scaled by alpha/255, truncated.
ToxColor PremultiplyColor(ToxColor color);
// Channels divided by alpha/255, truncated; a channel above its alpha saturates at 255.
ToxColor UnpremultiplyColor(ToxColor color);

// ARGB <-> ABGR.
ToxColor SwapRedBlue(ToxColor color);

// Per channel Start + Trunc((Stop - Start) * T), saturating when T leaves [0, 1].
ToxColor InterpolateColor(ToxColor start, ToxColor stop, float t);

// H, S and L in 0..1; alpha is ignored.
void RGBtoHSL(ToxColor color, float& h, float& s, float& l);
// Opaque result; channels rounded half to even.
ToxColor HSLtoRGB(float h, float s, float l);
// Shifts H, S and L, clamping each to 0..1 (hue is clamped, not wrapped); keeps alpha.
ToxColor ChangeHSL(ToxColor color, float dh, float ds, float dl);

}  // namespace oxbow
