// Writing a rendered icon as an icns, ico or PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/export_naming.h"
#include "app/icon_render.h"

namespace oxbow {

// Every size an icon can be asked for, largest first.
inline constexpr std::array<int, 8> kSelectableSizes{1024, 512, 256, 128, 64, 48, 32, 16};

// The sizes the user keeps (the size switches); those of kIconSizes are on at first, the large
// ones off.
class ToxSizeSelection {
 public:
  ToxSizeSelection();
  // Only the sizes of kSelectableSizes count; others are never included.
  bool Includes(int size) const;
  void Set(int size, bool on);
  // The master size to render for these sizes: the largest large size selected, else 256.
  int MasterSize() const;

 private:
  std::array<bool, kSelectableSizes.size()> on_{};
};

// The sizes an icns file can hold.
inline constexpr std::array<int, 7> kIcnsSizes{1024, 512, 256, 128, 48, 32, 16};

// Whether a file of Format written with Sizes holds any image: an icns file holds none of 64,
// for example. A PNG file is always the 256 image, and the folder formats hold their whole set.
bool HoldsAnyImage(ToxExportFormat format, const ToxSizeSelection& sizes);

// The master to render for Format: the folder formats' own, 256 for the PNG file (always the
// 256 image), else Sizes.MasterSize().
int MasterSizeFor(ToxExportFormat format, const ToxSizeSelection& sizes);

// The smallest size a file of Format written with Sizes holds, for ToxIconImages::Render: the
// sizes below it need not be drawn.
int SmallestSizeFor(ToxExportFormat format, const ToxSizeSelection& sizes);

// The bytes of the icon file: see WriteIconFile. Raises ToxIconEncodeError, or
// std::invalid_argument for a folder format (see EncodeIconFolder).
std::vector<uint8_t> EncodeIconFile(const ToxIconImages& icon, ToxExportFormat format,
                                    const ToxSizeSelection& sizes);

// The icns file holds the selected sizes among 16, 32, 48, 128 and 256 in the classic elements;
// when 512 or 1024 is selected it also holds those as PNG elements, and the selected sizes of
// 16, 32, 128 and 256 again at double density. Icon must then have been rendered with
// Sizes.MasterSize(). The ico file holds the selected sizes up to 256; a PNG file is the 256
// image whatever the selection. The file is replaced as
// a whole or left as it was; raises ToxIconEncodeError or ToxStreamError on failure.
void WriteIconFile(const ToxIconImages& icon, ToxExportFormat format, const ToxSizeSelection& sizes,
                   const std::filesystem::path& file);

}  // namespace oxbow
