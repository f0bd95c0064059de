// Tglyphsmithform: the main window of Glyphsmith. Its layout is a stored form (the scene tree,
// the style resources, the main menu) read when the form is made; its published handlers are
// the commands of the window, bound by name from that layout. The form holds the working state:
// the picture on show, the zoom of the source view, the icon and its previews.
//
// What needs the desktop (file dialogs, messages, the browser, quitting) goes through
// ToxStudioServices, which the program fills in and tests replace.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/export_naming.h"
#include "app/icon_export.h"
#include "app/icon_render.h"
#include "app/picture_orientation.h"
#include "app/studio/batch_export.h"
#include "app/studio/folder_icon.h"
#include "app/studio/picture_on_show.h"
#include "oxbow/controls/ox_form.h"
#include "oxbow/scene/ox_input_types.h"

namespace oxbow {

class ToxAniIndicator;
class ToxBlurEffect;
class ToxCheckBox;
class ToxCompoundColorButton;
class ToxCompoundTrackBar;
class ToxControl;
class ToxCustomButton;
class ToxExpander;
class ToxHudImageListBox;
class ToxImage;
class ToxListBox;
class ToxListBoxItem;
class ToxMenuItem;
class ToxPopupBox;
class ToxResources;
class ToxScrollBox;
class ToxSelection;
class ToxVisualObject;

struct ToxStudioServices {
  // The chosen files (UTF-8) of a multiple-choice open dialog offering Patterns ("*.png;*.jpg");
  // empty when cancelled.
  std::function<std::vector<std::string>(const std::string& patterns)> open_files;
  // Tells the user something went wrong.
  std::function<void(const std::string& text)> show_message;
  // Opens a web address in the desktop's browser.
  std::function<void(const std::string& address)> open_web_page;
  // The save dialog: Filter "Description|*.ext", the Proposed name; the chosen path (with the
  // filter's extension when none was typed), or empty when cancelled.
  std::function<std::string(const std::string& filter, const std::string& proposed)> save_file;
  // The folder dialog; the chosen folder, or empty.
  std::function<std::string()> choose_folder;
  // Sets a folder's custom icon for the desktop's file managers (see ApplyFolderIcon).
  ToxCustomIconSetter set_custom_icon;
  // Ends the program.
  std::function<void()> quit;
};

// A command of the main menu and the keys its caption shows.
struct ToxMenuShortcut {
  std::string Keys;  // "Ctrl+O"
  ToxMenuItem* Item = nullptr;
};

class Tglyphsmithform : public ToxForm {
  OX_CLASS(Tglyphsmithform, ToxForm)

  // The zoom bounds and steps of the source view.
  static constexpr float kMinScale = 0.05f;
  static constexpr float kMaxScale = 4.0f;
  // What the about box says.
  static constexpr char kVersionText[] = "Version 2.50";
  static constexpr char kWebAddress[] = "https://glyphsmith.example/";
  // Where the effects panel's speech bubble points down, from its left edge.
  static constexpr float kPanelTailX = 38;

  // Reads the stored layout and the window's styles, then runs FormCreate. Raises
  // std::runtime_error when the embedded layout cannot be read (a broken build).
  explicit Tglyphsmithform(ToxComponent* owner, ToxStudioServices services = {});
  ~Tglyphsmithform() override;

  std::any MethodAddress(std::string_view name) override;

  // The desktop as the form reaches it; tests replace parts.
  ToxStudioServices& Services() { return services_; }
  // What reading the layout and the window's looks passed over; empty for a sound build.
  const std::vector<std::string>& LayoutSkips() const { return layout_skips_; }

  // Adds picture files as the open dialog and drops do, and says once which could not be
  // read. For the command line.
  void AddPictureFiles(const std::vector<WideString>& paths);

