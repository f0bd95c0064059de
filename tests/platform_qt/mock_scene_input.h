// A scene that records what the window tells it; by default it shows nothing.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/scene_surface.h"

namespace oxbow::platform {

// gMock uses this to print a PointerButton in failure messages; the enum value indexes kNames, so
// only the values 0 to 2 have names.
inline void PrintTo(PointerButton button, std::ostream* out) {
  static constexpr const char* kNames[] = {"Left", "Right", "Middle"};
  *out << kNames[static_cast<int>(button)];
}

// A drop prints only its file count, not the paths.
inline void PrintTo(const DragFiles& drop, std::ostream* out) {
  *out << drop.files.size() << " files";
}

// Each surface callback is mocked with the same signature, so a test can expect calls and, for the
// callbacks that answer, set out-parameters and results.
class MockSceneInput : public ISceneInput {
 public:
  MOCK_METHOD(void, SurfaceMouseDown, (PointerButton, unsigned, float, float), (override));
  MOCK_METHOD(void, SurfaceMouseMove, (unsigned, float, float), (override));
  MOCK_METHOD(void, SurfaceMouseUp, (PointerButton, unsigned, float, float), (override));
  MOCK_METHOD(void, SurfaceMouseWheel, (unsigned, int, float, float), (override));
  MOCK_METHOD(void, SurfaceMouseLeave, (), (override));
  MOCK_METHOD(void, SurfaceKeyDown, (uint16_t, unsigned), (override));
  MOCK_METHOD(void, SurfaceKeyUp, (uint16_t, unsigned), (override));
  MOCK_METHOD(void, SurfaceText, (const std::u16string&, unsigned), (override));
  MOCK_METHOD(void, SurfacePreedit, (const std::u16string&, int), (override));
  // Unless a test sets an action, gMock answers false here, so no caret is reported.
  MOCK_METHOD(bool, SurfaceCaretRect, (SurfaceRect&), (override));
  MOCK_METHOD(void, SurfaceFocusChanged, (bool), (override));
  // Unless a test sets an action, the hint comes back as an empty string.
  MOCK_METHOD(std::u16string, SurfaceHint, (float, float, SurfaceRect&), (override));
  MOCK_METHOD(void, SurfaceDragMove, (const platform::DragFiles&, float, float), (override));
  MOCK_METHOD(void, SurfaceDragLeave, (), (override));
  MOCK_METHOD(void, SurfaceDrop, (const platform::DragFiles&, float, float), (override));
  MOCK_METHOD(void, SurfaceResized, (int, int), (override));
  // Unless a test sets an action, gMock answers a null pixel pointer and leaves the width and
  // height references untouched.
  MOCK_METHOD(const uint32_t*, SurfacePaint, (int&, int&), (override));
};

// The files of a drop, compared with Files.
MATCHER_P(DropsFiles, files, "") {
  // The vectors compare element by element, so both order and count of the paths must match.
  return arg.files == files;
}

}  // namespace oxbow::platform
