// ToxText: a text in the shape's font and fill colour, aligned in the object's rectangle. It can
// fit its size to the text (AutoSize) or scale the text to its size (Stretch).
#pragma once

#include "oxbow/classes/ox_unicode.h"
#include "oxbow/drawing/ox_font.h"
#include "oxbow/objects/ox_shape.h"

namespace oxbow {

class ToxText : public ToxShape {
  OX_CLASS(ToxText, ToxShape)

  // Fill solid black, no stroke, font Tahoma 11.
  explicit ToxText(ToxComponent* owner);

  const WideString& Text() const { return text_; }
  void SetText(const WideString& value);
  ToxFont& Font() { return font_; }
  const ToxFont& Font() const { return font_; }
  // Takes the font's values (Assign).
  void SetFont(const ToxFont& value) { font_.Assign(value); }
  ToxTextAlign HorzTextAlign() const { return horz_text_align_; }
  void SetHorzTextAlign(ToxTextAlign value);
  ToxTextAlign VertTextAlign() const { return vert_text_align_; }
  void SetVertTextAlign(ToxTextAlign value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool value);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);

  // With AutoSize, a canvas and some text: the width follows the text unless it wraps, the
  // height follows it unless it is centred vertically; then the parent realigns.
  void AdjustSize();

  void Paint() override;
  void Realign() override;

 private:
  // Text and font changes: the size may follow.
  void TextChanged();
  void PaintStretched(ToxCanvas& canvas);

  WideString text_;
  ToxFont font_;
  ToxTextAlign horz_text_align_ = oxTextAlignCenter;
  ToxTextAlign vert_text_align_ = oxTextAlignCenter;
  bool word_wrap_ = true;
  bool auto_size_ = false;
  bool stretch_ = false;
  bool in_adjust_size_ = false;
};

}  // namespace oxbow
