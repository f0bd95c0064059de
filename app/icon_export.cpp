/*
 * Maps a size selection onto the icon formats and encodes the rendered images into one file.
 * ToxSizeSelection keeps one flag per entry of kSelectableSizes. MasterSizeFor and SmallestSizeFor
 * give the renderer the largest and smallest image a format needs, and EncodeIconFile then takes
 * those images from ToxIconImages. For icns, the selected sizes fill the plain 16, 32, 48, 128 and
 * 256 slots. When any large size is chosen, icns also gets PNG elements, double-density ones
 * included. Ico takes the selected sizes from 16 to 256, and png takes one 256 image.
 */
#include "app/icon_export.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "app/icon_folder.h"
#include "encoders/ox_atomic_file.h"
#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_ico_encoder.h"
#include "encoders/ox_icon_filter.h"

namespace oxbow {

namespace {

// -1 marks a size that is not selectable; Includes reads it as off, and Set ignores it.
int SizeSlot(int size) {
  const auto* found = std::find(kSelectableSizes.begin(), kSelectableSizes.end(), size);
  return found == kSelectableSizes.end() ? -1 : static_cast<int>(found - kSelectableSizes.begin());
}

// The double-density elements stand for a point size but hold twice as many pixels.
struct DoubleDensity {
  std::string_view Code;
  int PointSize;
};
// EncodeIcnsFile doubles PointSize, so ic11 holds the 32 image, ic12 the 64, ic13 the 256 and ic14
// the 512.
constexpr std::array<DoubleDensity, 4> kDoubleDensity{
    {{"ic11", 16}, {"ic12", 32}, {"ic13", 128}, {"ic14", 256}}};

bool WantsLargeIcns(const ToxSizeSelection& sizes) {
  return std::any_of(kLargeIconSizes.begin(), kLargeIconSizes.end(),
                     [&](int size) { return sizes.Includes(size); });
}

std::vector<uint8_t> EncodeIcnsFile(const ToxIconImages& icon, const ToxSizeSelection& sizes) {
  const auto checked = [&](int size) {
    return sizes.Includes(size) ? &icon.OfSize(size) : nullptr;
  };
  std::vector<ToxIcnsPng> png;
  // Without any large size no PNG element is written, not even the double-density ones for small
  // sizes.
  if (WantsLargeIcns(sizes)) {
    for (const DoubleDensity& d : kDoubleDensity)
      if (sizes.Includes(d.PointSize)) png.push_back({d.Code, &icon.OfSize(d.PointSize * 2)});
    if (sizes.Includes(512)) png.push_back({"ic09", &icon.OfSize(512)});
    if (sizes.Includes(1024)) png.push_back({"ic10", &icon.OfSize(1024)});
  }
  // checked gives null for unselected sizes, so EncodeIcns receives only the selected plain
  // images.
  return EncodeIcns(checked(16), checked(32), checked(48), checked(128), checked(256), png);
}

}  // namespace

ToxSizeSelection::ToxSizeSelection() {
  // Every size in kIconSizes starts selected; Set ignores any size not in kSelectableSizes.
  for (int size : kIconSizes) Set(size, true);
}

// Answers the first selected size in kLargeIconSizes order, or kIconMasterSize when none is
// selected.
int ToxSizeSelection::MasterSize() const {
  for (int size : kLargeIconSizes)
    if (Includes(size)) return size;
  return kIconMasterSize;
}

bool ToxSizeSelection::Includes(int size) const {
  const int slot = SizeSlot(size);
  return slot >= 0 && on_[static_cast<size_t>(slot)];
}

void ToxSizeSelection::Set(int size, bool on) {
  const int slot = SizeSlot(size);
  if (slot >= 0) on_[static_cast<size_t>(slot)] = on;
}

bool HoldsAnyImage(ToxExportFormat format, const ToxSizeSelection& sizes) {
  // Icns counts only kIcnsSizes and ico counts kIconSizes, so one selection can hold images for
  // one format and none for the other; png and the folder formats do not read the selection here.
  switch (format) {
    case ToxExportFormat::Icns:
      return std::any_of(kIcnsSizes.begin(), kIcnsSizes.end(),
                         [&](int size) { return sizes.Includes(size); });
    case ToxExportFormat::Ico:
      return std::any_of(kIconSizes.begin(), kIconSizes.end(),
                         [&](int size) { return sizes.Includes(size); });
    case ToxExportFormat::Png:
    case ToxExportFormat::Iconset:
    case ToxExportFormat::Hicolor:
      break;
  }
  return true;
}

int MasterSizeFor(ToxExportFormat format, const ToxSizeSelection& sizes) {
  if (format == ToxExportFormat::Png) return kIconMasterSize;
  // Png is always rendered at kIconMasterSize, folder formats at FolderMasterSize, and one-file
  // formats at the selection's master size.
  return IsFolderFormat(format) ? FolderMasterSize(format) : sizes.MasterSize();
}

int SmallestSizeFor(ToxExportFormat format, const ToxSizeSelection& sizes) {
  if (format == ToxExportFormat::Png) return kIconMasterSize;
  if (IsFolderFormat(format)) return kIconSizes.back();
  // An icns file holds no 64 image; its double-density images are twice a selected size, so
  // never the smallest.
  int smallest = kIconMasterSize;
  // For example, ico with 16 and 64 selected gives 16, and icns with 64 and 256 gives 256; with no
  // counted size selected, the result stays kIconMasterSize.
  for (int size : kIconSizes)
    if (sizes.Includes(size) && (format == ToxExportFormat::Ico || size != 64))
      smallest = std::min(smallest, size);
  return smallest;
}

std::vector<uint8_t> EncodeIconFile(const ToxIconImages& icon, ToxExportFormat format,
                                    const ToxSizeSelection& sizes) {
  const auto checked = [&](int size) {
    return sizes.Includes(size) ? &icon.OfSize(size) : nullptr;
  };
  switch (format) {
    case ToxExportFormat::Icns:
      return EncodeIcnsFile(icon, sizes);
    case ToxExportFormat::Ico:
      return EncodeIco(checked(16), checked(32), checked(48), checked(64), checked(128),
                       checked(256));
    case ToxExportFormat::Png:
      break;
    case ToxExportFormat::Iconset:
    case ToxExportFormat::Hicolor:
      // ExportOne routes folder formats to EncodeIconFolder, so they never reach this branch from
      // there.
      throw std::invalid_argument("a folder format is not one file");
  }
  // Png writes only the 256 image, whatever the selection holds.
  return EncodeWithFilter(icon.OfSize(256), "png");
}

void WriteIconFile(const ToxIconImages& icon, ToxExportFormat format, const ToxSizeSelection& sizes,
                   const std::filesystem::path& file) {
  // Encoding happens before WriteFileAtomically is called, so an encoding failure leaves the file
  // untouched.
  WriteFileAtomically(file, EncodeIconFile(icon, format, sizes));
}

}  // namespace oxbow
