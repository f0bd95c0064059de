/*
 * Holds the source view's picture as decoded copies, each an upright bitmap with its scale, turned
 * into a shown bitmap for the current orientation. ShowFile reads the header, shows the thumbnail
 * and asks one worker for the view copy. SourceFor maps a crop back to upright pixels, picks a
 * decode divisor and asks the other worker for that copy when the one held is not exact.
 * ShowBitmap keeps an in-memory picture whole and makes its reductions at once. Completions run on
 * the user-interface thread, replace a copy and call the matching callback.
 */
#include "app/studio/picture_on_show.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/icon_source.h"
#include "oxbow/drawing/ox_bitmap_reduce.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

namespace {

float Side(const ToxRect& rect) {
  return std::max(rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// Equal within kSlack on each edge: exact float equality would miss a crop that was turned and
// turned back, and the worker would be asked again.
bool SameRect(const ToxRect& a, const ToxRect& b) {
  constexpr float kSlack = 0.01f;  // a crop mapped through the view there and back again
  return std::abs(a.Left - b.Left) < kSlack && std::abs(a.Top - b.Top) < kSlack &&
         std::abs(a.Right - b.Right) < kSlack && std::abs(a.Bottom - b.Bottom) < kSlack;
}

ToxPoint SizeOf(const ToxBitmap& bitmap) {
  return {static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
}

// Picture's whole area averaged so that its longer side is at most Side.
std::shared_ptr<const ToxBitmap> Reduced(const ToxBitmap& picture, int divisor) {
  // Rounds up, so with divisor 3 a 1000 × 10 picture gives 334 × 4; the max keeps each side at
  // least 1.
  const int width = std::max(1, (picture.Width() + divisor - 1) / divisor);
  const int height = std::max(1, (picture.Height() + divisor - 1) / divisor);
  return ReduceBitmapArea(picture, ToxRect(0, 0, SizeOf(picture).X, SizeOf(picture).Y), width,
                          height);
}

// The view copy of a file, upright; the failure's reason when it cannot be decoded.
struct DecodedView {
  std::shared_ptr<ToxBitmap> Bitmap;
  std::string Failure;
};

// With no filter the view comes back with neither a bitmap nor a reason.
DecodedView DecodeView(const std::filesystem::path& file) {
  DecodedView view;
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) return view;
  auto bitmap = std::make_shared<ToxBitmap>();
  const float side = static_cast<float>(ToxPictureOnShow::kViewSide);
  if (filter->LoadThumbnailFromFile(file, side, side, false, *bitmap)) {
    view.Bitmap = std::move(bitmap);
  } else {
    view.Failure = filter->LastFailure();
    if (view.Failure.empty()) view.Failure = "the picture cannot be decoded";
  }
  return view;
}

}  // namespace

// Starts as a 1 × 1 picture, so view_.Upright is set from construction on.
ToxPictureOnShow::ToxPictureOnShow() {
  Clear();
}

ToxPictureOnShow::~ToxPictureOnShow() = default;

void ToxPictureOnShow::Reset() {
  // Cancelling first moves both workers' tickets on, so completions already posted for the
  // previous picture are dropped before they can touch the new state.
  view_work_.Cancel();
  icon_work_.Cancel();
  file_.clear();
  whole_.reset();
  upright_size_ = {};
  orientation_ = {};
  view_ = {};
  icon_.reset();
  icon_shown_.SetSize(1, 1);  // frees the last picture's copy
  asked_divisor_.reset();
  asked_crop_.reset();
}

void ToxPictureOnShow::Clear() {
  ShowBitmap(ToxBitmap(1, 1));
}

void ToxPictureOnShow::ShowBitmap(const ToxBitmap& picture) {
  Reset();
  auto whole = std::make_shared<ToxBitmap>();
  whole->Assign(picture);
  whole_ = whole;
  upright_size_ = SizeOf(picture);
  // Example: a 5000 × 3000 picture gives ceil(5000 / 2048) = 3, a 1667 × 1000 view copy and a
  // scale of 1667 / 5000.
  const int divisor = static_cast<int>(
      std::ceil(std::max(upright_size_.X, upright_size_.Y) / static_cast<float>(kViewSide)));
  view_.Upright = divisor > 1 ? Reduced(*whole_, divisor) : whole_;
  view_.Scale = static_cast<float>(view_.Upright->Width()) / upright_size_.X;
  Orient(view_, view_shown_);
}

std::string ToxPictureOnShow::ShowFile(const std::filesystem::path& file,
                                       ToxPictureOrientation orientation,
                                       const ToxBitmap& thumbnail) {
  // The header only, a read of the file's first bytes: what it rules out (not a picture, too
  // large) leaves the picture on show.
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) return "no image filter is installed";
  const ToxPoint size = filter->GetImageSize(file);
  if (!(size.X >= 1 && size.Y >= 1)) {
    const std::string reason = filter->LastFailure();
    return reason.empty() ? "not a picture that can be read" : reason;
  }
  Reset();
  file_ = file;
  orientation_ = orientation;
  upright_size_ = size;
  if (thumbnail.Width() > 0 && thumbnail.Height() > 0) {
    auto stand_in = std::make_shared<ToxBitmap>();
    stand_in->Assign(thumbnail);
    view_.Upright = stand_in;
  } else {
    view_.Upright = std::make_shared<ToxBitmap>(1, 1);
  }
  view_.Scale = static_cast<float>(view_.Upright->Width()) / size.X;
  Orient(view_, view_shown_);
  RequestView();
  return {};
}

ToxPoint ToxPictureOnShow::Size() const {
  return OrientedSize(upright_size_, orientation_);
}

void ToxPictureOnShow::SetOrientation(ToxPictureOrientation orientation) {
  if (orientation == orientation_) return;
  orientation_ = orientation;
  Orient(view_, view_shown_);
  if (icon_) Orient(*icon_, icon_shown_);
}

bool ToxPictureOnShow::Loading() const {
  return view_work_.Busy() || icon_work_.Busy();
}

void ToxPictureOnShow::Orient(const Copy& copy, ToxBitmap& shown) const {
  if (copy.Upright) OrientBitmap(*copy.Upright, orientation_, shown);
}

void ToxPictureOnShow::RequestView() {
  view_work_.Run([this, file = file_]() -> ToxLatestWork::Completion {
    DecodedView view = DecodeView(file);
    // Built on the worker; runs on the user-interface thread only if no newer ShowFile, ShowBitmap
    // or Clear came between.
    return [this, view = std::move(view)] {
      if (!view.Bitmap) {
        if (OnFailed) OnFailed(view.Failure);
        return;
      }
      view_.Upright = view.Bitmap;
      view_.Scale = static_cast<float>(view.Bitmap->Width()) / upright_size_.X;
      Orient(view_, view_shown_);
      if (OnViewChanged) OnViewChanged();
    };
  });
}

void ToxPictureOnShow::RequestIconSource(const ToxRect& upright_crop, int divisor) {
  // Recorded before the job runs, so SourceFor does not ask again while this request is still in
  // flight.
  asked_divisor_ = divisor;
  asked_crop_ = upright_crop;
  icon_work_.Run([this, file = file_, size = upright_size_, upright_crop,
                  divisor]() -> ToxLatestWork::Completion {
    std::shared_ptr<ToxBitmap> picture;
    std::optional<ToxRect> drawn_for;
    // An exception drops the request but leaves asked_divisor_ set, so the same divisor is not
    // asked for again until another one is needed.
    try {
      ToxIconSource source = LoadIconSource(file, upright_crop);
      if (source.DrawnForCrop) drawn_for = upright_crop;
      picture = std::move(source.Picture);
    } catch (const std::exception&) {
      return nullptr;  // the view copy's failure is the one the user is told
    }
    // The crop follows the picture to its decoded size by the tool's one factor.
    const float scale = static_cast<float>(picture->Width()) / size.X;
    // Example: a file 4000 pixels wide decoded 1000 wide gives a scale of 0.25.
    return [this, picture = std::move(picture), drawn_for, scale, divisor] {
      icon_ = Copy{picture, scale, divisor, drawn_for};
      Orient(*icon_, icon_shown_);
      if (OnIconSourceChanged) OnIconSourceChanged();
    };
  });
}

bool ToxPictureOnShow::IsExact(const ToxRect& upright_crop) const {
  if (!icon_) return false;
  // A drawing counts only for the crop it was drawn for; a pixel copy counts for any crop whose
  // side needs the same divisor.
  if (icon_->DrawnFor) return SameRect(*icon_->DrawnFor, upright_crop);
  return icon_->Divisor == IconDecodeDivisor(Side(upright_crop));
}

ToxRect ToxPictureOnShow::CropIn(const Copy& copy, const ToxRect& upright_crop) const {
  if (copy.DrawnFor) {
    // Drawn for its crop: the crop fills the drawing.
    return OrientRect(ToxRect(0, 0, SizeOf(*copy.Upright).X, SizeOf(*copy.Upright).Y),
                      SizeOf(*copy.Upright), orientation_);
  }
  // Example: a crop from 400 to 800 at scale 0.25 lands from 100 to 200 upright, then is turned
  // within the copy's bitmap size.
  ToxRect scaled = upright_crop;
  MultiplyRect(scaled, copy.Scale, copy.Scale);
  return OrientRect(scaled, SizeOf(*copy.Upright), orientation_);
}

ToxPictureOnShow::IconSource ToxPictureOnShow::SourceFor(const ToxRect& crop) {
  IconSource found;
  if (!(upright_size_.X > 0)) return found;
  // Crops come in as shown; turning them back upright lets the same copies serve every
  // orientation.
  const ToxRect upright_crop = UprightRect(crop, upright_size_, orientation_);
  const int divisor = IconDecodeDivisor(Side(upright_crop));
  if (whole_) {
    // A picture without a file: its reductions are made here, at once.
    if (!icon_ || icon_->Divisor != divisor) {
      std::shared_ptr<const ToxBitmap> reduced = divisor > 1 ? Reduced(*whole_, divisor) : whole_;
      const float scale = static_cast<float>(reduced->Width()) / upright_size_.X;
      icon_ = Copy{std::move(reduced), scale, divisor, std::nullopt};
      Orient(*icon_, icon_shown_);
    }
  } else if (!IsExact(upright_crop)) {
    // A drawing from vectors is made for one crop; pixels serve every crop of their divisor.
    const bool drawn = icon_ && icon_->DrawnFor;
    // A pixel copy is asked for once per divisor; a drawing must also have been asked for this
    // very crop.
    const bool asked = asked_divisor_ == divisor &&
                       (!drawn || (asked_crop_ && SameRect(*asked_crop_, upright_crop)));
    if (!asked) RequestIconSource(upright_crop, divisor);
  }
  // A picture without a file is always exact, because its reductions are made from the whole here.
  found.Exact = whole_ || IsExact(upright_crop);
  // A drawing made for another crop does not show this one; the view copy stands in.
  const bool icon_usable = icon_ && (!icon_->DrawnFor || found.Exact);
  const Copy& copy = icon_usable ? *icon_ : view_;
  const ToxBitmap& shown = icon_usable ? icon_shown_ : view_shown_;
  if (!copy.Upright) return found;
  found.Bitmap = &shown;
  found.Crop = CropIn(copy, upright_crop);
  return found;
}

}  // namespace oxbow
