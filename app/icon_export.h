// Writing a rendered icon as an icns, ico or PNG file.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/export_naming.h"
#include "app/icon_render.h"

namespace oxbow {

// The sizes the user keeps (the size switches); all on at first.
class ToxSizeSelection {
 public:
  ToxSizeSelection() { on_.fill(true); }
  // Only the sizes of kIconSizes count; others are never included.
  bool Includes(int size) const;
  void Set(int size, bool on);

 private:
  std::array<bool, kIconSizes.size()> on_{};
};

// The sizes an icns file can hold.
inline constexpr std::array<int, 5> kIcnsSizes{256, 128, 48, 32, 16};

// Whether a file of Format written with Sizes holds any image: an icns file holds none of 64,
// for example. A PNG file is always the 256 image.
bool HoldsAnyImage(ToxExportFormat format, const ToxSizeSelection& sizes);

// The bytes of the icon file: see WriteIconFile. Raises ToxIconEncodeError.
std::vector<uint8_t> EncodeIconFile(const ToxIconImages& icon, ToxExportFormat format,
                                    const ToxSizeSelection& sizes);

// The icns file holds the selected sizes among 16, 32, 48, 128 and 256, the ico file those
// among all six; a PNG file is the 256 image whatever the selection. The file is replaced as
// a whole or left as it was; raises ToxIconEncodeError or ToxStreamError on failure.
void WriteIconFile(const ToxIconImages& icon, ToxExportFormat format, const ToxSizeSelection& sizes,
                   const std::filesystem::path& file);

}  // namespace oxbow
