// oxrender: renders a scene kept as a component stream (text or binary form) into a PNG file.
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "scene_render.h"
#include "scene_stream.h"

namespace {

constexpr char kUsage[] =
    "usage: oxrender SCENE OUTPUT.png [--size WIDTHxHEIGHT] [--picture LIST FILE]...\n"
    "Renders the scene in SCENE (a component stream in text or binary form whose root is a\n"
    "visual object) into a PNG picture. With --size the root is laid out at that size, as in\n"
    "a window of that size; without it the picture has the root's own size. Each --picture\n"
    "adds the picture FILE to the image list box named LIST, shown with its thumbnail.\n"
    "Skipped properties and classes are listed on standard error.\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "oxrender: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  // 0 x 0 stands for no --size: the picture takes the root's own size.
  int width = 0;
  int height = 0;
  std::vector<oxbow::ToxScenePicture> pictures;
  if (argc < 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Options follow SCENE and OUTPUT; an option lacking its values, or any other word, prints the
  // usage and exits with 2.
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      // ++i consumes the size argument so the loop resumes after it.
      if (!oxbow::ParseSceneSize(argv[++i], width, height)) {
        std::fprintf(stderr, "oxrender: --size wants WIDTHxHEIGHT, for example 400x300\n");
        return 2;
      }
    } else if (std::strcmp(argv[i], "--picture") == 0 && i + 2 < argc) {
      // LIST is kept as given; FILE is converted from the local 8-bit encoding to UTF-16, and i
      // skips both values.
      pictures.push_back({argv[i + 1], QString::fromLocal8Bit(argv[i + 2]).toStdU16String()});
      i += 2;
    } else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  // Text needs a GUI application; no display is needed to render.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int qt_argc = 1;
  // Qt is shown only the program name, so the scene and output paths are never read as Qt options.
  QGuiApplication application(qt_argc, argv);

  std::vector<uint8_t> bytes;
  std::string error;
  if (!oxbow::ReadSceneFile(argv[1], bytes, error)) return Fail(error);
  const oxbow::ToxSceneRenderResult result =
      oxbow::RenderSceneStream(bytes, width, height, pictures);
  // Skipped entries are reported even when the render then fails.
  for (const std::string& skip : result.skipped)
    std::fprintf(stderr, "oxrender: %s: skipped %s\n", argv[1], skip.c_str());
  if (!result.bitmap) return Fail(std::string(argv[1]) + ": " + result.error);
  // The picture is written only after a successful render, so a failed render never touches
  // OUTPUT.
  if (!result.bitmap->SaveToFile(argv[2])) return Fail(std::string(argv[2]) + ": cannot write it");
  return 0;
}
