// ToxTextBox: the single-line text editor. Its look draws the frame; the box paints the text,
// the password dots and the selection into the look's "content" part and drives the scene's
// caret. Positions count UTF-16 units, but the caret never rests inside a surrogate pair, so
// editing never splits a character outside the Basic Multilingual Plane.
#pragma once

#include <functional>
#include <memory>

#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_control.h"
#include "oxbow/drawing/ox_brush.h"
#include "oxbow/drawing/ox_canvas_types.h"
#include "oxbow/drawing/ox_font.h"
#include "oxbow/scene/ox_input_types.h"
#include "oxbow/scene/ox_preedit_target.h"

namespace oxbow {

class ToxContent;
class ToxMenuItem;
class ToxPopupMenu;

class ToxTextBox : public ToxControl, public IoxPreeditTarget {
  OX_CLASS(ToxTextBox, ToxControl)

  explicit ToxTextBox(ToxComponent* owner);
  ~ToxTextBox() override;

  // Published state.
  const WideString& Text() const { return text_; }
  ToxFont& Font() { return font_; }
  ToxBrush& FontFill() { return font_fill_; }
  ToxBrush& SelectionFill() { return selection_fill_; }
  ToxTextAlign TextAlign() const { return text_align_; }
  void SetTextAlign(ToxTextAlign value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  bool Password() const { return password_; }
  void SetPassword(bool value);
  bool ShowCaret() const { return show_caret_; }
  void SetShowCaret(bool value) { show_caret_ = value; }
  const WideString& FilterChar() const { return filter_char_; }
  void SetFilterChar(const WideString& value) { filter_char_ = value; }
  // Largest length typing and pasting may give the text; 0 or less: no limit.
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int value) { max_length_ = value; }

  // The text was committed (Return, loss of focus) after a change since the focus came.
  ToxNotifyEvent OnChange;
  // The user changed the text by a key.
  ToxNotifyEvent OnTyping;
  // Text changed, by the user or by code.
  ToxNotifyEvent OnChangeTracking;

  // Caret and selection. SelStart is the end the caret moves; the other end is SelStart +
  // SelLength.
  int CaretPosition() const { return caret_position_; }
  void SetCaretPosition(int position);
  int SelStart() const { return sel_start_; }
  void SetSelStart(int position);
  int SelLength() const { return sel_length_; }
  void SetSelLength(int length);
  // The lower end of the selection (the caret without one).
  int SelectionStart() const;
  WideString SelText() const;
  void SelectAll();
  // 1-based index of the first unit drawn.
  int FirstVisibleChar() const { return first_visible_char_; }
  bool NeedChange() const { return need_change_; }

  // Editing; everything but copying does nothing while ReadOnly.
  void InsertText(const WideString& text);
  void DeleteSelection();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

  // Measuring in the scene's canvas with Font; 0 without a scene.
  float GetTextWidth(std::u16string_view text);
  // The x of the caret at Position, in box coordinates.
  float GetCoordinatePosition(int position);
  // The caret position nearest to X (box coordinates).
  int GetCharIndexAt(float x);

  // Writes Text as it is, without OnChangeTracking or NeedChange (the numeric boxes show their
  // value this way).
  void ShowTextQuietly(const WideString& text);

  // The menu behind the box's own context menu.
  ToxPopupMenu& Menu() { return *menu_; }

  std::string GetData() override { return Utf16ToUtf8(text_); }
  void SetData(const std::string& value) override { SetText(Utf8ToUtf16(value)); }

  // Virtual operations, in slot order.
  // Fires OnChange when the text changed since the focus came.
  virtual void Change();
  virtual void SetText(const WideString& value);
  virtual void FontChanged();

  void ApplyStyle() override;
  void FreeStyle() override;
  void KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) override;
  void DblClick() override;
  void MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) override;
  void MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) override;
  void ContextMenu(ToxPoint screen_point) override;
  void EnterFocus() override;
  void KillFocus() override;
  // Shows an input method's uncommitted text at the caret, underlined; Text stays as it is
  // until the input method commits (ignored while ReadOnly or Password).
  void SetPreedit(const std::u16string& text, int cursor) override;
  const WideString& Preedit() const { return preedit_; }

 protected:
  void SetNeedChange(bool value) { need_change_ = value; }

 private:
  // The "content" part's rectangle in the box, or the whole box without one.
  ToxRect TextArea() const;
  // Width of units From .. To - 1 of Text.
  float RangeWidth(int from, int to);
  // The unit after the last one drawn from FirstVisibleChar: measures only what fits.
  int VisibleEnd();
  // Whole-text width, but never measuring more than the area needs: at least the area's width
  // once the text is wider.
  float TextWidthForAlign(float area_width);
  float PasswordPitch();
  void UpdateFirstVisibleChar();
  void PlaceCaret();
  void RestartCaretBlink();
  void PaintText(ToxCanvas& canvas, const ToxRect& rect);
  // Runs Body with the pre-edit put into Text at the caret and the caret at the pre-edit's
  // cursor, then takes both back: measuring, scrolling, painting and the caret see it.
  void WithPreeditShown(const std::function<void()>& body);
  void SelectWordAt(int position);
  // Typed units: a high surrogate waits for its low half.
  void TypeUnit(char16_t unit);
  void BuildMenu();
  int Length() const { return static_cast<int>(text_.size()); }

  WideString text_;
  ToxBrush font_fill_{oxBrushSolid, 0xFF000000};
  ToxFont font_;
  ToxTextAlign text_align_ = oxTextAlignNear;
  bool read_only_ = false;
  int sel_start_ = 0;
  int sel_length_ = 0;
  int caret_position_ = 0;
  int max_length_ = 0;
  int first_visible_char_ = 1;
  bool selecting_ = false;
  bool need_change_ = false;
  bool password_ = false;
  std::unique_ptr<ToxPopupMenu> menu_;
  ToxMenuItem* cut_item_ = nullptr;  // the menu's items, freed with it
  ToxMenuItem* copy_item_ = nullptr;
  ToxMenuItem* paste_item_ = nullptr;
  ToxMenuItem* delete_item_ = nullptr;
  ToxMenuItem* select_all_item_ = nullptr;
  ToxBrush selection_fill_{oxBrushSolid, 0x802A8ADF};
  WideString filter_char_;
  bool show_caret_ = true;
  char16_t pending_high_surrogate_ = 0;
  WideString preedit_;                  // shown at the caret, not part of Text
  int preedit_cursor_ = 0;              // into preedit_
  ToxContent* content_part_ = nullptr;  // inside the look; dropped in FreeStyle
};

class ToxRoundTextBox : public ToxTextBox {
  OX_CLASS(ToxRoundTextBox, ToxTextBox)
  using ToxTextBox::ToxTextBox;
};

class ToxHudTextBox : public ToxTextBox {
  OX_CLASS(ToxHudTextBox, ToxTextBox)
  using ToxTextBox::ToxTextBox;
};

class ToxHudRoundTextBox : public ToxTextBox {
  OX_CLASS(ToxHudRoundTextBox, ToxTextBox)
  using ToxTextBox::ToxTextBox;
};

}  // namespace oxbow
