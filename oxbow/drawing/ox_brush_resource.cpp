/*
 * Keeps a brush resource's weak link to a resource object, together with the name that streams in
 * its place. SetResource links directly and copies the object's name. SetResourceName only stores
 * a name, and Brush turns that name into a link through FindResourceObject whenever no link is
 * held.
 */
#include "oxbow/drawing/ox_brush_resource.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_component.h"

namespace oxbow {

const ToxClassInfo& ToxBrushResource::StaticClass() {
  // Resource objects are scene components; the link is published for code and designers but
  // streams through its name.
  static const auto info =
      ToxClassBuilder<ToxBrushResource>()
          .Creatable()
          .Component(
              "Resource",
              [](const ToxBrushResource& r) { return dynamic_cast<ToxComponent*>(r.Resource()); },
              [](ToxBrushResource& r, ToxComponent* c) {
                auto object = dynamic_cast<IoxResourceObject*>(c);
                // A null component clears the link; a component that is not a resource object is
                // refused.
                if (c && !object) throw ToxPropertyError("Not a resource object");
                r.SetResource(object);
              })
          .NotStored()
          .String("ResourceName", &ToxBrushResource::ResourceName,
                  &ToxBrushResource::SetResourceName)
          .Default(std::string())
          .Build();
  return *info;
}

void ToxBrushResource::Link(IoxResourceObject* object) const {
  resource_.Reset(object);
  // A null object keeps the old name, so Brush can find a cleared link again by that name.
  if (object) resource_name_ = object->ResourceObjectName();
}

void ToxBrushResource::SetResource(IoxResourceObject* object) {
  if (resource_ == object) return;
  Link(object);
  OnChange(this);
}

void ToxBrushResource::SetResourceName(const std::string& name) {
  // No OnChange is raised here; the name takes effect only when Brush next resolves it.
  resource_name_ = name;
}

ToxBrush* ToxBrushResource::Brush() const {
  if (!resource_ && !resource_name_.empty()) {
    IoxResourceObject* found = FindResourceObject(resource_name_);
    // A found object without a brush is not linked, so every later call searches again.
    if (found && found->ResourceBrush()) Link(found);
  }
  return resource_ ? resource_->ResourceBrush() : nullptr;
}

void ToxBrushResource::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxBrushResource*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  // The link is set first because SetResource overwrites the name with the linked object's name;
  // the source's own name is then stored over it.
  SetResource(other->Resource());
  SetResourceName(other->resource_name_);
}

}  // namespace oxbow
