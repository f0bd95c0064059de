/*
 * Registers ToxDesignFrame as creatable with its two published events, OnChange and OnTrack. Its
 * constructor does nothing but pass the owner on.
 */
#include "oxbow/objects/ox_design_frame.h"

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxDesignFrame::StaticClass() {
  using F = ToxDesignFrame;
  static const auto info = ToxClassBuilder<F>()
                               .Creatable()
                               .Event("OnChange", &F::OnChange)
                               .Event("OnTrack", &F::OnTrack)
                               .Build();
  return *info;
}

ToxDesignFrame::ToxDesignFrame(ToxComponent* owner) : ToxVisualObject(owner) {}

}  // namespace oxbow
