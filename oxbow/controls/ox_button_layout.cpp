/*
 * Aligns, sizes and pads a button's glyph part for one of five layouts, then removes the padding
 * from the text part.
 */
#include "oxbow/controls/ox_button_layout.h"

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

void PlaceButtonGlyph(ToxVisualObject& glyph, ToxVisualObject* text,
                      const ToxGlyphPlacement& placement) {
  // Padding rects are listed as left, top, right and bottom. For oxGlyphLeft, Spacing is third, on
  // the right side that faces the text, and Padding is on the three edge sides.
  const float s = placement.spacing, p = placement.padding;
  switch (placement.layout) {
    case oxGlyphLeft:
      glyph.SetAlign(vaLeft);
      glyph.SetWidth(placement.size);
      glyph.Padding().SetRect({p, p, s, p});
      break;
    case oxGlyphRight:
      glyph.SetAlign(vaRight);
      glyph.SetWidth(placement.size);
      glyph.Padding().SetRect({s, p, p, p});
      break;
    case oxGlyphTop:
      glyph.SetAlign(vaTop);
      glyph.SetHeight(placement.size);
      glyph.Padding().SetRect({p, p, p, s});
      break;
    case oxGlyphBottom:
      glyph.SetAlign(vaBottom);
      glyph.SetHeight(placement.size);
      glyph.Padding().SetRect({p, s, p, p});
      break;
    // A centred glyph faces no single side of the text, so Spacing pads all four sides.
    case oxGlyphCenter:
      glyph.SetAlign(vaCenter);
      glyph.SetWidth(placement.size);
      glyph.SetHeight(placement.size);
      glyph.Padding().SetRect({s, s, s, s});
      break;
  }
  // The text is left without padding, so only the glyph's padding separates the two. A null text
  // is allowed.
  if (text) text->Padding().SetRect({});
}

}  // namespace oxbow
