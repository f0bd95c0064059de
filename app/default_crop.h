// The crop a picture gets before the user moves the crop frame.
#pragma once

#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

// The largest square that fits a picture shown at Width x Height, centred in it (whole-pixel
// offsets). A picture without area gets the empty rectangle at the origin.
ToxRect DefaultCrop(float width, float height);

}  // namespace oxbow
