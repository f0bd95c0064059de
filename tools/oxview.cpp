// oxview: shows a scene kept as a component stream (text or binary form) in a window, with live
// input, so that its hover, press, focus and drop effects can be tried. With --trace it prints
// what every named object receives.
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_color_dialog.h"
#include "oxbow/controls/ox_form_window_service.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/controls/ox_popup.h"
#include "oxbow/controls/ox_save_dialog.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_resources.h"
#include "platform_qt/clipboard.h"
#include "platform_qt/color_dialog.h"
#include "platform_qt/file_dialog.h"
#include "platform_qt/form_window.h"
#include "platform_qt/popup_window.h"
#include "platform_qt/scene_widget.h"
#include "scene_events.h"
#include "scene_stream.h"

namespace {

constexpr char kUsage[] =
    "usage: oxview SCENE [--size WIDTHxHEIGHT] [--trace]\n"
    "Shows the scene in SCENE (a component stream in text or binary form whose root is a\n"
    "visual object) in a window of the root's size, or of --size. Named objects accept dropped\n"
    "files. With --trace every mouse, click, key and drop event a named object receives is\n"
    "printed on standard output, one line each (\"enter Button1\", \"click Button1\").\n";

struct Options {
  const char* scene = nullptr;
  int width = 0;
  int height = 0;
  bool trace = false;
};

// False when the arguments are not understood; the message is printed already.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0) {
      options.trace = true;
    } else if (std::strcmp(argv[i], "--size") == 0) {
      if (i + 1 == argc || !oxbow::ParseSceneSize(argv[++i], options.width, options.height)) {
        std::fprintf(stderr, "oxview: --size wants WIDTHxHEIGHT, for example 400x300\n");
        return false;
      }
    } else if (argv[i][0] != '-' && !options.scene) {
      options.scene = argv[i];
    } else {
      std::fputs(kUsage, stderr);
      return false;
    }
  }
  if (!options.scene) std::fputs(kUsage, stderr);
  return options.scene != nullptr;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "oxview: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  // Popups of the scene and forms shown modally open in windows of their own, picture fields,
  // colour buttons and save buttons open the window system's dialogs, text fields and pasting
  // share its clipboard; styles say what they could not read.
  oxbow::SetPopupWindowService(
      [](oxbow::platform::ISceneInput* input, int width, int height, bool stays_open) {
        return std::unique_ptr<oxbow::platform::IPopupWindow>(
            std::make_unique<oxbow::platform::PopupWindow>(input, width, height, stays_open));
      });
  oxbow::SetFormWindowService(
      [](oxbow::platform::ISceneInput* input, int width, int height, const std::string& title) {
        oxbow::platform::FormWindowOptions window;
        window.width = width;
        window.height = height;
        window.title = title;
        return std::unique_ptr<oxbow::platform::IFormWindow>(
            std::make_unique<oxbow::platform::FormWindow>(input, window));
      });
  oxbow::SetOpenFileDialogService(oxbow::platform::OpenFileDialog);
  oxbow::SetSaveFileDialogService(oxbow::platform::SaveFileDialog);
  oxbow::SetColorDialogService(
      [](oxbow::ToxColor& color) { return oxbow::platform::ExecColorDialog(color); });
  oxbow::SetClipboardService({oxbow::platform::ClipboardText, oxbow::platform::SetClipboardText,
                              oxbow::platform::ClipboardImage});
  oxbow::SetStyleDiagnostics(
      [](const std::string& message) { std::fprintf(stderr, "oxview: %s\n", message.c_str()); });

  std::vector<uint8_t> bytes;
  std::string error;
  if (!oxbow::ReadSceneFile(options.scene, bytes, error)) return Fail(error);
  oxbow::ToxSceneStream read = oxbow::ReadSceneStream(bytes);
  for (const std::string& skip : read.skipped)
    std::fprintf(stderr, "oxview: %s: skipped %s\n", options.scene, skip.c_str());
  if (!read.root) return Fail(std::string(options.scene) + ": " + read.error);
  if (!oxbow::SceneSize(*read.root, options.width, options.height, error))
    return Fail(std::string(options.scene) + ": " + error);

  oxbow::AcceptDropsOnNamedObjects(*read.root);
  if (options.trace) oxbow::TraceNamedObjects(*read.root, stdout);
  oxbow::ToxCustomScene scene(nullptr);
  scene.AddRootObject(read.root.release());  // the scene owns it now

  oxbow::platform::SceneWidget widget;
  widget.setWindowTitle(
      QString::fromStdString(std::filesystem::path(options.scene).filename().string()));
  widget.resize(options.width, options.height);
  widget.SetInput(&scene);
  scene.SetSurface(&widget);
  widget.show();
  const int result = application.exec();
  oxbow::SetPopupWindowService(nullptr);
  oxbow::SetFormWindowService(nullptr);
  oxbow::SetOpenFileDialogService(nullptr);
  oxbow::SetSaveFileDialogService(nullptr);
  oxbow::SetColorDialogService(nullptr);
  oxbow::SetClipboardService({});
  // Neither may reach the other while they are taken down.
  scene.SetSurface(nullptr);
  widget.SetInput(nullptr);
  return result;
}
