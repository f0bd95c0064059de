#include "app/icon_export.h"

#include <algorithm>

#include "encoders/ox_atomic_file.h"
#include "encoders/ox_icns_encoder.h"
#include "encoders/ox_ico_encoder.h"
#include "encoders/ox_icon_filter.h"

namespace oxbow {

namespace {

int SizeSlot(int size) {
  const auto* found = std::find(kIconSizes.begin(), kIconSizes.end(), size);
  return found == kIconSizes.end() ? -1 : static_cast<int>(found - kIconSizes.begin());
}

}  // namespace

bool ToxSizeSelection::Includes(int size) const {
  const int slot = SizeSlot(size);
  return slot >= 0 && on_[static_cast<size_t>(slot)];
}

void ToxSizeSelection::Set(int size, bool on) {
  const int slot = SizeSlot(size);
  if (slot >= 0) on_[static_cast<size_t>(slot)] = on;
}

bool HoldsAnyImage(ToxExportFormat format, const ToxSizeSelection& sizes) {
  switch (format) {
    case ToxExportFormat::Icns:
      return std::any_of(kIcnsSizes.begin(), kIcnsSizes.end(),
                         [&](int size) { return sizes.Includes(size); });
    case ToxExportFormat::Ico:
      return std::any_of(kIconSizes.begin(), kIconSizes.end(),
                         [&](int size) { return sizes.Includes(size); });
    case ToxExportFormat::Png:
      break;
  }
  return true;
}

std::vector<uint8_t> EncodeIconFile(const ToxIconImages& icon, ToxExportFormat format,
                                    const ToxSizeSelection& sizes) {
  const auto checked = [&](int size) {
    return sizes.Includes(size) ? &icon.OfSize(size) : nullptr;
  };
  switch (format) {
    case ToxExportFormat::Icns:
      return EncodeIcns(checked(16), checked(32), checked(48), checked(128), checked(256));
    case ToxExportFormat::Ico:
      return EncodeIco(checked(16), checked(32), checked(48), checked(64), checked(128),
                       checked(256));
    case ToxExportFormat::Png:
      break;
  }
  return EncodeWithFilter(icon.OfSize(256), "png");
}

void WriteIconFile(const ToxIconImages& icon, ToxExportFormat format, const ToxSizeSelection& sizes,
                   const std::filesystem::path& file) {
  WriteFileAtomically(file, EncodeIconFile(icon, format, sizes));
}

}  // namespace oxbow
