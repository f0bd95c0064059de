// SVG pictures drawn from their vectors through Qt SVG, at whatever size is asked for, so an icon
// from a drawing is as sharp at 1024 pixels as at 16.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// Larger SVG files are refused: no drawing needs more, and parsing is paid for in full.
inline constexpr size_t kMaxSvgBytes = size_t{16} << 20;

// The picture's own size in pixels (its width and height, else its view box's), rounded; false
// for a document that is not an SVG that can be drawn with bounded work (see DrawSvg) or that
// declares no size. The size may be beyond the size limit.
bool ReadSvgSize(const uint8_t* data, size_t size, int& width, int& height);

// Region, in the picture's own pixels, drawn into a transparent Width × Height image; what lies
// outside the picture stays clear. Refused (false, Out untouched): documents over kMaxSvgBytes,
// nested more deeply than Qt draws safely, whose references (<use>) would draw more than a few
// hundred thousand elements, with text while Qt has no application object to lay it out, and
// sizes beyond ImageSizeAllowed.
bool DrawSvg(const uint8_t* data, size_t size, const ToxRect& region, int width, int height,
             ToxDecodedImage& out);

}  // namespace oxbow
