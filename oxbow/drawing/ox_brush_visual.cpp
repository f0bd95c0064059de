#include "oxbow/drawing/ox_brush_visual.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"

namespace oxbow {

const ToxClassInfo& ToxVisual::StaticClass() {
  // Visual objects are scene components. The reference is published but not yet streamed:
  // writing it by name waits for the scene layer's visual objects.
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
          .NotStored()
          .Build();
  return *info;
}

ToxVisual::~ToxVisual() {
  if (visual_object_) visual_object_->RemoveFreeNotify(this);
}

void ToxVisual::SetVisualObject(IoxResourceObject* object) {
  if (visual_object_ == object) return;
  if (visual_object_) visual_object_->RemoveFreeNotify(this);
  visual_object_ = object;
  if (visual_object_) visual_object_->AddFreeNotify(this);
  OnChange(this);
}

void ToxVisual::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxVisual*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  SetVisualObject(other->visual_object_);
}

void ToxVisual::FreeNotify(IoxResourceObject* dying) {
  if (dying == visual_object_) visual_object_ = nullptr;
}

}  // namespace oxbow
