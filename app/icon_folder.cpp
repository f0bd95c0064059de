/*
 * Turns one rendered icon into the PNG files of an iconset or a hicolor theme tree.
 * EncodeIconFolder walks that format's fixed size list and encodes each size through EncodeSize.
 * Sizes ToxIconImages keeps are taken as rendered; the rest are drawn from the 256 image. The icon
 * must therefore have been rendered at FolderMasterSize of the same format.
 */
#include "app/icon_folder.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "encoders/ox_icon_filter.h"

namespace oxbow {

namespace {

struct IconsetEntry {
  const char* Name;
  int Size;
};

// A @2x entry holds twice its named size, so 32, 256 and 512 each appear twice and are encoded
// once per entry.
constexpr std::array<IconsetEntry, 10> kIconsetEntries{{
    {"icon_16x16.png", 16},
    {"icon_16x16@2x.png", 32},
    {"icon_32x32.png", 32},
    {"icon_32x32@2x.png", 64},
    {"icon_128x128.png", 128},
    {"icon_128x128@2x.png", 256},
    {"icon_256x256.png", 256},
    {"icon_256x256@2x.png", 512},
    {"icon_512x512.png", 512},
    {"icon_512x512@2x.png", 1024},
}};

// Sizes 22 and 24 are not kept sizes, so EncodeSize draws them from the 256 image.
constexpr std::array<int, 9> kHicolorSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// The kept image of that size, or one drawn from the 256 image for the sizes nothing else uses.
std::vector<uint8_t> EncodeSize(const ToxIconImages& icon, int size) {
  // A kept size comes from OfSize. That raises std::out_of_range when Render did not draw it, for
  // example 1024 after a 512 master.
  const bool kept =
      std::find(kIconSizes.begin(), kIconSizes.end(), size) != kIconSizes.end() ||
      std::find(kLargeIconSizes.begin(), kLargeIconSizes.end(), size) != kLargeIconSizes.end();
  if (kept) return EncodeWithFilter(icon.OfSize(size), "png");
  ToxBitmap drawn;
  icon.DrawOtherSize(size, drawn);
  return EncodeWithFilter(drawn, "png");
}

}  // namespace

bool IsFolderFormat(ToxExportFormat format) {
  return format == ToxExportFormat::Iconset || format == ToxExportFormat::Hicolor;
}

int FolderMasterSize(ToxExportFormat format) {
  switch (format) {
    case ToxExportFormat::Iconset:
      return 1024;
    case ToxExportFormat::Hicolor:
      return 512;
    case ToxExportFormat::Icns:
    case ToxExportFormat::Ico:
    case ToxExportFormat::Png:
      break;
  }
  // Icns, Ico and Png break out of the switch and reach this throw.
  throw std::invalid_argument("not a folder format");
}

std::vector<ToxIconFolderFile> EncodeIconFolder(const ToxIconImages& icon, ToxExportFormat format,
                                                std::string_view iconName) {
  std::vector<ToxIconFolderFile> files;
  switch (format) {
    case ToxExportFormat::Iconset:
      for (const IconsetEntry& entry : kIconsetEntries)
        files.push_back({entry.Name, entry.Size, EncodeSize(icon, entry.Size)});
      return files;
    case ToxExportFormat::Hicolor:
      for (int size : kHicolorSizes) {
        const std::string side = std::to_string(size);
        // Size 48 with iconName "app" gives hicolor/48x48/apps/app.png.
        const std::filesystem::path path = std::filesystem::path("hicolor") / (side + "x" + side) /
                                           "apps" / (std::string(iconName) + ".png");
        files.push_back({path, size, EncodeSize(icon, size)});
      }
      return files;
    case ToxExportFormat::Icns:
    case ToxExportFormat::Ico:
    case ToxExportFormat::Png:
      break;
  }
  throw std::invalid_argument("not a folder format");
}

}  // namespace oxbow
