/*
 * Runs the planned exports. ExportOne loads one picture from a file or from the standard input and
 * refuses a crop that misses it. It then renders the icon images into the caller's scratch
 * ToxIconImages and publishes either one encoded file or one encoded folder. RunExport hands items
 * out through a shared atomic counter to a pool of jthreads plus the calling thread, each with its
 * own ToxIconImages, and calls done under one mutex. Exceptions derived from std::exception come
 * back from ExportOne as message text, with memory exhaustion given its own reason.
 */
#include "app/export/export_runner.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "app/export/icon_output.h"
#include "app/export/stdin_picture.h"
#include "app/icon_export.h"
#include "app/icon_folder.h"
#include "app/icon_source.h"
#include "oxbow/codecs/ox_memory_budget.h"

namespace oxbow {

namespace {

// Only left, top and width are shown; a crop with Left 10, Top 5 and Right 74 gives "10,5,64".
std::string CropText(const ToxRect& crop) {
  char text[96];
  std::snprintf(text, sizeof text, "%g,%g,%g", static_cast<double>(crop.Left),
                static_cast<double>(crop.Top), static_cast<double>(crop.Right - crop.Left));
  return text;
}

// Such a crop gives a wholly transparent icon, which nobody asks for on purpose.
void RefuseCropOutsidePicture(const ToxIconSource& source, const std::optional<ToxRect>& asked) {
  const auto width = static_cast<float>(source.Picture->Width());
  const auto height = static_cast<float>(source.Picture->Height());
  const ToxRect& crop = source.Crop;
  // The crop overlaps when it starts before the right and bottom edges and ends past zero; a crop
  // that only touches an edge, such as Right == 0 or Left == width, counts as outside.
  if (crop.Left < width && crop.Right > 0 && crop.Top < height && crop.Bottom > 0) return;
  // The asked crop is quoted when there is one; with none asked the message gives no numbers.
  throw ToxPictureError("the crop " + (asked ? CropText(*asked) + " " : std::string()) +
                        "lies wholly outside the picture");
}

}  // namespace

std::optional<std::string> ExportOne(const ToxExportItem& item, const ToxExportWork& work,
                                     ToxIconImages& images) {
  try {
    // The picture stays counted in the decode budget until its icon is written, so workers
    // holding their pictures together stay within it.
    const ToxKeptDecodeReservation keep;
    // Depends only on the format and the sizes, so it is the same for every item; it is passed to
    // the loader and to the renderer.
    const int masterSize = MasterSizeFor(work.Format, work.Sizes);
    // An item's own crop wins over the work's; when both are empty, no crop is passed.
    const std::optional<ToxRect>& crop = item.Crop ? item.Crop : work.Crop;
    const ToxIconSource source =
        item.Input == kStandardStream
            ? LoadStandardInputSource(crop, work.Settings.Resample, masterSize)
            : LoadIconSource(item.Input, crop, work.Settings.Resample, masterSize);
    // Checked after loading because it needs the picture's width and height.
    RefuseCropOutsidePicture(source, crop);
    images.Render(*source.Picture, source.Crop, work.Settings, masterSize,
                  SmallestSizeFor(work.Format, work.Sizes));
    // Folder formats encode a set of files named after WantedName and publish them as one folder;
    // the others encode one file and publish it the way work.Output says.
    if (IsFolderFormat(work.Format))
      PublishIconFolder(EncodeIconFolder(images, work.Format, item.WantedName.string()), item);
    else
      PublishIcon(EncodeIconFile(images, work.Format, work.Sizes), item, work.Output);
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return "not enough memory";
  } catch (const std::exception& error) {
    return error.what();
  }
}

// Items are handed out in index order but may finish out of order, so done's index tells which
// item it reports.
void RunExport(const std::vector<ToxExportItem>& items, const ToxExportWork& work, int threads,
               const std::function<void(size_t, const std::optional<std::string>&)>& done,
               const std::function<bool()>& cancelled) {
  std::atomic<size_t> next{0};
  std::mutex report;
  const auto worker = [&] {
    ToxIconImages images;
    for (size_t i = next++; i < items.size(); i = next++) {
      // Checked after an index is fetched, so that item is skipped and this worker stops.
      if (cancelled && cancelled()) return;
      const std::optional<std::string> error = ExportOne(items[i], work, images);
      // Only the callback is serialised; the exports themselves run in parallel.
      const std::lock_guard lock(report);
      done(i, error);
    }
  };
  // A threads value below 1 counts as 1, and there are never more workers than items: 8 threads
  // with 3 items gives 3, the calling thread plus 2 jthreads. With no items there is still 1
  // worker, which stops at once.
  const size_t count = std::clamp<size_t>(static_cast<size_t>(std::max(threads, 1)), 1,
                                          std::max<size_t>(items.size(), 1));
  std::vector<std::jthread> pool;
  for (size_t t = 1; t < count; ++t) pool.emplace_back(worker);
  // The jthreads in pool join when it is destroyed as this function ends, so RunExport returns
  // only after every worker has stopped.
  worker();  // the calling thread works too
}

}  // namespace oxbow
