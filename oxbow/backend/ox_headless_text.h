// Text layout for programs without a window: SVG pictures with text need Qt's font database,
// which only exists beside a GUI application object.
#pragma once

#include <memory>

namespace oxbow {

// Starts Qt's GUI on its offscreen platform for as long as it lives, unless an application object
// exists already. Make it on the main thread before any picture is read.
class ToxHeadlessText {
 public:
  ToxHeadlessText();
  ~ToxHeadlessText();
  ToxHeadlessText(const ToxHeadlessText&) = delete;
  ToxHeadlessText& operator=(const ToxHeadlessText&) = delete;

 private:
  struct Application;
  std::unique_ptr<Application> application_;
};

}  // namespace oxbow
