/*
 * A control that accepts every drag and, after the inherited drop handling, fires OnDroped with
 * the drag data and the point. Filter is stored and streamed but never read here.
 */
#include "oxbow/controls/ox_drop_target.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

const ToxClassInfo& ToxDropTarget::StaticClass() {
  using T = ToxDropTarget;
  static const auto info =
      ToxClassBuilder<T>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("DragDisableHighlight", &ToxDropTarget::DragDisableHighlight,
                   &ToxDropTarget::SetDragDisableHighlight)
          .Default(true)
          .String("Filter", &T::Filter, &T::SetFilter)
          .Default(std::string())
          .Event("OnDroped", &T::OnDroped)
          .Build();
  return *info;
}

ToxDropTarget::ToxDropTarget(ToxComponent* owner) : ToxTextControl(owner) {
  // Matches the Default(true) given for DragDisableHighlight in StaticClass.
  SetDragDisableHighlight(true);
  SetBounds(0, 0, 120, 120);
}

void ToxDropTarget::DragOver(const ToxDragObject& data, ToxPoint point, bool& accept) {
  ToxTextControl::DragOver(data, point, accept);
  // Overrides whatever the base decided: every drag is accepted, whatever its data or the Filter.
  accept = true;
}

void ToxDropTarget::DragDrop(const ToxDragObject& data, ToxPoint point) {
  const ToxWeakRef<ToxObject> self(this);
  ToxTextControl::DragDrop(data, point);
  // The inherited handlers may have freed the target.
  if (self) OnDroped(this, data, point);
}

}  // namespace oxbow
