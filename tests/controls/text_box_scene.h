// Text boxes in a scene: typing as the window types (key presses, typed texts), a clipboard
// service the test reads, and the scene x of caret positions.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "control_input_scene.h"
#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_text_box.h"

namespace oxbow::testing {

// Installs itself as the clipboard for its lifetime.
struct FakeClipboard {
  FakeClipboard() {
    SetClipboardService(
        {[this] { return text; }, [this](const WideString& t) { text = t; }, nullptr});
  }
  ~FakeClipboard() { SetClipboardService({}); }
  WideString text;
};

// One step of a user: a key press with modifiers, or a text the window types.
struct KeyPress {
  uint16_t key;
  unsigned flags = 0;
};
using UserStep = std::variant<KeyPress, std::u16string>;

class TextBoxScene : public ControlInputScene {
 protected:
  void Type(const std::u16string& text, unsigned flags = 0) { scene_.SurfaceText(text, flags); }
  void Play(const std::vector<UserStep>& steps) {
    for (const UserStep& step : steps) {
      if (const auto* key = std::get_if<KeyPress>(&step))
        Key(key->key, key->flags);
      else
        Type(std::get<std::u16string>(step));
    }
  }
  // Focuses Box and puts the caret at Caret with nothing selected.
  static void FocusAt(ToxTextBox& box, int caret) {
    box.SetFocus();
    box.SetSelLength(0);
    box.SetCaretPosition(caret);
  }
  // The scene point over caret position Position of Box, DX to the right of it.
  static ToxPoint PointAt(ToxTextBox& box, int position, float dx = 0) {
    return box.LocalToAbsolute({box.GetCoordinatePosition(position) + dx, box.Height() / 2});
  }
};

}  // namespace oxbow::testing
