/*
 * Starts the scene unit once per process. It registers the drawing, object, menu, scene, frame,
 * style and language classes for streaming, groups the brush, path and bitmap resource objects
 * under "Resources", and routes the drawing layer's resource-name lookups to the style search.
 */
#include "oxbow/scene/ox_scene_classes.h"

#include <mutex>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_bounds.h"
#include "oxbow/drawing/ox_brush_visual.h"
#include "oxbow/drawing/ox_gradient.h"
#include "oxbow/drawing/ox_gradient_point.h"
#include "oxbow/drawing/ox_position.h"
#include "oxbow/scene/ox_frame.h"
#include "oxbow/scene/ox_lang.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_resources.h"
#include "oxbow/scene/ox_scene.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

void InitializeScene() {
  static std::once_flag once;
  // std::call_once runs the body a single time even if threads race. Later calls return at once,
  // but a body that throws leaves the flag unset, so the next call tries again.
  std::call_once(once, [] {
    // The drawing and base object classes in this list match RegisterSceneClasses; this one adds
    // the popup menu, menu item, scene, frame, resources and language classes.
    for (const ToxClassInfo* info :
         {&ToxBitmap::StaticClass(), &ToxPathData::StaticClass(), &ToxBrush::StaticClass(),
          &ToxBounds::StaticClass(), &ToxPosition::StaticClass(), &ToxGradient::StaticClass(),
          &ToxGradientPoints::StaticClass(), &ToxGradientPoint::StaticClass(),
          &ToxVisual::StaticClass(), &ToxObject::StaticClass(), &ToxVisualObject::StaticClass(),
          &ToxPopupMenu::StaticClass(), &ToxMenuItem::StaticClass(), &ToxScene::StaticClass(),
          &ToxFrame::StaticClass(), &ToxResources::StaticClass(), &ToxLang::StaticClass()})
      RegisterClass(*info);
    // Registered as one group after all the plain class registrations above.
    RegisterObjects("Resources", {&ToxBrushObject::StaticClass(), &ToxPathObject::StaticClass(),
                                  &ToxBitmapObject::StaticClass()});
    // Brushes, paths and bitmaps resolve resource names through the newest stored object.
    SetResourceLookup(
        [](std::string_view name) -> IoxResourceObject* { return FindStyleResource(name); });
  });
}

}  // namespace oxbow
