/*
 * Registers the two invisible containers and switches hit testing off in both constructors,
 * matching the registered default of false. ToxLayout paints only a design outline at its absolute
 * opacity; ToxSplitLayout adds no painting of its own.
 */
#include "oxbow/controls/ox_layout.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_design_outline.h"

namespace oxbow {

const ToxClassInfo& ToxLayout::StaticClass() {
  static const auto info = ToxClassBuilder<ToxLayout>()
                               .Creatable()
                               .Boolean("HitTest", &ToxLayout::HitTest, &ToxLayout::SetHitTest)
                               .Default(false)
                               .Build();
  return *info;
}

ToxLayout::ToxLayout(ToxComponent* owner) : ToxVisualObject(owner) {
  SetHitTest(false);
}

void ToxLayout::Paint() {
  // With no canvas, nothing is drawn.
  if (ToxCanvas* canvas = Canvas()) DrawDesignOutline(*this, *canvas, AbsoluteOpacity());
}

const ToxClassInfo& ToxSplitLayout::StaticClass() {
  static const auto info =
      ToxClassBuilder<ToxSplitLayout>()
          .Creatable()
          .Boolean("HitTest", &ToxSplitLayout::HitTest, &ToxSplitLayout::SetHitTest)
          .Default(false)
          .Build();
  return *info;
}

ToxSplitLayout::ToxSplitLayout(ToxComponent* owner) : ToxVisualObject(owner) {
  SetHitTest(false);
}

}  // namespace oxbow
