// ToxImageListBox: a list box of picture files shown as thumbnails. An item's picture is
// decoded in the background (ToxImageThread) the first time the item is painted, so adding
// many files costs nothing until they scroll into view.
#pragma once

#include <filesystem>

#include "oxbow/controls/ox_list_box.h"
#include "oxbow/controls/ox_list_box_item.h"
#include "oxbow/drawing/ox_weak_ref.h"

namespace oxbow {

class ToxBitmap;
class ToxImage;

// A row showing one picture file: its only content child is the image, also kept in
// UserObject; the file path is kept in UserString and Tag is 1 until the picture is requested.
class ToxImageListBoxItem : public ToxListBoxItem {
  OX_CLASS(ToxImageListBoxItem, ToxListBoxItem)

  explicit ToxImageListBoxItem(ToxComponent* owner);

  // The picture's image; null once it was freed.
  ToxImage* Image() const { return image_.Get(); }
  void SetImage(ToxImage* image);
  const WideString& FileName() const { return UserString(); }
  bool ThumbnailPending() const { return Tag() == 1; }

  // Shows the file name in the look's "text" part, and its "textborder" part only when the
  // list shows file names.
  void ApplyStyle() override;

 private:
  ToxWeakRef<ToxImage> image_;
};

class ToxImageListBox : public ToxListBox {
  OX_CLASS(ToxImageListBox, ToxListBox)

  // Items as high as the list is wide.
  explicit ToxImageListBox(ToxComponent* owner);

  bool ShowFileName() const { return show_file_name_; }
  // Items made or restyled afterwards follow it.
  void SetShowFileName(bool value) { show_file_name_ = value; }
  bool UseThumbnails() const { return use_thumbnails_; }
  void SetUseThumbnails(bool value) { use_thumbnails_ = value; }
  // Also resizes every item.
  void SetItemHeight(float value);

  // Adds an item for a picture file the image filter reads; other files are left out. The
  // first item of an empty list becomes selected.
  void AddFile(const WideString& path);
  // Adds an item that shows Bitmap at once: fitted into a square as high as the list with
  // UseThumbnails, else whole.
  void AddBitmap(const WideString& path, const ToxBitmap& bitmap);
  // Null when Index is out of range.
  ToxImage* ItemImage(int index);
  // Empty without a selection.
  WideString SelectedFileName();
  ToxImage* SelectedImage();

  // Pending items request no picture any more.
  void Clear() override;
  // Drags the selected picture's image instead of the list.
  void BeginAutoDrag() override;

 private:
  ToxImageListBoxItem& AddItem(const WideString& path);
  // Realigns and selects the first item of a list that holds one.
  void ItemsAdded();
  // The first paint of an item queues its picture.
  void RequestPicture(ToxImageListBoxItem& item);

  bool show_file_name_ = false;
  bool use_thumbnails_ = true;
};

class ToxHudImageListBox : public ToxImageListBox {
  OX_CLASS(ToxHudImageListBox, ToxImageListBox)

  explicit ToxHudImageListBox(ToxComponent* owner);
};

// Items side by side, as wide as the list is high plus 10.
class ToxHorzImageListBox : public ToxImageListBox {
  OX_CLASS(ToxHorzImageListBox, ToxImageListBox)

  explicit ToxHorzImageListBox(ToxComponent* owner);
};

class ToxHudHorzImageListBox : public ToxHorzImageListBox {
  OX_CLASS(ToxHudHorzImageListBox, ToxHorzImageListBox)

  explicit ToxHudHorzImageListBox(ToxComponent* owner);
};

}  // namespace oxbow
