// Turning the planned pictures into icon files, several at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/export/export_plan.h"
#include "app/icon_render.h"

namespace oxbow {

struct ToxExportWork {
  ToxExportFormat Format = ToxExportFormat::Icns;
  ToxOutputKind Output = ToxOutputKind::File;
  ToxSizeSelection Sizes;
  std::optional<ToxRect> Crop;
  ToxIconSettings Settings;
};

// Reads, renders and writes one icon (see PublishIcon); answers the reason it failed, or
// nothing. A crop wholly outside the picture fails. Images is the
// caller's scratch space, reused from picture to picture.
std::optional<std::string> ExportOne(const ToxExportItem& item, const ToxExportWork& work,
                                     ToxIconImages& images);

// Runs every item on up to Threads workers, each picture wholly on one of them. Done is called
// once per item as it finishes, never twice at a time. Once Cancelled answers true no further
// picture is started; those being written are finished.
void RunExport(
    const std::vector<ToxExportItem>& items, const ToxExportWork& work, int threads,
    const std::function<void(size_t index, const std::optional<std::string>& error)>& done,
    const std::function<bool()>& cancelled = {});

}  // namespace oxbow
