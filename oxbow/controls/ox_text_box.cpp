/*
 * A single-line text editor. It holds the text, a caret, and a signed selection whose moving end
 * is the caret: sel_start_ sits at the caret and sel_start_ + sel_length_ is the anchor.
 * Horizontal scrolling is kept in first_visible_char_, which is 1-based. Widths are measured on
 * the scene's canvas in spans that double, so long texts are never measured whole. Text is painted
 * through the look's "content" part. Keys, mouse, clipboard, the built-in menu and input-method
 * composition all end in InsertText, DeleteSelection, SetText or SetCaretPosition.
 * OnChangeTracking fires on each real text change, OnTyping after keyboard edits, and OnChange
 * through Change on Enter and on focus loss.
 */
#include "oxbow/controls/ox_text_box.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_text_units.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/scene/ox_caret.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "oxbow/scene/ox_resource_objects.h"
#include "oxbow/scene/ox_scene_interface.h"
#include "platform/scene_surface.h"

namespace oxbow {
namespace {

// Masking drops other state bits such as ssDouble, so tests like modifiers == ssCtrl see only the
// modifier keys.
constexpr ToxShiftState kModifiers = ssShift | ssAlt | ssCtrl | ssMeta;
// Measuring starts with this many units and doubles: long texts are never measured whole.
constexpr int kFirstMeasureSpan = 64;

// After these keys KeyDown either extends the selection (with Shift) or drops it.
bool IsNavigationKey(uint16_t key) {
  return key == platform::kKeyEnd || key == platform::kKeyHome || key == platform::kKeyLeft ||
         key == platform::kKeyRight;
}

}  // namespace

const ToxClassInfo& ToxTextBox::StaticClass() {
  using T = ToxTextBox;
  static const auto info =
      ToxClassBuilder<T>()
          .Creatable()
          // The constructor differs from the inherited default.
          .Boolean("CanFocused", &ToxTextBox::CanFocused, &ToxTextBox::SetCanFocused)
          .Default(true)
          .Integer("Cursor", &ToxTextBox::Cursor, &ToxTextBox::SetCursor)
          .Default(int64_t{-4})
          .Wide("Text", &T::Text, &T::SetText)
          .Default(WideString())
          .Object("Font", [](T& t) { return &t.Font(); })
          .Enum("TextAlign", &T::TextAlign, &T::SetTextAlign)
          .Default(oxTextAlignNear)
          .Event("OnChange", &T::OnChange)
          .Boolean("ReadOnly", &T::ReadOnly, &T::SetReadOnly)
          .Default(false)
          .Boolean("Password", &T::Password, &T::SetPassword)
          .Default(false)
          .Event("OnTyping", &T::OnTyping)
          .Event("OnChangeTracking", &T::OnChangeTracking)
          .Build();
  return *info;
}

ToxTextBox::ToxTextBox(ToxComponent* owner) : ToxControl(owner) {
  // The font is held by value; its change handler only repaints, since widths are measured afresh
  // on each use.
  font_.OnChange = [this](ToxPersistent*) { FontChanged(); };
  SetCanFocused(true);
  SetCursor(platform::kCursorIBeam);
  SetAutoCapture(true);
  SetBounds(0, 0, 100, 21);
  BuildMenu();
}

ToxTextBox::~ToxTextBox() = default;

void ToxTextBox::BuildMenu() {
  // The menu has no owner and is held by the box; its item handlers capture this, so they cannot
  // run after the box is gone.
  menu_ = std::make_unique<ToxPopupMenu>(nullptr);
  cut_item_ = menu_->AddItem(u"Cut");
  copy_item_ = menu_->AddItem(u"Copy");
  paste_item_ = menu_->AddItem(u"Paste");
  delete_item_ = menu_->AddItem(u"Delete");
  select_all_item_ = menu_->AddItem(u"Select All");
  cut_item_->OnClick = [this](ToxObject*) { CutToClipboard(); };
  copy_item_->OnClick = [this](ToxObject*) { CopyToClipboard(); };
  paste_item_->OnClick = [this](ToxObject*) { PasteFromClipboard(); };
  delete_item_->OnClick = [this](ToxObject*) { DeleteSelection(); };
  select_all_item_->OnClick = [this](ToxObject*) { SelectAll(); };
}

// Published state.

void ToxTextBox::SetTextAlign(ToxTextAlign value) {
  if (value == text_align_) return;
  text_align_ = value;
  Repaint();
}

void ToxTextBox::SetPassword(bool value) {
  password_ = value;
  Repaint();
}

void ToxTextBox::SetText(const WideString& value) {
  // Equal text returns at once, so OnChangeTracking and the pending change are raised only for
  // real changes.
  if (value == text_) return;
  text_ = value;
  // Also within the length: the caret may now split a pair, and the characters in front of it
  // may no longer fit from the first visible one.
  SetCaretPosition(std::min(caret_position_, Length()));
  if (!IsLoading()) OnChangeTracking(this);
  // Marks an edit for Change, which reports only when this is set; EnterFocus clears it.
  need_change_ = true;
  Repaint();
}

// Replaces the text without OnChangeTracking and without marking a change, so a later Change does
// not report it. The caret is pulled back only when it lies past the new end.
void ToxTextBox::ShowTextQuietly(const WideString& text) {
  text_ = text;
  if (caret_position_ > Length()) SetCaretPosition(Length());
  Repaint();
}

void ToxTextBox::FontChanged() {
  Repaint();
}

void ToxTextBox::Change() {
  // need_change_ is not cleared here, so after an edit both Enter and the later focus loss report
  // it.
  if (!need_change_) return;
  if (!BindingList().empty()) NotifyBindings();
  OnChange(this);
}

// The caret goes to the word's end and the selection reaches back to its start. Example: a word
// from 3 to 5 gives caret 5 and sel_length_ −2, so SelectionStart is 3.
void ToxTextBox::SelectWordAt(int position) {
  if (text_.empty()) return;
  const auto [start, end] = WordAt(text_, position);
  // Zeroed first so SetCaretPosition moves sel_start_ along with the caret.
  sel_length_ = 0;
  SetCaretPosition(end);
  SetSelLength(start - end);
}

// Selection.

void ToxTextBox::SetSelLength(int length) {
  if (length == sel_length_) return;
  sel_length_ = length;
  Repaint();
}

void ToxTextBox::SetSelStart(int position) {
  if (position == sel_start_) return;
  // Clearing the selection first makes the following SetCaretPosition move sel_start_ as well.
  SetSelLength(0);
  sel_start_ = position;
  SetCaretPosition(position);
  Repaint();
}

// Example: sel_start_ 5 with sel_length_ −3 gives 2; with no selection the caret is the start.
int ToxTextBox::SelectionStart() const {
  if (sel_length_ > 0) return sel_start_;
  if (sel_length_ < 0) return sel_start_ + sel_length_;
  return caret_position_;
}

WideString ToxTextBox::SelText() const {
  // Both ends are clamped into the text, so substr never receives a start past the end, even with
  // stale selection values.
  const int start = std::clamp(SelectionStart(), 0, Length());
  const int end = std::clamp(SelectionStart() + std::abs(sel_length_), start, Length());
  return text_.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

// The caret is the moving end of the selection, so Shift+arrows after selecting all shrink the
// selection from its right.
void ToxTextBox::SelectAll() {
  // Clearing first lets SetCaretPosition put sel_start_ at the end; the length −Length then
  // reaches back to 0.
  SetSelLength(0);
  SetCaretPosition(Length());
  SetSelLength(-Length());
  Repaint();
}

// Caret.

void ToxTextBox::SetCaretPosition(int position) {
  // Example: with 4 units of text, position 9 clamps to 4; a position inside a surrogate pair
  // snaps to a character boundary.
  caret_position_ = SnapToCharBoundary(text_, std::clamp(position, 0, Length()));
  // Scrolling follows the caret, so the caret is always inside the visible span before it is
  // drawn.
  UpdateFirstVisibleChar();
  if (sel_length_ == 0) sel_start_ = position;
  Repaint();
  if (IsFocused() && show_caret_) {
    PlaceCaret();
    RestartCaretBlink();
  }
}

void ToxTextBox::PlaceCaret() {
  const ToxRect area = TextArea();
  // Example: a font of size 12 gives a 2 × 15 caret, centred in the text area and one unit left of
  // the boundary it marks.
  const float height = 1.25f * font_.Size();
  ToxVisualObject::SetCaretSize(2, height);
  ToxVisualObject::SetCaretPosition(
      {GetCoordinatePosition(caret_position_) - 1, (area.Top + area.Bottom - height) / 2});
  SetCaretColor(font_fill_.Color());
}

// Every caret move blinks again from fully shown, so the caret shows while the user types.
void ToxTextBox::RestartCaretBlink() {
  if (ToxCaret* caret = Caret()) caret->RestartBlink();
}

// Measuring.

ToxRect ToxTextBox::TextArea() const {
  // Without a content part the whole control is used as the text area.
  return content_part_ ? content_part_->ParentedRect() : LocalRect();
}

float ToxTextBox::GetTextWidth(std::u16string_view text) {
  // Without a scene or canvas every width is 0.
  ToxCanvas* canvas = Scene() ? Scene()->Canvas() : nullptr;
  if (!canvas) return 0;
  canvas->Font().Assign(font_);
  ToxRect r = TextArea();
  r.Right = 10000;
  // The bound is widened so the area's width does not limit the measurement. In password mode any
  // text measures as one "a", which is the pitch of one dot.
  canvas->MeasureText(r, r, password_ ? std::u16string_view(u"a") : text, false, oxTextAlignNear,
                      oxTextAlignCenter);
  return r.Right - r.Left;
}

float ToxTextBox::RangeWidth(int from, int to) {
  // Ranges are clamped, and an empty or reversed range is 0 wide without measuring.
  from = std::max(from, 0);
  to = std::min(to, Length());
  if (to <= from) return 0;
  return GetTextWidth(
      std::u16string_view(text_).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

float ToxTextBox::PasswordPitch() {
  return GetTextWidth(u"a");
}

// Returns a character boundary at or just past the area's right edge, so a partly visible last
// character is included. Example: with 1000 units shown from the first, it measures 64, then 128
// and so on, stopping at the first span wider than the area or at the text's end.
int ToxTextBox::VisibleEnd() {
  const float area_width = TextArea().Right - TextArea().Left;
  const int first = first_visible_char_ - 1;
  for (int span = kFirstMeasureSpan;; span *= 2) {
    const int end = NextCharBoundary(text_, std::min(Length(), first + span) - 1);
    if (end >= Length() || RangeWidth(first, end) > area_width) return end;
  }
}

float ToxTextBox::TextWidthForAlign(float area_width) {
  // Only whether the text is narrower than the area matters, so measuring stops once a span
  // reaches the area's width. Empty text measures as one "a", so in an empty aligned box the caret
  // sits where a one-character text would begin.
  if (password_) return static_cast<float>(Length()) * PasswordPitch();
  if (text_.empty()) return GetTextWidth(u"a");
  for (int span = kFirstMeasureSpan;; span *= 2) {
    const int end = std::min(Length(), span);
    const float width = RangeWidth(0, end);
    if (end == Length() || width >= area_width) return width;
  }
}

// FirstVisibleChar moves right to the first position from which the text up to the caret fits
// the area. The search doubles its span backwards from the caret and then halves it, so a
// pasted megabyte costs a few measurements of about a visible line each.
void ToxTextBox::UpdateFirstVisibleChar() {
  const float area_width = TextArea().Right - TextArea().Left;
  // Width of the characters First .. caret (1-based, inclusive).
  const auto fits = [&](int first) { return RangeWidth(first - 1, caret_position_) <= area_width; };
  // With the caret left of the view, the view jumps back so the character just before the caret is
  // the first one shown; caret 0 gives 1.
  if (first_visible_char_ > caret_position_) {
    first_visible_char_ = std::max(caret_position_, 1);
  } else if (first_visible_char_ < Length()) {
    // Good fits (or is the last position); everything up to Bad does not.
    int good = std::min(caret_position_ + 1, Length());
    int bad = first_visible_char_ - 1;
    for (int span = kFirstMeasureSpan;; span *= 2) {
      const int candidate = good - span;
      // The doubling reached the current start, which is tested directly; the view never moves
      // left in this branch.
      if (candidate <= first_visible_char_) {
        if (fits(first_visible_char_))
          good = first_visible_char_;
        else
          bad = first_visible_char_;
        break;
      }
      if (!fits(candidate)) {
        bad = candidate;
        break;
      }
      good = candidate;
    }
    // Binary search keeps good fitting and bad failing until they are adjacent. Example, with
    // equal-width units, caret 300 and room for 80 units: 237 fits, 173 does not, and the search
    // settles on 221, since units 220..299 are exactly 80 wide.
    while (good - bad > 1) {
      const int middle = bad + (good - bad) / 2;
      (fits(middle) ? good : bad) = middle;
    }
    first_visible_char_ = good;
  }
  // Never start drawing at the second half of a surrogate pair.
  const int first = first_visible_char_ - 1;
  // Moving one unit right skips the second half of a surrogate pair.
  if (first > 0 && SnapToCharBoundary(text_, first) != first) ++first_visible_char_;
  Repaint();
}

// Returns the x of a 0-based position in the box's coordinates. In password mode each character
// adds one pitch from the first visible one. Example: pitch 7, first visible 1 and position 3 give
// area.Left + 21. The alignment offset is added only when the whole text is narrower than the
// area.
float ToxTextBox::GetCoordinatePosition(int position) {
  const ToxRect area = TextArea();
  const float area_width = area.Right - area.Left;
  const float text_width = TextWidthForAlign(area_width);
  float x = area.Left;
  if (password_) {
    if (position > 0)
      x = area.Left + static_cast<float>(std::min(position, Length()) - first_visible_char_ + 1) *
                          PasswordPitch();
  } else if (position > 0 && position <= Length()) {
    // Past the visible end the x is past the area anyway: not measured further.
    const int end = std::min(position, VisibleEnd());
    x = area.Left + RangeWidth(first_visible_char_ - 1, end);
  }
  if (text_width < area_width) {
    if (text_align_ == oxTextAlignCenter) x += (area_width - text_width) / 2;
    if (text_align_ == oxTextAlignFar) x += area_width - text_width;
  }
  return x;
}

// Maps an x back to a 0-based position, removing the alignment offset first. It walks characters
// from the first visible one and accumulates their widths. Example: a 10-wide first character with
// d = 4 gives the position before it, and d = 6 the position after it. An x left of the area
// returns the first visible position.
int ToxTextBox::GetCharIndexAt(float x) {
  int q = first_visible_char_ - 1;
  if (text_.empty()) return q;
  const ToxRect area = TextArea();
  const float area_width = area.Right - area.Left;
  const float text_width = TextWidthForAlign(area_width);
  if (text_width < area_width) {
    if (text_align_ == oxTextAlignCenter) x -= (area_width - text_width) / 2;
    if (text_align_ == oxTextAlignFar) x -= area_width - text_width;
  }
  const float d = x - area.Left;
  if (password_) {
    const float pitch = PasswordPitch();
    // Truncation puts a pointer anywhere over a dot before that dot.
    if (pitch > 0) q += static_cast<int>(std::trunc(d / pitch));
    return SnapToCharBoundary(text_, std::clamp(q, 0, Length()));
  }
  const int first = first_visible_char_ - 1;
  float w0 = 0;
  while (w0 < d && q < Length()) {
    const int next = NextCharBoundary(text_, q);
    const float w1 = RangeWidth(first, next);
    // A point past the middle of a character puts the caret after it.
    if (w0 + (w1 - w0) / 2 < d && d < w1) return next;
    if (d < w1) return q;
    q = next;
    w0 = w1;
  }
  return q;
}

// Painting.

void ToxTextBox::ApplyStyle() {
  ToxControl::ApplyStyle();
  // Painting, the selection brush and the text brush all come from named parts of the look; a
  // missing part leaves the earlier value in place.
  content_part_ = dynamic_cast<ToxContent*>(FindResource("content"));
  if (content_part_)
    content_part_->OnPaint = [this](ToxObject*, ToxCanvas* canvas, const ToxRect& rect) {
      // Painting runs with any composition text inserted, so it is drawn as part of the line.
      if (canvas) WithPreeditShown([&] { PaintText(*canvas, rect); });
    };
  if (auto* selection = dynamic_cast<ToxBrushObject*>(FindResource("selection")))
    selection_fill_.Assign(*selection->Brush());
  if (auto* foreground = dynamic_cast<ToxBrushObject*>(FindResource("foreground")))
    font_fill_.Assign(*foreground->Brush());
  // A new look can move the text area, so a shown caret is placed again.
  if (IsFocused() && show_caret_) PlaceCaret();
  Repaint();
}

void ToxTextBox::FreeStyle() {
  // The hook is removed before the pointer is dropped, so the freed part cannot call back into the
  // box.
  if (content_part_) content_part_->OnPaint = nullptr;
  content_part_ = nullptr;
  ToxControl::FreeStyle();
}

// rect is in the content part's own coordinates, while positions are measured in the box's, hence
// area.Left and area.Top are subtracted below.
void ToxTextBox::PaintText(ToxCanvas& canvas, const ToxRect& rect) {
  const float opacity = AbsoluteOpacity();
  canvas.Font().Assign(font_);
  canvas.Fill().Assign(font_fill_);
  const ToxRect area = TextArea();
  const float area_width = area.Right - area.Left;
  if (!password_) {
    ToxRect r = rect;
    if (text_align_ == oxTextAlignNear) r.Right += font_.Size() / 2;
    // Only what fits is drawn; a text wider than the area starts at its left edge, where the
    // caret positions are measured from.
    const int first = first_visible_char_ - 1;
    const int end = VisibleEnd();
    // Alignment applies only when the whole text fits; a wider text is drawn from its first
    // visible character.
    const bool narrow = TextWidthForAlign(area_width) < area_width;
    canvas.FillText(r, r,
                    std::u16string_view(text_).substr(
                        static_cast<size_t>(first), static_cast<size_t>(std::max(end - first, 0))),
                    false, opacity, narrow ? text_align_ : oxTextAlignNear, oxTextAlignCenter);
  } else {
    const float pitch = PasswordPitch();
    // Example: pitch 7 gives 6-unit dots every 7 units; the loop stops past the right edge, or
    // draws nothing when the pitch is 1 or less.
    const float side = pitch - 1;
    ToxRect dot{rect.Left, rect.Top + (rect.Bottom - rect.Top - side) / 2, 0, 0};
    dot.Right = dot.Left + side;
    dot.Bottom = dot.Top + side;
    for (int i = 0; i < Length() && dot.Left <= rect.Right && side > 0; ++i) {
      canvas.FillEllipse(dot, opacity);
      dot.Left += side + 1;
      dot.Right += side + 1;
    }
  }
  if (!preedit_.empty()) {
    // Underlined, just below the line of text.
    const int start = caret_position_ - preedit_cursor_;
    const float baseline = std::round((rect.Top + rect.Bottom + font_.Size()) / 2) + 1;
    const ToxRect line{
        std::max(GetCoordinatePosition(start), area.Left) - area.Left, baseline,
        std::min(GetCoordinatePosition(start + static_cast<int>(preedit_.size())), area.Right) -
            area.Left,
        baseline + 1};
    if (line.Right > line.Left) canvas.FillRect(line, 0, 0, AllCorners, opacity);
  }
  // An input method composing replaces the selection when it commits.
  if (IsFocused() && sel_length_ != 0 && preedit_.empty()) {
    canvas.Fill().Assign(selection_fill_);
    const int start = SelectionStart();
    ToxRect s{GetCoordinatePosition(start), area.Top,
              GetCoordinatePosition(start + std::abs(sel_length_)) + 1, area.Bottom};
    s.Left = std::max(s.Left, area.Left) - area.Left;
    s.Right = std::min(s.Right, area.Right) - area.Left;
    s.Top -= area.Top;
    s.Bottom -= area.Top;
    if (s.Right > s.Left) canvas.FillRect(s, 0, 0, AllCorners, opacity);
  }
}

// Editing.

void ToxTextBox::InsertText(const WideString& text) {
  // Replaces the selection, or inserts at the caret when nothing is selected.
  if (read_only_) return;
  const int start = std::clamp(SelectionStart(), 0, Length());
  const int end = std::clamp(start + std::abs(sel_length_), start, Length());
  WideString result;
  result.reserve(text_.size() - static_cast<size_t>(end - start) + text.size());
  result.append(text_, 0, static_cast<size_t>(start));
  result.append(text);
  result.append(text_, static_cast<size_t>(end));
  SetSelLength(0);
  // A result longer than a positive max_length_ is dropped whole, and the selection stays cleared
  // either way.
  if (max_length_ > 0 && static_cast<int>(result.size()) > max_length_) return;
  // SetText comes first, because SetCaretPosition clamps to the current length and would stop at
  // the old end.
  SetText(result);
  SetCaretPosition(start + static_cast<int>(text.size()));
}

void ToxTextBox::DeleteSelection() {
  if (read_only_) return;
  const int start = std::clamp(SelectionStart(), 0, Length());
  const int end = std::clamp(start + std::abs(sel_length_), start, Length());
  WideString result = text_;
  result.erase(static_cast<size_t>(start), static_cast<size_t>(end - start));
  SetSelLength(0);
  // start is within the old text, so the caret is placed before the shorter text replaces it.
  SetCaretPosition(start);
  SetText(result);
}

void ToxTextBox::CopyToClipboard() {
  const WideString selected = SelText();
  // An empty selection leaves the clipboard untouched.
  if (!selected.empty()) SetClipboardText(selected);
}

void ToxTextBox::CutToClipboard() {
  if (read_only_) return;
  CopyToClipboard();
  DeleteSelection();
}

// One line only: pasted line breaks become spaces, as a line break would otherwise start a
// second line that neither the caret nor the pointer can reach.
void ToxTextBox::PasteFromClipboard() {
  WideString text = ClipboardText();
  size_t kept = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Example: "a\r\nb" becomes "a b"; a CR-LF pair yields one space, not two.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    text[kept++] = text[i] == u'\r' || text[i] == u'\n' ? u' ' : text[i];
  }
  text.resize(kept);
  InsertText(text);
}

// A high surrogate is held until its low half arrives. Example: high, then low inserts the pair;
// high, then "x" drops the high and inserts only "x".
void ToxTextBox::TypeUnit(char16_t unit) {
  if (IsHighSurrogate(unit)) {
    pending_high_surrogate_ = unit;
    return;
  }
  const char16_t high = pending_high_surrogate_;
  pending_high_surrogate_ = 0;
  if (IsLowSurrogate(unit)) {
    // A low half without its high half is no character.
    if (high) InsertText(WideString{high, unit});
    return;
  }
  InsertText(WideString(1, unit));
}

// Keyboard.

void ToxTextBox::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  const ToxWeakRef<ToxTextBox> self(this);
  // The base handlers may destroy the box, so the weak reference is checked after each call that
  // can run user code.
  ToxControl::KeyDown(key, key_char, shift);
  if (!self) return;
  const ToxShiftState modifiers = shift & kModifiers;
  const int old_caret = caret_position_;
  switch (key) {
    case platform::kKeyBack:
    case platform::kKeyDelete:
      if (read_only_) break;
      if (sel_length_ != 0) {
        // Shift with Back or Delete cuts the selection to the clipboard instead of only deleting
        // it.
        if (modifiers == ssShift)
          CutToClipboard();
        else
          DeleteSelection();
      } else if (!text_.empty()) {
        WideString result = text_;
        if (key == platform::kKeyDelete && caret_position_ < Length()) {
          const int end = NextCharBoundary(text_, caret_position_);
          result.erase(static_cast<size_t>(caret_position_),
                       static_cast<size_t>(end - caret_position_));
        } else if (key == platform::kKeyBack && caret_position_ > 0) {
          const int start = PreviousCharBoundary(text_, caret_position_);
          result.erase(static_cast<size_t>(start), static_cast<size_t>(caret_position_ - start));
          SetCaretPosition(start);
        }
        // At the start (Back) or the end (Delete) the text is set unchanged, and SetText then
        // returns early.
        SetText(result);
      }
      // OnTyping fires even when nothing was removed.
      OnTyping(this);
      if (!self) return;
      break;
    case platform::kKeyEnter:
      Change();
      if (!self) return;
      break;
    case platform::kKeyEnd:
      SetCaretPosition(Length());
      break;
    case platform::kKeyHome:
      SetCaretPosition(0);
      break;
    case platform::kKeyLeft:
      SetCaretPosition(modifiers & ssCtrl ? PreviousWordStart(text_, caret_position_)
                                          : PreviousCharBoundary(text_, caret_position_));
      break;
    case platform::kKeyRight:
      SetCaretPosition(modifiers & ssCtrl ? NextWordStart(text_, caret_position_)
                                          : NextCharBoundary(text_, caret_position_));
      break;
    case platform::kKeyInsert:
      if (modifiers == ssCtrl) CopyToClipboard();
      if (modifiers == ssShift && !read_only_) {
        PasteFromClipboard();
        OnTyping(this);
        if (!self) return;
      }
      break;
    default:
      break;
  }
  // Ctrl+A comes as a key alone (no character is typed for it), so no character filter
  // swallows it: number boxes select all too.
  if (key == 'A' && key_char == 0 && modifiers == ssCtrl) SelectAll();
  // First, so in a box with a filter the letter shortcuts below are swallowed.
  if (key_char != 0 && !filter_char_.empty() && filter_char_.find(key_char) == WideString::npos)
    key_char = 0;
  if (modifiers == ssCtrl) {
    switch (key_char) {
      case u'A':
      case u'a':
        SelectAll();
        key_char = 0;
        break;
      case u'C':
      case u'c':
        CopyToClipboard();
        key_char = 0;
        break;
      case u'V':
      case u'v':
        key_char = 0;
        if (read_only_) break;
        PasteFromClipboard();
        OnTyping(this);
        if (!self) return;
        break;
      case u'X':
      case u'x':
        CutToClipboard();
        key_char = 0;
        break;
      case u'Z':
      case u'z':
        key_char = 0;
        break;
      default:
        break;
    }
  }
  if (IsNavigationKey(key)) {
    // Example: caret 3 with no selection, then Shift+Right to 4, gives sel_start_ 4 and
    // sel_length_ −1, which selects 3..4 with the caret at 4.
    if (modifiers & ssShift) {
      sel_start_ = caret_position_;
      sel_length_ -= caret_position_ - old_caret;
    } else {
      sel_length_ = 0;
    }
    Repaint();
  }
  // Whatever else Ctrl types (with Shift too: redo is Ctrl+Shift+Z) is a shortcut, not text;
  // AltGr may come as Ctrl+Alt, and its characters are text.
  const bool shortcut = (modifiers & (ssCtrl | ssAlt)) == ssCtrl;
  // Codes below 32 and DEL (127) are control characters, not text.
  if (key_char >= 32 && key_char != 127 && !read_only_ && !shortcut) {
    TypeUnit(key_char);
    OnTyping(this);
    if (!self) return;
  }
  // Places the caret again and restarts its blink even when nothing moved.
  SetCaretPosition(caret_position_);
}

// Mouse.

void ToxTextBox::MouseDown(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxTextBox> self(this);
  ToxControl::MouseDown(button, shift, x, y);
  if (!self || button != mbLeft) return;
  selecting_ = true;
  // The second press of a double click keeps the caret where the first one put it, and DblClick
  // then selects the word there.
  if (shift & ssDouble) return;
  if (shift & ssShift) {
    // Shift+click moves the caret end of the selection, keeping the other end.
    const int anchor = sel_length_ != 0 ? sel_start_ + sel_length_ : caret_position_;
    SetCaretPosition(GetCharIndexAt(x));
    sel_start_ = caret_position_;
    SetSelLength(anchor - caret_position_);
    return;
  }
  SetCaretPosition(GetCharIndexAt(x));
  SetSelLength(0);
}

void ToxTextBox::MouseMove(ToxShiftState shift, float x, float y, float dx, float dy) {
  const ToxWeakRef<ToxTextBox> self(this);
  ToxControl::MouseMove(shift, x, y, dx, dy);
  if (!self || !selecting_) return;
  int target = GetCharIndexAt(x);
  // Past the right edge the text scrolls on.
  if (x > TextArea().Right) target = NextCharBoundary(text_, target);
  const int old_caret = caret_position_;
  SetCaretPosition(target);
  sel_start_ = caret_position_;
  // Keeps sel_start_ + sel_length_, the anchor, where it was while the caret end follows the
  // pointer.
  SetSelLength(sel_length_ + old_caret - caret_position_);
}

void ToxTextBox::MouseUp(ToxMouseButton button, ToxShiftState shift, float x, float y) {
  const ToxWeakRef<ToxTextBox> self(this);
  ToxControl::MouseUp(button, shift, x, y);
  if (self) selecting_ = false;
}

// A double click selects the word (or the run of spaces) under the pointer, where the first
// click put the caret.
void ToxTextBox::DblClick() {
  const ToxWeakRef<ToxTextBox> self(this);
  ToxControl::DblClick();
  if (self) SelectWordAt(caret_position_);
}

// A published PopupMenu replaces the built-in menu rather than opening before it.
void ToxTextBox::ContextMenu(ToxPoint screen_point) {
  // A published PopupMenu is opened by the base instead; the built-in menu is not offered while
  // designing.
  if (PopupMenu()) return ToxControl::ContextMenu(screen_point);
  if (!Scene() || Scene()->IsDesigning()) return;
  const bool has_selection = !SelText().empty();
  cut_item_->SetEnabled(has_selection && !read_only_);
  delete_item_->SetEnabled(has_selection && !read_only_);
  copy_item_->SetEnabled(has_selection);
  paste_item_->SetEnabled(!read_only_ && !ClipboardText().empty());
  // Select All is disabled when everything is already selected.
  select_all_item_->SetEnabled(SelText() != text_);
  menu_->SetPopupComponent(this);
  menu_->Popup(static_cast<int>(std::lround(screen_point.X)),
               static_cast<int>(std::lround(screen_point.Y)));
}

// Focus.

void ToxTextBox::EnterFocus() {
  ToxControl::EnterFocus();
  // Cleared so Change reports only edits made during this focus; selecting all follows, which is
  // why a click focusing the box selects its text.
  need_change_ = false;
  if (show_caret_) ToxVisualObject::ShowCaret();
  SelectAll();
}

void ToxTextBox::KillFocus() {
  // The half-typed surrogate and the composition are discarded before Change reports the text.
  pending_high_surrogate_ = 0;
  preedit_.clear();
  if (show_caret_) HideCaret();
  ToxControl::KillFocus();
  Change();
}

// Input methods.

void ToxTextBox::SetPreedit(const std::u16string& text, int cursor) {
  // Read-only and password boxes show no composition; the cursor is clamped into what is shown.
  const WideString shown = read_only_ || password_ ? WideString() : text;
  const int shown_cursor = std::clamp(cursor, 0, static_cast<int>(shown.size()));
  if (shown == preedit_ && shown_cursor == preedit_cursor_) return;
  preedit_ = shown;
  preedit_cursor_ = shown_cursor;
  // The scroll and the caret are computed with the composition inserted, so the caret sits inside
  // it at preedit_cursor_.
  WithPreeditShown([this] {
    UpdateFirstVisibleChar();
    if (IsFocused() && show_caret_) {
      PlaceCaret();
      RestartCaretBlink();
    }
  });
  Repaint();
}

void ToxTextBox::WithPreeditShown(const std::function<void()>& body) {
  // With no composition the body runs on the text as it is.
  if (preedit_.empty()) return body();
  // Put back also when the body throws.
  struct Restore {
    ToxTextBox& box;
    int caret;
    size_t count;
    // Removes exactly what was inserted, at the saved caret; the body must leave the text's length
    // and layout around it unchanged.
    ~Restore() {
      box.text_.erase(static_cast<size_t>(caret), count);
      box.caret_position_ = caret;
    }
  } restore{*this, caret_position_, preedit_.size()};
  text_.insert(static_cast<size_t>(caret_position_), preedit_);
  caret_position_ += preedit_cursor_;
  // Example: text "ab", caret 1, composition "xy" with cursor 1 makes the body see "axyb" with
  // caret 2; afterwards the text is "ab" and the caret 1 again.
  body();
}

// Variants.

#define OX_TEXT_BOX_VARIANT(Class)                                         \
  const ToxClassInfo& Class::StaticClass() {                               \
    static const auto info = ToxClassBuilder<Class>().Creatable().Build(); \
    return *info;                                                          \
  }

// Each variant only registers its own creatable class, with nothing published beyond what it
// inherits.
OX_TEXT_BOX_VARIANT(ToxRoundTextBox)
OX_TEXT_BOX_VARIANT(ToxHudTextBox)
OX_TEXT_BOX_VARIANT(ToxHudRoundTextBox)

}  // namespace oxbow
