/*
 * Registers the shape classes a single time under the "Shapes" category, after making sure the
 * scene classes they rely on are registered first.
 */
#include "oxbow/objects/ox_shape_classes.h"

#include <mutex>

#include "oxbow/objects/ox_blur_rectangles.h"
#include "oxbow/objects/ox_ellipse.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_line.h"
#include "oxbow/objects/ox_paint_box.h"
#include "oxbow/objects/ox_path_shape.h"
#include "oxbow/objects/ox_rectangle.h"
#include "oxbow/objects/ox_round_rect.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_scene_classes.h"

namespace oxbow {

void InitializeShapes() {
  static std::once_flag once;
  // std::call_once runs the lambda once even when several threads call in together: a concurrent
  // caller waits until it finishes, and a later call returns at once.
  std::call_once(once, [] {
    // Shapes live in scene trees, whose classes must be known to read them.
    InitializeScene();
    RegisterObjects(
        "Shapes",
        {&ToxLine::StaticClass(), &ToxRectangle::StaticClass(), &ToxSidesRectangle::StaticClass(),
         &ToxBlurRectangle::StaticClass(), &ToxRoundRect::StaticClass(),
         &ToxBlurRoundRect::StaticClass(), &ToxEllipse::StaticClass(), &ToxCircle::StaticClass(),
         &ToxArc::StaticClass(), &ToxPie::StaticClass(), &ToxText::StaticClass(),
         &ToxPath::StaticClass(), &ToxImage::StaticClass(), &ToxPaintBox::StaticClass()});
  });
}

}  // namespace oxbow
