// ToxTextControl: a control with a text, a font and a text colour, which it writes into the
// look's "text" part; the look's "foreground" brush, if any, decides the colour. Texts pass
// through the active translation when the look is applied (AutoTranslate).
#pragma once

#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_control.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_font.h"

namespace oxbow {

class ToxText;

class ToxTextControl : public ToxControl {
  OX_CLASS(ToxTextControl, ToxControl)

  explicit ToxTextControl(ToxComponent* owner);

  ToxFont& Font() { return font_; }
  ToxTextAlign TextAlign() const { return text_align_; }
  void SetTextAlign(ToxTextAlign value);
  ToxTextAlign VertTextAlign() const { return vert_text_align_; }
  void SetVertTextAlign(ToxTextAlign value);
  ToxBrush& FontFill() { return font_fill_; }
  const WideString& Text() const { return text_; }
  bool AutoTranslate() const { return auto_translate_; }
  void SetAutoTranslate(bool value) { auto_translate_ = value; }

  // The data of a text control is its text.
  std::string GetData() override { return Utf16ToUtf8(text_); }
  void SetData(const std::string& value) override { SetText(Utf8ToUtf16(value)); }

  // Virtual operations, in slot order.
  // Stores the text and shows it in the "text" part (or in the look when the look is a text).
  virtual void SetText(const WideString& value);
  // The "text" part takes the font.
  virtual void FontChanged();

  void ApplyStyle() override;
  void FreeStyle() override;

 protected:
  // The "text" part, or the look itself when it is a text; null without one.
  ToxText* TextPart() const { return text_part_; }

 private:
  void FontFillChanged();

  ToxFont font_;
  ToxTextAlign text_align_ = oxTextAlignCenter;
  ToxTextAlign vert_text_align_ = oxTextAlignCenter;
  ToxBrush font_fill_{oxBrushSolid, 0xFF000000};
  WideString text_;
  bool auto_translate_ = true;
  ToxText* text_part_ = nullptr;  // inside the look; dropped in FreeStyle
};

}  // namespace oxbow
