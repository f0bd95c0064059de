// ToxPictureOnShow: the picture in the source view, and the reduced copies of it that the window
// decodes in the background. Selecting a picture shows a stand-in at once (the list's thumbnail),
// then a copy at screen resolution, then the copy the icon needs: the picture decoded at the
// largest power-of-two reduction that keeps at least the master's pixels across the crop, exactly
// as the command-line tool decodes it, so the window's icon and the tool's are the same. The
// full-resolution pixels of a file are never held. Turns and mirrors change only how the copies
// are shown and how the crop maps onto them.
//
// Everything here runs on the user-interface thread; the decoding runs on two workers of its own
// (one for the view, one for the icon), each of which runs only the newest request.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/picture_orientation.h"
#include "app/studio/latest_work.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_geometry.h"

namespace oxbow {

class ToxPictureOnShow {
 public:
  // The view copy's longer side at most: enough for a best fit on any screen.
  static constexpr int kViewSide = 2048;

  // Where the icon is rendered from: Bitmap (as shown) and the crop in its pixels.
  struct IconSource {
    const ToxBitmap* Bitmap = nullptr;  // null while nothing of the picture is there
    ToxRect Crop;
    // The copy the command-line tool would decode for this crop: not a stand-in.
    bool Exact = false;
  };

  ToxPictureOnShow();
  ~ToxPictureOnShow();

  // The view copy arrived (ViewBitmap changed).
  std::function<void()> OnViewChanged;
  // A better source for the icon arrived.
  std::function<void()> OnIconSourceChanged;
  // The file could not be decoded after all; Reason is a short lower-case text.
  std::function<void(const std::string& reason)> OnFailed;

  // Starts showing File, turned as Orientation says; Thumbnail (may be empty) stands in until the
  // view copy arrives. The size is read from the file's header now: when that fails, the picture
  // on show stays and the reason (a short lower-case text) is answered; else empty.
  std::string ShowFile(const std::filesystem::path& file, ToxPictureOrientation orientation,
                       const ToxBitmap& thumbnail);
  // Shows a picture that has no file (the picture editor's): it is kept whole.
  void ShowBitmap(const ToxBitmap& picture);
  // Nothing on show: a 1 × 1 transparent picture.
  void Clear();

  const std::filesystem::path& File() const { return file_; }
  // Full-resolution size as shown (turned), in picture pixels.
  ToxPoint Size() const;
  ToxPictureOrientation Orientation() const { return orientation_; }
  void SetOrientation(ToxPictureOrientation orientation);
  // What the source view shows, turned: stretched to Size() by the view.
  const ToxBitmap& ViewBitmap() const { return view_shown_; }
  // A copy is still being decoded.
  bool Loading() const;

  // The source for an icon of Crop (picture pixels as shown). Asks the worker for the exact copy
  // when the one at hand is not it; OnIconSourceChanged tells when it came.
  IconSource SourceFor(const ToxRect& crop);

 private:
  // Decoded pixels, upright, at Scale decoded pixels per picture pixel.
  struct Copy {
    std::shared_ptr<const ToxBitmap> Upright;
    float Scale = 1;
    int Divisor = 1;
    std::optional<ToxRect> DrawnFor;  // vectors: the upright crop it was drawn for
  };

  void Reset();
  void RequestView();
  void RequestIconSource(const ToxRect& upright_crop, int divisor);
  void Orient(const Copy& copy, ToxBitmap& shown) const;
  bool IsExact(const ToxRect& upright_crop) const;
  // The crop as it lies in Copy's shown bitmap.
  ToxRect CropIn(const Copy& copy, const ToxRect& upright_crop) const;

  std::filesystem::path file_;
  ToxPoint upright_size_;
  ToxPictureOrientation orientation_;
  Copy view_;
  ToxBitmap view_shown_;
  std::optional<Copy> icon_;
  ToxBitmap icon_shown_;
  // What the icon worker was last asked for, so a drag asks once per needed copy.
  std::optional<int> asked_divisor_;
  std::optional<ToxRect> asked_crop_;
  // A picture without a file: the whole of it, and the reductions made from it.
  std::shared_ptr<const ToxBitmap> whole_;
  // Last members: their workers stop before the rest goes.
  ToxLatestWork view_work_;
  ToxLatestWork icon_work_;
};

}  // namespace oxbow
