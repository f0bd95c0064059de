// IoxPreeditTarget: a visual object that shows an input method's text while it is being
// composed (the pre-edit), before the input method commits it as typed text. The scene host
// hands the pre-edit to the focused object when it is one.
#pragma once

#include <string>

namespace oxbow {

class IoxPreeditTarget {
 public:
  // Text replaces the earlier pre-edit; an empty one ends it. Cursor counts UTF-16 units into
  // Text.
  virtual void SetPreedit(const std::u16string& text, int cursor) = 0;

 protected:
  ~IoxPreeditTarget() = default;
};

}  // namespace oxbow
