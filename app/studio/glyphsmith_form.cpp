/*
 * Builds the main window and connects it to its stored layout. The constructor hooks the
 * picture-on-show callbacks, reads the embedded layout, resolves every named component into a
 * typed member pointer, loads the window's style text and then runs FormCreate. MethodAddress maps
 * the handler names the layout refers to onto member functions, so several layout names can share
 * one handler. The destructor takes things down in a fixed order: the batch, the preview timer,
 * the picture, then the components. A missing or wrongly typed component makes Find throw, so a
 * broken layout stops construction instead of leaving a null pointer behind.
 */
#include "app/studio/glyphsmith_form.h"

#include <stdexcept>

#include "app/studio/glyphsmith_form_data.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/controls/ox_ani_indicator.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"
#include "oxbow/controls/ox_custom_button.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/drawing/ox_filter.h"
#include "oxbow/objects/ox_blur_effect.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_selection.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_resources.h"
#include "platform/timers.h"

namespace oxbow {

// The class info is built on the first call only, as a function-local static, and that same object
// is returned on every later call.
const ToxClassInfo& Tglyphsmithform::StaticClass() {
  static const auto info = ToxClassBuilder<Tglyphsmithform>().Build();
  return *info;
}

// Names are the event names stored in the layout. Several of them resolve to one member: the four
// DragOver names all reach layoutControlsDragOver, the six checkNChange names reach
// checkSizeChange, and every effect control reaches effectChange.
std::any Tglyphsmithform::MethodAddress(std::string_view name) {
  using F = Tglyphsmithform;
  // The table is a function-local static, so it is built once and shared by every form; lookup is
  // against the given instance.
  static const auto methods = ToxMethodTable<F>()
                                  .Add("FormCreate", &F::FormCreate)
                                  .Add("btnLoadClick", &F::btnLoadClick)
                                  // The four drop areas take the same files.
                                  .Add("layoutControlsDragOver", &F::layoutControlsDragOver)
                                  .Add("dragLayoutDragOver", &F::layoutControlsDragOver)
                                  .Add("image256DragOver", &F::layoutControlsDragOver)
                                  .Add("ImageListDragOver", &F::layoutControlsDragOver)
                                  .Add("layoutControlsDragDrop", &F::layoutControlsDragDrop)
                                  .Add("dragLayoutDragDrop", &F::layoutControlsDragDrop)
                                  .Add("image256DragDrop", &F::layoutControlsDragDrop)
                                  .Add("ImageListDragDrop", &F::layoutControlsDragDrop)
                                  .Add("ImageListChange", &F::ImageListChange)
                                  .Add("btnRemoveClick", &F::btnRemoveClick)
                                  .Add("dragLayoutMouseUp", &F::dragLayoutMouseUp)
                                  .Add("selectionSourceChange", &F::selectionSourceChange)
                                  .Add("selectionSourceTrack", &F::selectionSourceTrack)
                                  .Add("btnFitClick", &F::btnFitClick)
                                  .Add("btnOriginalClick", &F::btnOriginalClick)
                                  .Add("btnZoomInClick", &F::btnZoomInClick)
                                  .Add("btnZoomOutClick", &F::btnZoomOutClick)
                                  .Add("labelScaleChange", &F::labelScaleChange)
                                  .Add("btnRotateLeftClick", &F::btnRotateLeftClick)
                                  .Add("btnRotateRightClick", &F::btnRotateRightClick)
                                  .Add("btnFlipHorzClick", &F::btnFlipHorzClick)
                                  .Add("btnFlipVertClick", &F::btnFlipVertClick)
                                  // Each size switch shows or hides its own preview.
                                  .Add("check256Change", &F::checkSizeChange)
                                  .Add("check128Change", &F::checkSizeChange)
                                  .Add("check64Change", &F::checkSizeChange)
                                  .Add("check48Change", &F::checkSizeChange)
                                  .Add("check32Change", &F::checkSizeChange)
                                  .Add("check16Change", &F::checkSizeChange)
                                  // Every effect setting renders the icon again.
                                  .Add("shadowCheckCheckChange", &F::effectChange)
                                  .Add("shadowSoftnessChange", &F::effectChange)
                                  .Add("shadowOpacityChange", &F::effectChange)
                                  .Add("shadowDistanceChange", &F::effectChange)
                                  .Add("shadowColorChange", &F::effectChange)
                                  .Add("strokeCheckCheckChange", &F::effectChange)
                                  .Add("strokeWidthChange", &F::effectChange)
                                  .Add("strokeColorChange", &F::effectChange)
                                  .Add("cornerSizeChange", &F::effectChange)
                                  .Add("strokeCornerTypeChange", &F::effectChange)
                                  .Add("btnEffectsClick", &F::btnEffectsClick)
                                  .Add("HudCloseButton1Click", &F::HudCloseButton1Click)
                                  .Add("HudButton1Click", &F::HudButton1Click)
                                  .Add("Button1Click", &F::Button1Click)
                                  .Add("Text9MouseUp", &F::Text9MouseUp)
                                  .Add("titleAreaMouseDown", &F::titleAreaMouseDown)
                                  .Add("ExitClick", &F::ExitClick)
                                  .Add("btnExportClick", &F::btnExportClick)
                                  .Add("rect256DragOver", &F::rect256DragOver)
                                  .Add("rect256DragDrop", &F::rect256DragDrop)
                                  .Add("btnBatchClick", &F::btnBatchClick)
                                  .Add("btnCancelClick", &F::btnCancelClick)
                                  .Add("btnSelectDestClick", &F::btnSelectDestClick)
                                  .Add("btnStartClick", &F::btnStartClick);
  return methods.Find(*this, name);
}

// The order of steps matters. ReadLayout creates the components that FindComponents looks up.
// LoadWindowStyles needs custom_res_ and FormCreate needs label_version_, layout_controls_ and
// image_list_, so both run only after the lookup.
Tglyphsmithform::Tglyphsmithform(ToxComponent* owner, ToxStudioServices services)
    : ToxForm(owner),
      services_(std::move(services)),
      picture_(std::make_unique<ToxPictureOnShow>()) {
  // These lambdas capture this, which is why the destructor resets picture_ before it frees the
  // components they reach.
  picture_->OnViewChanged = [this] { PictureViewChanged(); };
  picture_->OnIconSourceChanged = [this] { RefreshPreviews(); };
  picture_->OnFailed = [this](const std::string& reason) { PictureFailed(reason); };
  std::string error;
  // Each skipped property is recorded as "class.property: reason" and reading carries on past it;
  // Find later adds the first entry to its error text.
  const auto skipped = [this](const ToxReadSkip& skip) {
    layout_skips_.push_back(skip.class_name + "." + skip.property + ": " + skip.reason);
  };
  // When this throws, the destructor does not run for this object; only the members already
  // constructed are destroyed, as the language requires.
  if (!ReadLayout(GlyphsmithFormData(), error, skipped))
    throw std::runtime_error("the main window's layout cannot be read: " + error);
  FindComponents();
  LoadWindowStyles();
  FormCreate();
}

// The batch's callbacks point into the form, so it goes first. The timer is removed next so that a
// pending RefreshPreviewsSoon cannot fire into a form that is coming apart. The picture goes
// before FreeComponents because its callbacks use components.
Tglyphsmithform::~Tglyphsmithform() {
  // A running batch stops first, then the layout goes while the members its handlers use live.
  batch_.reset();
  platform::RemoveTimer(preview_timer_);
  picture_.reset();
  FreeComponents();
}

// Each lookup goes through Find, which throws when the name is absent or has another type, so
// after this returns every pointer set here is non-null.
void Tglyphsmithform::FindComponents() {
  custom_res_ = &Find<ToxResources>("customRes");
  editor_style_ = &Find<ToxResources>("oxResources1");
  rect_main_ = &Find<ToxVisualObject>("rectMain");
  layout_controls_ = &Find<ToxVisualObject>("layoutControls");
  image_list_ = &Find<ToxHudImageListBox>("ImageList");
  scroll_source_ = &Find<ToxScrollBox>("scrollSource");
  image_source_ = &Find<ToxImage>("imageSource");
  selection_source_ = &Find<ToxSelection>("selectionSource");
  drag_layout_ = &Find<ToxVisualObject>("dragLayout");
  drag_label_ = &Find<ToxVisualObject>("dragLabel");
  loading_indicator_ = &Find<ToxAniIndicator>("loadingIndicator");
  label_scale_ = &Find<ToxPopupBox>("labelScale");
  btn_export_ = &Find<ToxControl>("btnExport");
  btn_batch_ = &Find<ToxControl>("btnBatch");
  popup_format_ = &Find<ToxPopupBox>("popupFormat");
  // The names are built from the sizes: for 256 they are image256, check256 and hide256. The three
  // arrays share index i, so previews_[i], size_checks_[i] and size_off_[i] all belong to
  // kIconSizes[i].
  for (size_t i = 0; i < kIconSizes.size(); ++i) {
    const std::string size = std::to_string(kIconSizes[i]);
    previews_[i] = &Find<ToxImage>("image" + size);
    size_checks_[i] = &Find<ToxCheckBox>("check" + size);
    size_off_[i] = &Find<ToxVisualObject>("hide" + size);
  }
  panel_fx_ = &Find<ToxVisualObject>("panelFx");
  btn_effects_ = &Find<ToxCustomButton>("btnEffects");
  shadow_check_ = &Find<ToxExpander>("shadowCheck");
  shadow_softness_ = &Find<ToxCompoundTrackBar>("shadowSoftness");
  shadow_opacity_ = &Find<ToxCompoundTrackBar>("shadowOpacity");
  shadow_distance_ = &Find<ToxCompoundTrackBar>("shadowDistance");
  shadow_color_ = &Find<ToxCompoundColorButton>("shadowColor");
  stroke_check_ = &Find<ToxExpander>("strokeCheck");
  stroke_width_ = &Find<ToxCompoundTrackBar>("strokeWidth");
  stroke_color_ = &Find<ToxCompoundColorButton>("strokeColor");
  corner_size_ = &Find<ToxCompoundTrackBar>("cornerSize");
  stroke_corner_type_ = &Find<ToxListBox>("strokeCornerType");
  rect_about_ = &Find<ToxVisualObject>("rectAbout");
  rect_batch_ = &Find<ToxVisualObject>("rectBatch");
  about_blur_ = &Find<ToxBlurEffect>("aboutBlur");
  label_version_ = &Find<ToxVisualObject>("labelVersion");
}

// The embedded bytes are taken as UTF-8 text. They must run after FindComponents, because the text
// goes into customRes.
void Tglyphsmithform::LoadWindowStyles() {
  // The window's own looks are kept as text; lines as the style resource stores them.
  const std::span<const uint8_t> text = GlyphsmithStylesText();
  // SetTextStr splits the whole text into lines, which are then handed to the resource as one
  // list.
  ToxWideStringList lines;
  lines.SetTextStr(
      Utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(text.data()), text.size())));
  custom_res_->SetResource(lines);
}

