// The dashed frame that shows designers where an image or a path lies, also when it draws
// nothing.
#pragma once

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

// Draws the frame on Canvas at Opacity when Object's scene is being designed and Object is not
// locked.
void DrawDesignOutline(const ToxVisualObject& object, ToxCanvas& canvas, float opacity = 1);

}  // namespace oxbow
