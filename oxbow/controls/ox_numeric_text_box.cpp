/*
 * Ties a text box to a ToxNumericValue. Data access uses the shortest text form, loading clamps
 * the streamed value, Change reads the typed text back before the base class fires, and Up and
 * Down step by KeyStep.
 */
#include "oxbow/controls/ox_numeric_text_box.h"

#include "oxbow/classes/ox_unicode.h"
#include "platform/scene_surface.h"

namespace oxbow {

ToxNumericTextBox::ToxNumericTextBox(ToxComponent* owner) : ToxTextBox(owner) {
  SetFilterChar(u"0123456789.,-+");
  ShowTextQuietly(u"0");
}

std::string ToxNumericTextBox::GetData() {
  return Utf16ToUtf8(GeneralValueText(Value(), oxValueFloat));
}

void ToxNumericTextBox::SetData(const std::string& value) {
  float number = 0;
  if (ParseValueText(Utf8ToUtf16(value), number)) SetValue(number);
}

void ToxNumericTextBox::Loaded() {
  ToxTextBox::Loaded();
  numeric_.Loaded(*this);
}

void ToxNumericTextBox::Change() {
  numeric_.Commit(*this);
  Repaint();
  ToxTextBox::Change();
}

void ToxNumericTextBox::KeyDown(uint16_t& key, char16_t& key_char, ToxShiftState shift) {
  if (key == platform::kKeyUp || key == platform::kKeyDown) {
    SetValue(Value() + (key == platform::kKeyUp ? KeyStep() : -KeyStep()));
    // Zeroing the key consumes it, so no later handler acts on it.
    key = 0;
    return;
  }
  ToxTextBox::KeyDown(key, key_char, shift);
}

}  // namespace oxbow
