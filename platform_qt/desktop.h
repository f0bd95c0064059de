// What the desktop does for a program: tell the user something in a message box, open a web
// address in the user's browser.
#pragma once

#include <string>

namespace oxbow::platform {

// A modal message box with an OK button; Title and Text are UTF-8. Does nothing without a
// widget application or off the application's thread.
void ShowMessageBox(const std::string& title, const std::string& text);

// Opens an http or https address with the desktop's browser; false for other schemes (a link
// must never start a program or open a local file) and when the desktop refused.
bool OpenWebAddress(const std::string& address);

}  // namespace oxbow::platform