  // The working state, for the program and for tests.
  float ViewScale() const { return view_scale_; }
  // The picture on show: its size as shown (turned) and the copies decoded for it.
  ToxPoint PictureSize() const { return picture_->Size(); }
  const ToxPictureOnShow& PictureOnShow() const { return *picture_; }
  // A copy of the picture on show is still being decoded.
  bool PictureLoading() const { return picture_->Loading(); }
  // The previews wait for the next frame to follow the crop frame.
  bool PreviewsPending() const { return preview_timer_ != 0; }
  // The crop in picture pixels (as shown), as the previews were last rendered from it.
  ToxRect CropRect() const { return crop_; }
  ToxIconSettings IconSettings() const;
  const ToxIconImages& Icons() const { return icons_; }
  ToxHudImageListBox& ImageList() const { return *image_list_; }

  // Handlers: the commands of the window, published under these names.
  void FormCreate();
  void btnLoadClick(ToxObject* sender);
  void layoutControlsDragOver(ToxObject* sender, const ToxDragObject& data, ToxPoint point,
                              bool& accept);
  void layoutControlsDragDrop(ToxObject* sender, const ToxDragObject& data, ToxPoint point);
  void ImageListChange(ToxObject* sender);
  void btnRemoveClick(ToxObject* sender);
  void dragLayoutMouseUp(ToxObject* sender, ToxMouseButton button, ToxShiftState shift, float x,
                         float y);
  void selectionSourceChange(ToxObject* sender);
  void selectionSourceTrack(ToxObject* sender);
  void btnFitClick(ToxObject* sender);
  void btnOriginalClick(ToxObject* sender);
  void btnZoomInClick(ToxObject* sender);
  void btnZoomOutClick(ToxObject* sender);
  void labelScaleChange(ToxObject* sender);
  void btnRotateLeftClick(ToxObject* sender);
  void btnRotateRightClick(ToxObject* sender);
  void btnFlipHorzClick(ToxObject* sender);
  void btnFlipVertClick(ToxObject* sender);
  void checkSizeChange(ToxObject* sender);
  void effectChange(ToxObject* sender);
  void btnEffectsClick(ToxObject* sender);
  void HudCloseButton1Click(ToxObject* sender);
  void HudButton1Click(ToxObject* sender);
  void Button1Click(ToxObject* sender);
  void Text9MouseUp(ToxObject* sender, ToxMouseButton button, ToxShiftState shift, float x,
                    float y);
  void titleAreaMouseDown(ToxObject* sender, ToxMouseButton button, ToxShiftState shift, float x,
                          float y);
  void ExitClick(ToxObject* sender);
  void btnExportClick(ToxObject* sender);
  void btnBatchClick(ToxObject* sender);
  void btnCancelClick(ToxObject* sender);
  void btnSelectDestClick(ToxObject* sender);
  void btnStartClick(ToxObject* sender);
  void rect256DragOver(ToxObject* sender, const ToxDragObject& data, ToxPoint point, bool& accept);
  void rect256DragDrop(ToxObject* sender, const ToxDragObject& data, ToxPoint point);

  // Operations of the window.
  void ResetSourceView();
  void ApplyZoom();
  void RefreshPreviews();
  void OpenWebPage(const std::string& address);
  // Makes the current icon the custom icon of a folder; a failure is told to the user.
  void SetFolderIcon(const std::string& folder);
  // The main menu's commands that show keys; the window makes them its shortcuts.
  std::vector<ToxMenuShortcut> MenuShortcuts() const;
  // The sizes whose switches are on.
  ToxSizeSelection SelectedSizes() const;
  // A batch export is being written.
  bool BatchRunning() const;

 private:
  template <class T>
  T& Find(std::string_view name) const;
  void FindComponents();
  void LoadWindowStyles();
  void ShowLogo();
  void UpdateExportButtons();
  void SetScaleText(const std::string& text);
  // The open dialog's and the drops' file type list.
  static std::string PictureTypes();
  void ReportUnreadable(const std::vector<std::string>& names);
  // Shows a message to the user.
  void Tell(const std::string& text);
  void SetStatus(const std::string& text);
  ToxBatchNaming BatchNaming() const;
  void BatchFinished(bool cancelled);
  // The crop the frame shows, in picture pixels.
  ToxRect FrameCrop() const;
  // Puts the frame over the crop at the current zoom.
  void PlaceFrame();
  // Keeps Crop as the picture's crop (in its list item too) and renders the previews from it.
  void StoreCrop(const ToxRect& crop);
  // The view copy of the picture on show arrived.
  void PictureViewChanged();
  void PictureFailed(const std::string& reason);
  void ShowLoading();
  // Turns or mirrors the picture on show, and remembers it with its list item.
  void Orient(ToxPictureOrientation orientation);
  // RefreshPreviews now, or at the next frame when the last was less than a frame ago.
  void RefreshPreviewsSoon();

