// glyphsmith: the icon studio's window. Pictures named on the command line open loaded, as
// desktop launchers and file managers pass them.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/studio/glyphsmith_form.h"
#include "app/studio/studio_services.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "platform/timers.h"
#include "platform_qt/application.h"
#include "platform_qt/event_loop.h"
#include "platform_qt/form_window.h"

namespace {

constexpr char kUsage[] =
    "usage: glyphsmith [--screenshot FILE.png] [PICTURE...]\n"
    "Opens the Glyphsmith icon studio with the pictures loaded. With --screenshot it draws the\n"
    "window once the pictures are loaded, writes it to FILE.png and ends, without showing a\n"
    "window. The command-line tool glyphsmith-cli makes icons without a window.\n";

// Draws the form's scene as a window would show it, once the thumbnails have come in.
bool WriteScreenshot(oxbow::ToxCustomScene& scene, const std::string& file) {
  // The first frame asks for the thumbnails in sight; the second shows them.
  for (int frame = 0; frame < 2; ++frame) {
    for (int i = 0; i < 8 && scene.Draw() > 0; ++i) {
    }
    oxbow::platform::RunModalLoop([] { return oxbow::ToxImageThread::Pending() == 0; });
  }
  return scene.Bitmap().SaveToFile(file);
}

// Draws the window without showing it, once the pictures are loaded, into a PNG file.
int Screenshot(oxbow::Tglyphsmithform& form, const std::vector<oxbow::WideString>& pictures,
               const std::string& file) {
  oxbow::ToxCustomScene& scene = *form.Scene();
  scene.SurfaceResized(form.ClientWidth(), form.ClientHeight());
  form.AddPictureFiles(pictures);
  // The picture on show decodes in the background: the shot shows it, not its stand-in.
  oxbow::platform::RunModalLoop([&form] { return !form.PictureLoading(); });
  if (WriteScreenshot(scene, file)) return 0;
  std::fprintf(stderr, "glyphsmith: cannot write %s\n", file.c_str());
  return 1;
}

int ShowWindow(oxbow::Tglyphsmithform& form, const std::vector<oxbow::WideString>& pictures) {
  using namespace oxbow;
  ToxCustomScene& scene = *form.Scene();
  platform::FormWindowOptions options;
  options.width = form.ClientWidth();
  options.height = form.ClientHeight();
  options.title = Utf16ToUtf8(form.Caption());
  // The window draws its own frame and title and is see-through around its rounded corners.
  options.frameless = true;
  options.see_through = true;
  platform::FormWindow window(&scene, options);
  scene.SetSurface(&window.Surface());
  scene.OnCloseForm = [&window] { window.Close(); };
  window.OnClosed = [] { platform::Application::Quit(0); };
  // A borderless window has no menu bar: the title strip's context menu lists the commands,
  // and the keys each shows are the window's shortcuts.
  for (const ToxMenuShortcut& shortcut : form.MenuShortcuts())
    window.AddShortcut(shortcut.Keys, [item = shortcut.Item] { item->Click(); });
  window.Show();
  form.AddPictureFiles(pictures);
  const int result = platform::RunEventLoop();
  scene.SetSurface(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace oxbow;
  platform::Application application(argc, argv, "Glyphsmith");
  std::vector<WideString> pictures;
  std::string screenshot;
  const std::vector<std::string> arguments = application.Arguments();
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--screenshot" && i + 1 < arguments.size()) {
      screenshot = arguments[++i];
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (argument == "--version") {
      std::printf("glyphsmith %s\n", Tglyphsmithform::kVersionText + std::strlen("Version "));
      return 0;
    }
    pictures.push_back(FileNameToUtf16(argument));
  }

  InstallBackend();
  InitializeControls();
  InstallDesktopServices();
  int result = 1;
  try {
    ToxStudioServices services = DesktopStudioServices([] { platform::Application::Quit(0); });
    // Nobody would see a message box of a window that is never shown, and its wait would
    // never end.
    if (!screenshot.empty())
      services.show_message = [](const std::string& text) {
        std::fprintf(stderr, "glyphsmith: %s\n", text.c_str());
      };
    Tglyphsmithform form(nullptr, std::move(services));
    for (const std::string& skipped : form.LayoutSkips())
      std::fprintf(stderr, "glyphsmith: the layout skipped %s\n", skipped.c_str());
    result =
        screenshot.empty() ? ShowWindow(form, pictures) : Screenshot(form, pictures, screenshot);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "glyphsmith: %s\n", e.what());
  }
  RemoveDesktopServices();
  return result;
}
