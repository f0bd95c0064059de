/*
 * Implements list boxes of pictures. AddItem builds each row with a ToxImage child. AddFile only
 * records the path and marks the row pending with Tag 1; the row's first paint hands its image and
 * path to ToxImageThread and resets Tag to 0, so each picture is requested once. AddBitmap fills
 * the image at once and never marks the row pending. Clear resets pending tags before the rows go.
 * The variants change only the look name, or the orientation and item sizes, in their
 * constructors, and register matching defaults.
 */
#include "oxbow/controls/ox_image_list_box.h"

#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_file_names.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_image_control.h"
#include "oxbow/controls/ox_image_thread.h"
#include "oxbow/drawing/ox_canvas.h"
#include "oxbow/objects/ox_image.h"
#include "oxbow/objects/ox_text.h"
#include "oxbow/scene/ox_scene_interface.h"

namespace oxbow {

namespace {

ToxRect WholeRect(const ToxBitmap& bitmap) {
  return {0, 0, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

}  // namespace

// ToxImageListBoxItem

const ToxClassInfo& ToxImageListBoxItem::StaticClass() {
  // Registered as creatable, with no properties of its own.
  static const auto info = ToxClassBuilder<ToxImageListBoxItem>().Creatable().Build();
  return *info;
}

ToxImageListBoxItem::ToxImageListBoxItem(ToxComponent* owner) : ToxListBoxItem(owner) {}

void ToxImageListBoxItem::SetImage(ToxImage* image) {
  // The weak reference lets Image answer null once the image is freed. The same image is also kept
  // as the row's UserObject.
  image_.Reset(image);
  SetUserObject(image);
}

void ToxImageListBoxItem::ApplyStyle() {
  ToxListBoxItem::ApplyStyle();
  // Nothing is styled when the row's list is not an image list box.
  auto* box = dynamic_cast<ToxImageListBox*>(ListBox());
  if (!box) return;
  if (auto* border = dynamic_cast<ToxVisualObject*>(FindResource("textborder")))
    border->SetVisible(box->ShowFileName());
  if (auto* text = dynamic_cast<ToxText*>(FindResource("text")))
    text->SetText(PathText(PathFromText(FileName()).filename()));
}

// ToxImageListBox

const ToxClassInfo& ToxImageListBox::StaticClass() {
  using B = ToxImageListBox;
  static const auto info =
      ToxClassBuilder<B>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxImageListBox::Resource, &ToxImageListBox::SetResource)
          .Default(std::string("listboxstyle"))
          .Boolean("ShowFileName", &B::ShowFileName, &B::SetShowFileName)
          .Default(false)
          .Boolean("UseThumbnails", &B::UseThumbnails, &B::SetUseThumbnails)
          .Default(true)
          .Float("ItemHeight", &B::ItemHeight, &B::SetItemHeight)
          .Default(100.0)
          .Build();
  return *info;
}

ToxImageListBox::ToxImageListBox(ToxComponent* owner) : ToxListBox(owner) {
  // The item height is the list width without its fraction, e.g. a width of 120.7 gives 120.
  SetItemHeight(std::trunc(Width()));
  SetResource("listboxstyle");
}

void ToxImageListBox::SetItemHeight(float value) {
  // An unchanged value skips the resize. The items are resized inside one update, and the list is
  // realigned after EndUpdate.
  if (value == ItemHeight()) return;
  BeginUpdate();
  for (ToxListBoxItem* item : Items()) item->SetHeight(value);
  ToxListBox::SetItemHeight(value);
  EndUpdate();
  Realign();
}

ToxImageListBoxItem& ToxImageListBox::AddItem(const WideString& path) {
  // The row is owned by and parented to the list. Its image is owned by and parented to the row.
  auto* item = new ToxImageListBoxItem(this);
  item->SetParent(this);
  item->SetHeight(ItemHeight());
  item->SetStored(false);
  auto* image = new ToxImage(item);
  image->SetParent(item);
  // The bottom padding is 20 when file names are shown, else 4. ShowFileName is read only when the
  // row is made.
  const float bottom = show_file_name_ ? 20 : 4;
  image->Padding().SetRect({4, 4, 4, bottom});
  image->SetAlign(vaClient);
  image->SetStored(false);
  image->SetLocked(true);
  image->SetHitTest(false);
  item->SetUserString(path);
  item->SetImage(image);
  return *item;
}

void ToxImageListBox::ItemsAdded() {
  Realign();
  // A count of 1 right after adding means the list was empty, so the new row is selected.
  if (Count() == 1) SetItemIndex(0);
}

void ToxImageListBox::AddFile(const WideString& path) {
  // A file the filter does not read adds no row, but ItemsAdded still realigns.
  if (ToxImageControl::IsPictureFile(PathFromText(path))) {
    ToxImageListBoxItem& item = AddItem(path);
    item.SetTag(1);
    // The paint handler captures nothing. It finds the list through the painted row each time it
    // runs.
    item.OnPaint = [](ToxObject* sender, ToxCanvas*, const ToxRect&) {
      auto* painted = static_cast<ToxImageListBoxItem*>(sender);
      if (auto* box = dynamic_cast<ToxImageListBox*>(painted->ListBox()))
        box->RequestPicture(*painted);
    };
  }
  ItemsAdded();
}

void ToxImageListBox::AddBitmap(const WideString& path, const ToxBitmap& bitmap) {
  ToxImageListBoxItem& item = AddItem(path);
  // Tag 0: the picture is already there, so painting never queues it.
  item.SetTag(0);
  ToxBitmap& shown = item.Image()->Bitmap();
  if (use_thumbnails_) {
    ToxRect fitted = WholeRect(bitmap);
    // Fitted into a square as high as the list.
    RectFit(fitted, {0, 0, Height(), Height()});
    shown.SetSize(static_cast<int>(std::nearbyint(fitted.Right - fitted.Left)),
                  static_cast<int>(std::nearbyint(fitted.Bottom - fitted.Top)));
    shown.Clear(0);
    if (ToxCanvas* canvas = shown.Canvas()) {
      ToxCanvasSaveGuard saved(*canvas);
      if (canvas->BeginScene()) {
        canvas->SetMatrix(IdentityMatrix);
        canvas->DrawBitmap(bitmap, WholeRect(bitmap), WholeRect(shown), 1, false);
        canvas->EndScene();
      }
    }
  } else {
    // Without thumbnails, the whole bitmap is copied.
    shown.Assign(bitmap);
  }
  ItemsAdded();
}

void ToxImageListBox::RequestPicture(ToxImageListBoxItem& item) {
  // Only pending rows with a path are queued. Tag is reset before the thread starts, so later
  // paints do not queue the picture again.
  if (item.Tag() != 1 || item.FileName().empty()) return;
  item.SetTag(0);
  // UseThumbnails is read when the picture is requested, not when the row was added.
  ToxImageThread::Create(item.Image(), PathFromText(item.FileName()), use_thumbnails_);
}

ToxImage* ToxImageListBox::ItemImage(int index) {
  // dynamic_cast gives null for a missing row or a row of another type.
  auto* item = dynamic_cast<ToxImageListBoxItem*>(ItemByIndex(index));
  return item ? item->Image() : nullptr;
}

WideString ToxImageListBox::SelectedFileName() {
  auto* item = dynamic_cast<ToxImageListBoxItem*>(Selected());
  return item ? item->FileName() : WideString();
}

ToxImage* ToxImageListBox::SelectedImage() {
  auto* item = dynamic_cast<ToxImageListBoxItem*>(Selected());
  return item ? item->Image() : nullptr;
}

void ToxImageListBox::Clear() {
  // Resets the pending tags first, so rows being freed queue no picture.
  for (ToxListBoxItem* item : Items()) item->SetTag(0);
  ToxListBox::Clear();
}

void ToxImageListBox::BeginAutoDrag() {
  ToxImage* image = SelectedImage();
  // Nothing is dragged without a selected image or a scene.
  if (image && Scene()) Scene()->BeginAutoDrag(image);
}

// The variants

const ToxClassInfo& ToxHudImageListBox::StaticClass() {
  // Registered again because the constructor sets "hudlistboxstyle".
  static const auto info =
      ToxClassBuilder<ToxHudImageListBox>()
          .Creatable()
          // The constructor differs from the inherited default.
          .String("Resource", &ToxHudImageListBox::Resource, &ToxHudImageListBox::SetResource)
          .Default(std::string("hudlistboxstyle"))
          .Build();
  return *info;
}

ToxHudImageListBox::ToxHudImageListBox(ToxComponent* owner) : ToxImageListBox(owner) {
  // Replaces the look name set by the base constructor.
  SetResource("hudlistboxstyle");
}

const ToxClassInfo& ToxHorzImageListBox::StaticClass() {
  using B = ToxHorzImageListBox;
  static const auto info = ToxClassBuilder<B>()
                               .Creatable()
                               .Float("ItemHeight", &B::ItemHeight, &B::SetItemHeight)
                               .Default(0.0)
                               .Float("ItemWidth", &B::ItemWidth, &B::SetItemWidth)
                               .Default(110.0)
                               .Enum("ListStyle", &B::ListStyle, &B::SetListStyle)
                               .Default(oxListHorizontal)
                               .Build();
  return *info;
}

ToxHorzImageListBox::ToxHorzImageListBox(ToxComponent* owner) : ToxImageListBox(owner) {
  // Height 0 plus a width from the list height: a height of 100.4 gives trunc(110.4) = 110, the
  // registered default.
  SetItemHeight(0);
  SetItemWidth(std::trunc(Height() + 10));
  SetListStyle(oxListHorizontal);
  // The look name is set after the list style.
  SetResource("listboxstyle");
}

const ToxClassInfo& ToxHudHorzImageListBox::StaticClass() {
  static const auto info = ToxClassBuilder<ToxHudHorzImageListBox>()
                               .Creatable()
                               // The constructor differs from the inherited default.
                               .String("Resource", &ToxHudHorzImageListBox::Resource,
                                       &ToxHudHorzImageListBox::SetResource)
                               .Default(std::string("hudlistboxstyle"))
                               .Build();
  return *info;
}

ToxHudHorzImageListBox::ToxHudHorzImageListBox(ToxComponent* owner) : ToxHorzImageListBox(owner) {
  // Replaces the look name set by the base constructors.
  SetResource("hudlistboxstyle");
}

}  // namespace oxbow
