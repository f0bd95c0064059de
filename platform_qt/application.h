// The program's widget application: made first in main, it connects to the window system and
// lives until the program ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace oxbow::platform {

class Application {
 public:
  // Takes the window system's own options out of the arguments (Qt's "-platform" and the
  // like); Title names the program in task bars and dialogs.
  Application(int& argc, char** argv, const std::string& title);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The arguments left for the program, after its name, as the bytes they came as: file names
  // need not be UTF-8, and Qt's decoded copies would have changed them.
  std::vector<std::string> Arguments() const;
  // False when the program runs without a screen (the offscreen platform, as in tests and CI).
  bool HasScreen() const;

  // Ends the event loop with the code.
  static void Quit(int code = 0);

 private:
  std::unique_ptr<QApplication> application_;
  // Qt keeps these and removes its own options from them in place.
  int& argc_;
  char** argv_;
};

}  // namespace oxbow::platform
