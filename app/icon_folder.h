// The icon formats that are folders of PNG files named by size: an iconset (the ten standard
// entries, 16 to 512 at single and double density) and a "hicolor" icon theme tree
// (hicolor/SIZExSIZE/apps/NAME.png, ready to install with an application).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/export_naming.h"
#include "app/icon_render.h"

namespace oxbow {

bool IsFolderFormat(ToxExportFormat format);

// The master a folder format is drawn from: its largest image (1024 for an iconset, 512 for
// hicolor). Raises std::invalid_argument for a one-file format.
int FolderMasterSize(ToxExportFormat format);

struct ToxIconFolderFile {
  std::filesystem::path Path;  // relative to the folder
  int Size = 0;                // pixels per side
  std::vector<uint8_t> Bytes;  // a PNG file
};

// Every file of the folder, encoded. Icon must have been rendered with FolderMasterSize(Format);
// IconName names the hicolor files (one path component). Raises ToxIconEncodeError, or
// std::invalid_argument for a one-file format.
std::vector<ToxIconFolderFile> EncodeIconFolder(const ToxIconImages& icon, ToxExportFormat format,
                                                std::string_view iconName);

}  // namespace oxbow
