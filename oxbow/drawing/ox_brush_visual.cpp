#include "oxbow/drawing/ox_brush_visual.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"

namespace oxbow {

const ToxClassInfo& ToxVisual::StaticClass() {
  // Visual objects are scene components: the reference streams as the object's name and is
  // resolved when the whole stream was read.
  static const auto info =
      ToxClassBuilder<ToxVisual>()
          .Creatable()
          .Component(
              "VisualObject",
              [](const ToxVisual& v) { return dynamic_cast<ToxComponent*>(v.VisualObject()); },
              [](ToxVisual& v, ToxComponent* c) {
                auto object = dynamic_cast<IoxResourceObject*>(c);
                if (c && !object) throw ToxPropertyError("Not a visual object");
                v.SetVisualObject(object);
              })
          .Build();
  return *info;
}

void ToxVisual::SetVisualObject(IoxResourceObject* object) {
  if (visual_object_ == object) return;
  visual_object_.Reset(object);
  OnChange(this);
}

void ToxVisual::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxVisual*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  SetVisualObject(other->VisualObject());
}

}  // namespace oxbow