  ToxStudioServices services_;
  std::vector<std::string> layout_skips_;
  float view_scale_ = 0;
  ToxRect crop_;  // picture pixels as shown
  ToxIconImages icons_;
  std::unique_ptr<ToxPictureOnShow> picture_;
  // How each listed picture is turned, kept while it is listed.
  std::map<const ToxListBoxItem*, ToxPictureOrientation> orientations_;
  int preview_timer_ = 0;  // a pending RefreshPreviewsSoon
  std::chrono::steady_clock::time_point last_refresh_;

  // Components of the layout, found by name once it is read; owned by the form.
  ToxResources* custom_res_ = nullptr;
  ToxResources* editor_style_ = nullptr;  // the picture editor's looks
  ToxVisualObject* rect_main_ = nullptr;
  ToxVisualObject* layout_controls_ = nullptr;
  ToxHudImageListBox* image_list_ = nullptr;
  ToxScrollBox* scroll_source_ = nullptr;
  ToxImage* image_source_ = nullptr;
  ToxSelection* selection_source_ = nullptr;
  ToxVisualObject* drag_layout_ = nullptr;
  ToxVisualObject* drag_label_ = nullptr;
  ToxAniIndicator* loading_indicator_ = nullptr;
  ToxPopupBox* label_scale_ = nullptr;
  ToxControl* btn_export_ = nullptr;
  ToxControl* btn_batch_ = nullptr;
  ToxPopupBox* popup_format_ = nullptr;
  std::array<ToxImage*, kIconSizes.size()> previews_{};
  std::array<ToxCheckBox*, kIconSizes.size()> size_checks_{};
  std::array<ToxVisualObject*, kIconSizes.size()> size_off_{};
  ToxVisualObject* panel_fx_ = nullptr;
  ToxCustomButton* btn_effects_ = nullptr;
  ToxExpander* shadow_check_ = nullptr;
  ToxCompoundTrackBar* shadow_softness_ = nullptr;
  ToxCompoundTrackBar* shadow_opacity_ = nullptr;
  ToxCompoundTrackBar* shadow_distance_ = nullptr;
  ToxCompoundColorButton* shadow_color_ = nullptr;
  ToxExpander* stroke_check_ = nullptr;
  ToxCompoundTrackBar* stroke_width_ = nullptr;
  ToxCompoundColorButton* stroke_color_ = nullptr;
  ToxCompoundTrackBar* corner_size_ = nullptr;
  ToxListBox* stroke_corner_type_ = nullptr;
  ToxVisualObject* rect_about_ = nullptr;
  ToxVisualObject* rect_batch_ = nullptr;
  ToxBlurEffect* about_blur_ = nullptr;
  ToxVisualObject* label_version_ = nullptr;

  // The batch being written (its callbacks point into the form, so it goes first), the
  // outputs and inputs it was given and how far it came.
  std::unique_ptr<ToxBatchRun> batch_;
  std::vector<std::filesystem::path> batch_outputs_;
  std::vector<std::string> batch_inputs_;
  size_t batch_done_ = 0;
  std::vector<std::string> batch_failures_;
};

template <class T>
inline T& Tglyphsmithform::Find(std::string_view name) const {
  auto* found = dynamic_cast<T*>(FindComponent(name));
  if (!found)
    throw std::runtime_error(
        "the main window's layout has no " + std::string(name) + " of the expected kind" +
        (layout_skips_.empty() ? "" : "; it skipped " + layout_skips_.front()));
  return *found;
}

}  // namespace oxbow
