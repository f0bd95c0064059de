// Shows the bitmap editor dialog modally in a window, as a program does, with the window
// system's dialogs and clipboard, and prints how it ended: "ok WIDTHxHEIGHT" with the size of
// the picture the dialog hands out, or "cancel".
#include <QApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_bitmap_editor.h"
#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_form_window_service.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/controls/ox_save_dialog.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "platform_qt/clipboard.h"
#include "platform_qt/file_dialog.h"
#include "platform_qt/form_window.h"

namespace {

constexpr char kUsage[] =
    "usage: bitmap_editor_show [PICTURE]\n"
    "Shows the bitmap editor dialog (with PICTURE handed in) and prints \"ok WxH\" or "
    "\"cancel\".\n";

// Any modal result other than OK prints cancel with status 0; a picture that cannot be read ends
// with status 1 before the dialog is shown.
int ShowEditor(const char* picture_file) {
  oxbow::ToxBitmapEditor editor(nullptr);
  if (picture_file) {
    oxbow::ToxBitmap picture;
    if (!picture.LoadFromFile(picture_file)) {
      std::fprintf(stderr, "bitmap_editor_show: cannot read %s\n", picture_file);
      return 1;
    }
    editor.AssignFromBitmap(&picture);
  }
  if (editor.ShowModal() != oxbow::ToxForm::kModalResultOk) {
    std::puts("cancel");
    return 0;
  }
  oxbow::ToxBitmap result;
  // AssignToBitmap fills result, so the size printed is that of the bitmap the dialog hands out,
  // not that of the picture handed in.
  editor.AssignToBitmap(result);
  std::printf("ok %dx%d\n", result.Width(), result.Height());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Accepts no argument or one picture path; more arguments print the usage on standard error with
  // status 2, while --help prints it on standard output with 0.
  if (argc > 2 || (argc == 2 && std::strcmp(argv[1], "--help") == 0)) {
    const bool help = argc == 2;
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : 2;
  }
  // Qt is shown only the program name, so a picture path is never read as a Qt option.
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  oxbow::InstallBackend();
  // Modal forms open in Qt windows of their own, sized and titled as the form asks.
  oxbow::SetFormWindowService(
      [](oxbow::platform::ISceneInput* input, int width, int height, const std::string& title) {
        oxbow::platform::FormWindowOptions options;
        options.width = width;
        options.height = height;
        options.title = title;
        return std::unique_ptr<oxbow::platform::IFormWindow>(
            std::make_unique<oxbow::platform::FormWindow>(input, options));
      });
  // File dialogs and the clipboard go to the window system through the Qt platform functions.
  oxbow::SetOpenFileDialogService(oxbow::platform::OpenFileDialog);
  oxbow::SetSaveFileDialogService(oxbow::platform::SaveFileDialog);
  oxbow::SetClipboardService({oxbow::platform::ClipboardText, oxbow::platform::SetClipboardText,
                              oxbow::platform::ClipboardImage});
  int status = 0;
  try {
    status = ShowEditor(argc == 2 ? argv[1] : nullptr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bitmap_editor_show: %s\n", e.what());
    status = 1;
  }
  // The result line is flushed before the services are reset and the application is taken down.
  std::fflush(stdout);
  // Every service set above is cleared before QApplication goes out of scope, so no installed
  // callback is left behind it.
  oxbow::SetFormWindowService(nullptr);
  oxbow::SetOpenFileDialogService(nullptr);
  oxbow::SetSaveFileDialogService(nullptr);
  oxbow::SetClipboardService({});
  return status;
}
