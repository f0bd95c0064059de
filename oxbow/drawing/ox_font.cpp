#include "oxbow/drawing/ox_font.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "oxbow/classes/ox_class_builder.h"

namespace oxbow {

const ToxClassInfo& ToxFont::StaticClass() {
  static const auto info = ToxClassBuilder<ToxFont>()
                               .Creatable()
                               .Float("Size", &ToxFont::Size, &ToxFont::SetSize)
                               .Default(11.0)
                               .String("Family", &ToxFont::Family, &ToxFont::SetFamily)
                               .Default(std::string("Tahoma"))
                               .Enum("Style", &ToxFont::Style, &ToxFont::SetStyle)
                               .Default(oxFontRegular)
                               .Build();
  return *info;
}

void ToxFont::SetSize(float size) {
  if (size_ == size) return;
  size_ = size;
  OnChange(this);
}

void ToxFont::SetFamily(const std::string& family) {
  if (family_ == family) return;
  family_ = family;
  OnChange(this);
}

void ToxFont::SetStyle(ToxFontStyle style) {
  if (style_ == style) return;
  style_ = style;
  OnChange(this);
}

void ToxFont::Assign(const ToxPersistent& source) {
  auto other = dynamic_cast<const ToxFont*>(&source);
  if (!other) return ToxPersistent::Assign(source);
  family_ = other->family_;
  size_ = other->size_;
  style_ = other->style_;
  OnChange(this);
}

void ToxFont::Assign(const ToxPlatformFont& source) {
  family_ = source.name;
  // Through 64 bits: the magnitude of the most negative int does not fit an int.
  size_ = static_cast<float>(std::abs(static_cast<int64_t>(source.height)));
  if (source.bold && source.italic)
    style_ = oxFontBoldItalic;
  else if (source.bold)
    style_ = oxFontBold;
  else if (source.italic)
    style_ = oxFontItalic;
  else
    style_ = oxFontRegular;
  OnChange(this);
}

void ToxFont::AssignTo(ToxPlatformFont& dest) const {
  dest.name = family_;
  // Half to even like the rest of the library; sizes beyond the int range (or not numbers, from
  // a damaged stream) are held at its ends rather than converted out of range.
  constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
  const float rounded = std::nearbyint(size_);
  int height = 0;
  if (rounded >= kLimit)
    height = static_cast<int>(kLimit);
  else if (rounded <= -kLimit)
    height = -static_cast<int>(kLimit);
  else if (!std::isnan(rounded))
    height = static_cast<int>(rounded);
  dest.height = -height;
  dest.bold = style_ == oxFontBold || style_ == oxFontBoldItalic;
  dest.italic = style_ == oxFontItalic || style_ == oxFontBoldItalic;
}

}  // namespace oxbow
