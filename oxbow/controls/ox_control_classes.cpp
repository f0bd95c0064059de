

/*
 * Registers every control, layout, popup and HUD class with the stream class registry, then
 * registers the built-in default style's bytes as raw data under kDefaultStyleResourceName. All
 * the work runs inside one std::call_once, so repeated or concurrent calls to InitializeControls
 * run the body once, and later callers wait until the first call has finished. The shape, effect,
 * animation and design-object families come first because the looks that controls wear are trees
 * of those objects. Most classes go in through RegisterObjects with a category name, and category
 * names such as Controls, HUD and Boxes recur across calls. A few go in through RegisterClass with
 * no category; the comments mark these as classes that appear inside other objects or looks.
 */
#include "oxbow/controls/ox_control_classes.h"

#include <mutex>

#include "oxbow/ani/ox_animation_classes.h"
#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/controls/ox_angle_button.h"
#include "oxbow/controls/ox_ani_indicator.h"
#include "oxbow/controls/ox_background.h"
#include "oxbow/controls/ox_bars.h"
#include "oxbow/controls/ox_bitmap_button.h"
#include "oxbow/controls/ox_bitmap_state_button.h"
#include "oxbow/controls/ox_button.h"
#include "oxbow/controls/ox_check_box.h"
#include "oxbow/controls/ox_close_button.h"
#include "oxbow/controls/ox_color_button.h"
#include "oxbow/controls/ox_combo_box.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"
#include "oxbow/controls/ox_content.h"
#include "oxbow/controls/ox_corner_button.h"
#include "oxbow/controls/ox_default_style_data.h"
#include "oxbow/controls/ox_drop_target.h"
#include "oxbow/controls/ox_expander.h"
#include "oxbow/controls/ox_grid_layout.h"
#include "oxbow/controls/ox_hud_buttons.h"
#include "oxbow/controls/ox_image_control.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_label.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_list_box.h"
#include "oxbow/controls/ox_list_box_item.h"
#include "oxbow/controls/ox_number_box.h"
#include "oxbow/controls/ox_panels.h"
#include "oxbow/controls/ox_path_button.h"
#include "oxbow/controls/ox_popup.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_popup_button.h"
#include "oxbow/controls/ox_progress_bar.h"
#include "oxbow/controls/ox_radio_button.h"
#include "oxbow/controls/ox_save_dialog.h"
#include "oxbow/controls/ox_scaled_layout.h"
#include "oxbow/controls/ox_scroll_bar.h"
#include "oxbow/controls/ox_scroll_box.h"
#include "oxbow/controls/ox_size_grip_control.h"
#include "oxbow/controls/ox_speed_button.h"
#include "oxbow/controls/ox_spin_box.h"
#include "oxbow/controls/ox_splitter.h"
#include "oxbow/controls/ox_text_box.h"
#include "oxbow/controls/ox_thumb.h"
#include "oxbow/controls/ox_track.h"
#include "oxbow/controls/ox_window.h"
#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/objects/ox_design_classes.h"
#include "oxbow/objects/ox_shape_classes.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {

void InitializeControls() {
  // A function-local once_flag is set up on first use. call_once turns any later call, from any
  // thread, into a no-op once the lambda has returned normally. If the lambda throws, the flag
  // stays unset and the next call runs the body again.
  static std::once_flag once;
  std::call_once(once, [] {
    // Looks are trees of shapes, effects and the animations that bring them to life.
    InitializeShapes();
    InitializeEffects();
    InitializeAnimations();
    // Forms crop with the selection frame.
    InitializeDesignObjects();
    // Each RegisterObjects call pairs one category name with a list of class infos. StaticClass,
    // as shown for ToxCornerButton and ToxExpander, builds its info in a function-local static on
    // its first call, so the first reference here may be where that info is built.
    RegisterObjects("Layout", {&ToxLayout::StaticClass(), &ToxScaledLayout::StaticClass(),
                               &ToxGridLayout::StaticClass(), &ToxSplitLayout::StaticClass()});
    RegisterObjects("Controls", {&ToxBackground::StaticClass(), &ToxContent::StaticClass()});
    RegisterObjects("Popup", {&ToxPopup::StaticClass(), &ToxMessagePopup::StaticClass()});
    // Text containers, windows and their parts.
    RegisterClass(ToxWindow::StaticClass());
    RegisterObjects("Windows", {&ToxSizeGrip::StaticClass(), &ToxCloseButton::StaticClass()});
    RegisterObjects("Controls", {&ToxPanel::StaticClass(), &ToxLabel::StaticClass(),
                                 &ToxValueLabel::StaticClass()});
    RegisterObjects("Boxes", {&ToxGroupBox::StaticClass()});
    RegisterObjects("Tool and Status", {&ToxStatusBar::StaticClass(), &ToxToolBar::StaticClass()});
    RegisterObjects("HUD", {&ToxHudPanel::StaticClass(), &ToxHudWindow::StaticClass(),
                            &ToxHudLabel::StaticClass(), &ToxHudGroupBox::StaticClass(),
                            &ToxHudCloseButton::StaticClass(), &ToxHudStatusBar::StaticClass(),
                            &ToxHudSizeGrip::StaticClass()});
    // Tracks, scroll bars and value controls.
    RegisterClass(ToxThumb::StaticClass());
    RegisterObjects("Controls", {&ToxImageControl::StaticClass(), &ToxProgressBar::StaticClass(),
                                 &ToxTrack::StaticClass(), &ToxScrollBar::StaticClass(),
                                 &ToxSmallScrollBar::StaticClass(), &ToxAniIndicator::StaticClass(),
                                 &ToxTrackBar::StaticClass(), &ToxSplitter::StaticClass()});
    // The angle button sits under Buttons while its HUD form and the HUD tracks and scroll bars
    // sit under HUD, so one widget family spans two categories.
    RegisterObjects("Buttons", {&ToxAngleButton::StaticClass()});
    RegisterObjects("HUD", {&ToxHudAngleButton::StaticClass(), &ToxHudTrack::StaticClass(),
                            &ToxHudTrackBar::StaticClass(), &ToxHudScrollBar::StaticClass()});
    // Scroll boxes.
    RegisterClass(ToxScrollContent::StaticClass());
    RegisterObjects("Controls",
                    {&ToxScrollBox::StaticClass(), &ToxVertScrollBox::StaticClass(),
                     &ToxFramedScrollBox::StaticClass(), &ToxFramedVertScrollBox::StaticClass()});
    // Buttons and toggles.
    RegisterObjects("Buttons",
                    {&ToxButton::StaticClass(), &ToxRoundButton::StaticClass(),
                     &ToxCircleButton::StaticClass(), &ToxBitmapButton::StaticClass(),
                     &ToxPathButton::StaticClass(), &ToxSpeedButton::StaticClass(),
                     &ToxCornerButton::StaticClass(), &ToxColorButton::StaticClass(),
                     &ToxBitmapStateButton::StaticClass(), &ToxPopupButton::StaticClass()});
    RegisterObjects("Tool and Status",
                    {&ToxToolButton::StaticClass(), &ToxToolPathButton::StaticClass()});
    RegisterObjects("Boxes", {&ToxCheckBox::StaticClass(), &ToxPathCheckBox::StaticClass(),
                              &ToxRadioButton::StaticClass()});
    RegisterObjects("HUD", {&ToxHudButton::StaticClass(), &ToxHudSpeedButton::StaticClass(),
                            &ToxHudCheckBox::StaticClass(), &ToxHudRadioButton::StaticClass(),
                            &ToxHudRoundButton::StaticClass(), &ToxHudCornerButton::StaticClass(),
                            &ToxHudCircleButton::StaticClass()});
    // The expander; its header button streams only as a part of looks.
    RegisterClass(ToxExpanderButton::StaticClass());
    RegisterObjects("Controls", {&ToxExpander::StaticClass()});
    // List boxes, combo boxes and the popup box; the combo's list streams only inside it.
    RegisterClass(ToxSelectionItem::StaticClass());
    RegisterClass(ToxComboListBox::StaticClass());
    RegisterObjects("Items", {&ToxListBoxItem::StaticClass()});
    RegisterObjects("Lists", {&ToxListBox::StaticClass(), &ToxComboBox::StaticClass(),
                              &ToxStringListBox::StaticClass(), &ToxStringComboBox::StaticClass(),
                              &ToxHorzListBox::StaticClass()});
    RegisterObjects("Boxes", {&ToxPopupBox::StaticClass()});
    RegisterObjects("HUD", {&ToxHudListBox::StaticClass(), &ToxHudHorzListBox::StaticClass(),
                            &ToxHudStringListBox::StaticClass(), &ToxHudComboBox::StaticClass(),
                            &ToxHudStringComboBox::StaticClass(), &ToxHudPopupBox::StaticClass()});
    // Picture lists and the drop target.
    RegisterObjects("Items", {&ToxImageListBoxItem::StaticClass()});
    RegisterObjects("Lists",
                    {&ToxImageListBox::StaticClass(), &ToxHorzImageListBox::StaticClass()});
    RegisterObjects("HUD",
                    {&ToxHudImageListBox::StaticClass(), &ToxHudHorzImageListBox::StaticClass()});
    // ToxDropTarget accepts any drag and reports the drop through OnDroped.
    RegisterObjects("Controls", {&ToxDropTarget::StaticClass()});
    // Dialogs forms store.
    RegisterClass(ToxSaveDialog::StaticClass());
    // Text edits.
    RegisterObjects("Text Edits", {&ToxTextBox::StaticClass(), &ToxRoundTextBox::StaticClass(),
                                   &ToxNumberBox::StaticClass(), &ToxSpinBox::StaticClass()});
    // The HUD text edits are a second group under HUD, next to their plain forms under Text Edits.
    RegisterObjects("HUD", {&ToxHudTextBox::StaticClass(), &ToxHudNumberBox::StaticClass(),
                            &ToxHudRoundTextBox::StaticClass(), &ToxHudSpinBox::StaticClass()});
    // Compound controls: a caption in front of one value control.
    RegisterObjects("Compound",
                    {&ToxCompoundTrackBar::StaticClass(), &ToxCompoundAngleBar::StaticClass(),
                     &ToxCompoundTextBox::StaticClass(), &ToxCompoundMemo::StaticClass(),
                     &ToxCompoundNumberBox::StaticClass(), &ToxCompoundPopupBox::StaticClass(),
                     &ToxCompoundColorButton::StaticClass(), &ToxCompoundImage::StaticClass()});
    // The last step inside the once block. DefaultStyleData returns the stream built into the
    // program, and this call makes those bytes available as raw data under
    // kDefaultStyleResourceName.
    RegisterRawData(kDefaultStyleResourceName, DefaultStyleData());
  });
}

}  // namespace oxbow