// The embedded SVG is decoded through the default filter from an in-memory stream.
void Tglyphsmithform::ShowLogo() {
  const std::span<const uint8_t> svg = GlyphsmithLogoSvg();
  ToxMemoryStream stream;
  stream.Write(svg.data(), svg.size());
  // Writing leaves the position at the end of the stream, so it is rewound to let LoadFromStream
  // read from the start.
  stream.SetPosition(0);
  ToxBitmap logo;
  // If there is no default filter or decoding fails, Image1 keeps whatever the layout gave it and
  // nothing is reported. Find still throws if Image1 is absent.
  if (const std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
      filter && filter->LoadFromStream(stream, logo))
    Find<ToxImage>("Image1").SetBitmap(logo);
}

// Published under "FormCreate" as well, but the constructor calls it directly once the components
// are found.
void Tglyphsmithform::FormCreate() {
  label_version_->SetData(kVersionText);
  ShowLogo();
  layout_controls_->SetDragMode(oxDragAutomatic);
  UpdateExportButtons();
}

// Export and batch are enabled only while the list holds at least one picture. This is called at
// creation, after files are added, and when a removal empties the list.
void Tglyphsmithform::UpdateExportButtons() {
  const bool any = image_list_->Count() > 0;
  btn_export_->SetEnabled(any);
  btn_batch_->SetEnabled(any);
}

}  // namespace oxbow
