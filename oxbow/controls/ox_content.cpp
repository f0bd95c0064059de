/*
 * After realigning itself, ToxContent asks its visual parent to realign as well, except while
 * loading. A flag stops the parent's realign from calling back into this one.
 */
#include "oxbow/controls/ox_content.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"

namespace oxbow {

const ToxClassInfo& ToxContent::StaticClass() {
  static const auto info = ToxClassBuilder<ToxContent>().Creatable().Build();
  return *info;
}

void ToxContent::Realign() {
  ToxVisualObject::Realign();
  if (in_parent_realign_ || IsLoading()) return;
  ToxVisualObject* parent = VisualParent();
  if (!parent) return;
  // The parent's Realign may realign this content again, which would call the parent again without
  // end; the flag cuts that second call short.
  in_parent_realign_ = true;
  parent->Realign();
  in_parent_realign_ = false;
}

}  // namespace oxbow
