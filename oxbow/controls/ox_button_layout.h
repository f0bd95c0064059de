// Where a button's glyph (its picture or vector path) sits beside its text.
#pragma once

#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {

class ToxVisualObject;

OX_ENUM(ToxButtonLayout, oxGlyphLeft, oxGlyphRight, oxGlyphTop, oxGlyphBottom, oxGlyphCenter)

// The glyph's size across the button's text, its distance from the text, and its distance
// from the button's edges.
struct ToxGlyphPlacement {
  ToxButtonLayout layout = oxGlyphLeft;
  float size = 0;
  float spacing = 0;
  float padding = 0;
};

// Aligns Glyph to the side Placement names, Size wide (left, right) or high (top, bottom),
// or Size square in the centre; its padding keeps Spacing towards the text (all round in the
// centre) and Padding towards the edges. The text part, if any, loses its padding.
void PlaceButtonGlyph(ToxVisualObject& glyph, ToxVisualObject* text,
                      const ToxGlyphPlacement& placement);

}  // namespace oxbow
