// The font description used by text drawing, and its exchange with the platform's font.
#pragma once

#include <string>

#include "oxbow/classes/ox_enum_info.h"
#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

OX_ENUM(ToxFontStyle, oxFontRegular, oxFontBold, oxFontItalic, oxFontBoldItalic, oxFontUnderline,
        oxFontStrikeout)

// What the platform layer's font carries over: a negative height is a size in points.
struct ToxPlatformFont {
  std::string name;
  int height = 0;
  bool bold = false;
  bool italic = false;
};

class ToxFont : public ToxPersistent {
  OX_CLASS(ToxFont, ToxPersistent)

  ToxFont() = default;

  float Size() const { return size_; }
  void SetSize(float size);
  const std::string& Family() const { return family_; }
  void SetFamily(const std::string& family);
  ToxFontStyle Style() const { return style_; }
  void SetStyle(ToxFontStyle style);

  // From another font: Family, Size and Style, then one OnChange. Anything else raises
  // ToxAssignError.
  void Assign(const ToxPersistent& source) override;
  // From a platform font: its name, the size of its height, bold and italic; then OnChange.
  void Assign(const ToxPlatformFont& source);
  // Name, height -Round(Size), bold and italic; underline and strike-out are not carried over.
  void AssignTo(ToxPlatformFont& dest) const;

  ToxEvent<ToxPersistent*> OnChange;

 protected:
  using ToxPersistent::AssignTo;

 private:
  float size_ = 11;
  std::string family_ = "Tahoma";
  ToxFontStyle style_ = oxFontRegular;
};

}  // namespace oxbow
