// A rectangle as a property object (margins, padding): four sides published for dotted paths,
// streamed together as "Rect" when they differ from the default given at construction.
#pragma once

#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxBounds : public ToxPersistent {
  OX_CLASS(ToxBounds, ToxPersistent)

  explicit ToxBounds(const ToxRect& default_value = {});

  float Left() const { return rect_.Left; }
  float Top() const { return rect_.Top; }
  float Right() const { return rect_.Right; }
  float Bottom() const { return rect_.Bottom; }
  // Each side notifies only when it changes (exact comparison).
  void SetLeft(float value);
  void SetTop(float value);
  void SetRight(float value);
  void SetBottom(float value);

  const ToxRect& Rect() const { return rect_; }
  // Stores all four sides and notifies once when any of them differs.
  void SetRect(const ToxRect& value);
  const ToxRect& DefaultValue() const { return default_value_; }

  // R shrunk by the four sides.
  ToxRect PaddingRect(const ToxRect& r) const;
  // All four sides exactly 0.
  bool IsEmpty() const;
  // The rectangle view has no positive width or height.
  bool IsRectEmpty() const;

  // From another ToxBounds; anything else raises ToxAssignError.
  void Assign(const ToxPersistent& source) override;
  void DefineProperties(ToxFiler& filer) override;

  ToxEvent<ToxPersistent*> OnChange;

 private:
  void SetSide(float ToxRect::*side, float value);

  ToxRect default_value_;
  ToxRect rect_;
};

}  // namespace oxbow
