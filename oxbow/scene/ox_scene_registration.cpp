/*
 * Registers the drawing classes and the base object and visual object classes for streaming, once
 * per process, without the scene host classes or a resource lookup.
 */
#include "oxbow/scene/ox_scene_registration.h"

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_brush_visual.h"
#include "oxbow/drawing/ox_gradient.h"
#include "oxbow/drawing/ox_gradient_point.h"
#include "oxbow/drawing/ox_path_data.h"
#include "oxbow/drawing/ox_position.h"
#include "oxbow/scene/ox_object.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

void RegisterSceneClasses() {
  // The lambda runs while a function-local static is initialized, which the language does once
  // even with concurrent callers. Later calls see it done and return; the bool only carries that
  // guarantee.
  static const bool registered = [] {
    for (const ToxClassInfo* info :
         {&ToxBitmap::StaticClass(), &ToxPathData::StaticClass(), &ToxBrush::StaticClass(),
          &ToxBounds::StaticClass(), &ToxPosition::StaticClass(), &ToxGradient::StaticClass(),
          &ToxGradientPoints::StaticClass(), &ToxGradientPoint::StaticClass(),
          &ToxVisual::StaticClass(), &ToxObject::StaticClass(), &ToxVisualObject::StaticClass()})
      RegisterClass(*info);
    return true;
  }();
  (void)registered;
}

}  // namespace oxbow
