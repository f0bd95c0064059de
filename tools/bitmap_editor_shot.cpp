// Draws the bitmap editor dialog with a picture loaded and the crop frame on, as a PNG: the
// picture of the dialog in the documentation. Offscreen; no display needed.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_bitmap_editor.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace {

constexpr char kUsage[] =
    "usage: bitmap_editor_shot PICTURE OUT.png\n"
    "Draws the bitmap editor dialog with PICTURE loaded and cropping on into OUT.png.\n";

int Fail(const char* what, const char* file) {
  std::fprintf(stderr, "bitmap_editor_shot: %s %s\n", what, file);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    const bool help = argc == 2 && std::strcmp(argv[1], "--help") == 0;
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  oxbow::InstallBackend();
  try {
    oxbow::ToxBitmapEditor editor(nullptr);
    oxbow::ToxBitmap picture;
    if (!picture.LoadFromFile(argv[1])) return Fail("cannot read", argv[1]);
    editor.AssignFromBitmap(&picture);
    editor.cropButtonClick(nullptr);
    oxbow::ToxCustomScene& scene = *editor.Scene();
    // The first frames apply the looks and settle the layout.
    for (int i = 0; i < 10 && scene.Draw() > 0; ++i) {
    }
    if (!scene.Bitmap().SaveToFile(argv[2])) return Fail("cannot write", argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bitmap_editor_shot: %s\n", e.what());
    return 1;
  }
  return 0;
}
