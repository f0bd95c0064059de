// The batch panel: every picture of the list exported under the naming rules into one folder or
// beside each picture, by worker threads, with progress in the status line and a working
// Cancel.
#include <filesystem>
#include <set>
#include <system_error>

#include "app/export_naming.h"
#include "app/studio/batch_export.h"
#include "app/studio/glyphsmith_form.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/controls/ox_image_list_box.h"
#include "oxbow/controls/ox_popup_box.h"
#include "oxbow/controls/ox_radio_button.h"
#include "oxbow/controls/ox_text_box.h"
#include "oxbow/drawing/ox_text_forms.h"
#include "oxbow/objects/ox_blur_effect.h"

namespace oxbow {

namespace {

// Listed in the order of the listFormat box; BatchNaming clamps that box's index into this table.
constexpr ToxExportFormat kBatchFormats[] = {ToxExportFormat::Icns, ToxExportFormat::Ico,
                                             ToxExportFormat::Png};

}  // namespace

void Tglyphsmithform::btnBatchClick(ToxObject*) {
  // Only an index naming one of the three batch formats is copied; -1 or a higher index leaves the
  // batch box as it was.
  const int format = popup_format_->ItemIndex();
  if (format >= 0 && format < static_cast<int>(std::size(kBatchFormats)))
    Find<ToxPopupBox>("listFormat").SetItemIndex(format);
  // The blur is shared with the about box. The panel is laid exactly over the main rectangle.
  about_blur_->SetEnabled(true);
  rect_batch_->SetVisible(true);
  rect_batch_->SetBounds(rect_main_->Position().X(), rect_main_->Position().Y(),
                         rect_main_->Width(), rect_main_->Height());
}

void Tglyphsmithform::btnCancelClick(ToxObject*) {
  // While a batch runs the button stops it; the panel stays to show how far it came.
  if (batch_ && batch_->Running()) {
    batch_->Cancel();
    SetStatus("Cancelling...");
    return;
  }
  // The blur stays on while the about box is still shown.
  about_blur_->SetEnabled(rect_about_->Visible());
  rect_batch_->SetVisible(false);
}

void Tglyphsmithform::btnSelectDestClick(ToxObject*) {
  if (!services_.choose_folder) return;
  std::string folder = services_.choose_folder();
  if (folder.empty()) return;
  if (folder.back() != '/') folder += '/';
  Find<ToxTextBox>("textDestFolder").SetText(Utf8ToUtf16(folder));
}

void Tglyphsmithform::SetStatus(const std::string& text) {
  Find<ToxTextControl>("labelStatus").SetText(Utf8ToUtf16(text));
}

ToxBatchNaming Tglyphsmithform::BatchNaming() const {
  ToxBatchNaming naming;
  naming.Prefix = Find<ToxTextBox>("textPrefix").Text();
  naming.Suffix = Find<ToxTextBox>("textSuffix").Text();
  if (Find<ToxRadioButton>("autoRenameIndex").IsChecked())
    naming.Rule = ToxNameRule::ImageIndex;
  else if (Find<ToxRadioButton>("autoRenameDate").IsChecked())
    naming.Rule = ToxNameRule::Date;
  ToxPopupBox& pattern = Find<ToxPopupBox>("dateFormat");
  // With no pattern chosen (-1), DatePattern keeps its default.
  if (pattern.ItemIndex() >= 0) naming.DatePattern = pattern.Items().Get(pattern.ItemIndex());
  const int format = Find<ToxPopupBox>("listFormat").ItemIndex();
  // clamp sends an out-of-range index to the nearest end: -1 gives Icns, and 5 gives Png.
  naming.Format =
      kBatchFormats[std::clamp(format, 0, static_cast<int>(std::size(kBatchFormats)) - 1)];
  return naming;
}

void Tglyphsmithform::btnStartClick(ToxObject*) {
  // A second start while a run is active is ignored, so batch_ is only replaced after the last run
  // has finished.
  if (batch_ && batch_->Running()) return;
  const bool to_folder = Find<ToxRadioButton>("checkDestFolder").IsChecked();
  const WideString folder_text = Find<ToxTextBox>("textDestFolder").Text();
  const ToxBatchNaming naming = BatchNaming();
  if (to_folder && folder_text.empty()) return Tell("Please select destination folder.");
  if (!to_folder && naming.Prefix.empty() && naming.Suffix.empty() &&
      naming.Rule == ToxNameRule::OriginalName)
    return Tell("Please type prefix or suffix.");
  if (image_list_->Count() == 0) return;

  // Every name is chosen now, in list order, so two pictures never aim at one file; writing
  // takes the next free name should another program take one meanwhile.
  std::vector<ToxExportItem> items;
  // Holds every output chosen so far. taken reports these to FirstFreePath, so two pictures
  // wanting one name in one folder get different names, even before either file exists.
  std::set<std::filesystem::path> promised;
  const auto taken = [&promised](const std::filesystem::path& p) { return promised.count(p) > 0; };
  for (int i = 0; i < image_list_->Count(); ++i) {
    ToxListBoxItem* entry = image_list_->ItemByIndex(i);
    const std::filesystem::path input = PathFromText(entry->UserString());
    const std::filesystem::path folder =
        to_folder ? PathFromText(folder_text) : input.parent_path();
    ToxPictureFacts facts;
    facts.FileName = PathText(input.filename());
    facts.Index = i;
    // If the date cannot be read, facts.Modified keeps its default.
    if (const auto date = FileModificationDate(input)) facts.Modified = *date;
    ToxExportItem item;
    item.Input = input;
    item.WantedName = PathFromText(BuildOutputName(naming, facts));
    item.Output = FirstFreePath(folder, PathText(item.WantedName), taken);
    promised.insert(item.Output);
    // The entry's BindingName holds its crop as text; an empty name leaves item.Crop unset.
    if (!entry->BindingName().empty()) item.Crop = StringToRect(entry->BindingName());
    items.push_back(std::move(item));
  }
  // The folder is made after every name is chosen and before anything runs, so a failure here
  // leaves nothing written.
  if (to_folder) {
    std::error_code error;
    std::filesystem::create_directories(PathFromText(folder_text), error);
    if (error)
      return Tell("The folder " + Utf16ToUtf8(folder_text) + " cannot be made: " + error.message());
  }

  ToxExportWork work;
  work.Format = naming.Format;
  work.Output = ToxOutputKind::Folder;
  work.Sizes = SelectedSizes();
  work.Settings = IconSettings();
  // This check comes before any worker starts, so no run begins for a format with no selected
  // size.
  if (!HoldsAnyImage(work.Format, work.Sizes))
    return Tell("Switch on at least one size that this format holds (the eye under a preview).");

  // Kept by list index because done reports only an index; the status line and the failure list
  // read these.
  batch_outputs_.clear();
  batch_inputs_.clear();
  for (const ToxExportItem& item : items) {
    batch_outputs_.push_back(item.Output);
    batch_inputs_.push_back(item.Input.filename().string());
  }
  batch_done_ = 0;
  batch_failures_.clear();
  // front is valid because an empty list returned earlier.
  SetStatus("Processing " + batch_outputs_.front().filename().string() + " image");
  Find<ToxTextControl>("btnCancel").SetText(u"Cancel");
  ToxBatchRun::Callbacks callbacks;
  // Runs on the user-interface thread. batch_done_ counts finishes, not indexes, so when pictures
  // finish out of order the name shown is simply the next in list order. Example: after 2 of 5, it
  // shows the third as "(3 of 5)".
  callbacks.done = [this](size_t index, const std::optional<std::string>& error) {
    ++batch_done_;
    if (error) batch_failures_.push_back(batch_inputs_[index] + ": " + *error);
    if (batch_done_ < batch_outputs_.size())
      SetStatus("Processing " + batch_outputs_[batch_done_].filename().string() + " image (" +
                std::to_string(batch_done_ + 1) + " of " + std::to_string(batch_outputs_.size()) +
                ")");
  };
  callbacks.finished = [this](bool cancelled) { BatchFinished(cancelled); };
  // Assigning here destroys the previous run, which has finished, so its destructor only waits for
  // its thread to end.
  batch_ = std::make_unique<ToxBatchRun>(std::move(items), std::move(work), std::move(callbacks));
}

void Tglyphsmithform::BatchFinished(bool cancelled) {
  Find<ToxTextControl>("btnCancel").SetText(u"Close");
  // Failures are also counted in batch_done_, so written is done minus failed. Pictures a cancel
  // kept from starting count in neither.
  const size_t written = batch_done_ - batch_failures_.size();
  std::string status = cancelled ? "Cancelled: " : "Done: ";
  status += std::to_string(written) + (written == 1 ? " icon" : " icons") + " written";
  if (!batch_failures_.empty()) status += ", " + std::to_string(batch_failures_.size()) + " failed";
  SetStatus(status + ".");
  if (!batch_failures_.empty()) {
    std::string text = "These pictures were not exported:\n";
    // At most eight failures are listed. Example: 11 failures list eight and end with "… and 3
    // more".
    for (size_t i = 0; i < batch_failures_.size() && i < 8; ++i) text += "\n" + batch_failures_[i];
    if (batch_failures_.size() > 8)
      text += "\n… and " + std::to_string(batch_failures_.size() - 8) + " more";
    Tell(text);
  }
}

bool Tglyphsmithform::BatchRunning() const {
  // False before any batch, and again once the finished call has been posted and run.
  return batch_ && batch_->Running();
}

}  // namespace oxbow
