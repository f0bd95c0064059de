/*
 * Describes the resource object classes for streaming. Each concrete class is creatable and
 * publishes its brush, path or bitmap as an object property, while the base keeps ResourceName in
 * step with the component name.
 */
#include "oxbow/scene/ox_resource_objects.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxResourceObjectBase::StaticClass() {
  static const auto info = ToxClassBuilder<ToxResourceObjectBase>().Build();
  return *info;
}

// Only an empty ResourceName is filled. A resource name set earlier wins, and a later rename
// leaves the first one: naming "Accent" and then "Main" leaves ResourceName "Accent".
void ToxResourceObjectBase::SetName(const std::string& name) {
  ToxObject::SetName(name);
  if (ResourceName().empty()) SetResourceName(name);
}

const ToxClassInfo& ToxBrushObject::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxBrushObject>().Creatable().Object("Brush", &ToxBrushObject::Brush).Build();
  return *info;
}

ToxBrushObject::ToxBrushObject(ToxComponent* owner) : ToxResourceObjectBase(owner) {}

const ToxClassInfo& ToxPathObject::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxPathObject>().Creatable().Object("Path", &ToxPathObject::Path).Build();
  return *info;
}

const ToxClassInfo& ToxBitmapObject::StaticClass() {
  static const auto info = ToxClassBuilder<ToxBitmapObject>()
                               .Creatable()
                               .Object("Bitmap", &ToxBitmapObject::Bitmap)
                               .Build();
  return *info;
}

}  // namespace oxbow
