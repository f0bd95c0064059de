/*
 * Binds the scene library's global services and the form's service table to the Qt-backed platform
 * layer. InstallDesktopServices registers factories and callbacks for popups, form windows, menus,
 * file and colour dialogs, the clipboard and style diagnostics. RemoveDesktopServices sets each of
 * those same services back to empty. DesktopStudioServices fills a separate value that the form
 * keeps, with quit supplied by the caller.
 */
#include "app/studio/studio_services.h"

#include <cstdio>
#include <memory>

#include "oxbow/controls/ox_clipboard.h"
#include "oxbow/controls/ox_color_dialog.h"
#include "oxbow/controls/ox_form_window_service.h"
#include "oxbow/controls/ox_open_dialog.h"
#include "oxbow/controls/ox_popup.h"
#include "oxbow/controls/ox_save_dialog.h"
#include "oxbow/scene/ox_popup_menu.h"
#include "oxbow/scene/ox_resources.h"
#include "platform_qt/clipboard.h"
#include "platform_qt/color_dialog.h"
#include "platform_qt/custom_icon.h"
#include "platform_qt/desktop.h"
#include "platform_qt/file_dialog.h"
#include "platform_qt/form_window.h"
#include "platform_qt/popup_menu.h"
#include "platform_qt/popup_window.h"

namespace oxbow {

void InstallDesktopServices() {
  // Each popup request builds a new platform window, which the caller owns through the returned
  // pointer.
  SetPopupWindowService([](platform::ISceneInput* input, int width, int height, bool stays_open) {
    return std::unique_ptr<platform::IPopupWindow>(
        std::make_unique<platform::PopupWindow>(input, width, height, stays_open));
  });
  SetFormWindowService(
      [](platform::ISceneInput* input, int width, int height, const std::string& title) {
        platform::FormWindowOptions window;
        window.width = width;
        window.height = height;
        window.title = title;
        return std::unique_ptr<platform::IFormWindow>(
            std::make_unique<platform::FormWindow>(input, window));
      });
  SetMenuService(platform::ExecPopupMenu);
  SetOpenFileDialogService(platform::OpenFileDialog);
  SetSaveFileDialogService(platform::SaveFileDialog);
  SetColorDialogService([](ToxColor& color) { return platform::ExecColorDialog(color); });
  // Text read, text write and image read, in that order; RemoveDesktopServices installs an empty
  // set.
  SetClipboardService(
      {platform::ClipboardText, platform::SetClipboardText, platform::ClipboardImage});
  // A look that does not read is a fault of the build; say so where a developer sees it.
  SetStyleDiagnostics([](const std::string& message) {
    std::fprintf(stderr, "glyphsmith: %s\n", message.c_str());
  });
}

void RemoveDesktopServices() {
  SetPopupWindowService(nullptr);
  SetFormWindowService(nullptr);
  SetMenuService(nullptr);
  SetOpenFileDialogService(nullptr);
  SetSaveFileDialogService(nullptr);
  SetColorDialogService(nullptr);
  SetClipboardService({});
  SetStyleDiagnostics(nullptr);
}

ToxStudioServices DesktopStudioServices(std::function<void()> quit) {
  ToxStudioServices services;
  services.open_files = platform::OpenFilesDialog;
  services.show_message = [](const std::string& text) {
    platform::ShowMessageBox("Glyphsmith", text);
  };
  services.open_web_page = [](const std::string& address) { platform::OpenWebAddress(address); };
  // A cancelled save dialog gives an empty name rather than no value.
  services.save_file = [](const std::string& filter, const std::string& proposed) {
    return platform::SaveFileDialog(filter, proposed).value_or(std::string());
  };
  services.choose_folder = platform::FolderDialog;
  services.set_custom_icon = [](const std::filesystem::path& target,
                                const std::filesystem::path& icon, std::string& problem) {
    // The platform call takes narrow path strings; problem is passed through for it to fill.
    return platform::SetCustomIcon(target.string(), icon.string(), problem);
  };
  services.quit = std::move(quit);
  return services;
}

}  // namespace oxbow
