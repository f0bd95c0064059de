/*
 * Runs the default image filter to produce a whole encoded file in memory, and turns a missing
 * filter, a false return or empty output into ToxIconEncodeError.
 */
#include "encoders/ox_icon_filter.h"

#include "encoders/ox_icon_error.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

std::vector<uint8_t> EncodeWithFilter(const ToxBitmap& bitmap, const std::string& format) {
  const std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) throw ToxIconEncodeError("No image filter is installed to write " + format);
  ToxMemoryStream stream;
  if (!filter->SaveToStream(stream, bitmap, format, "") || stream.Size() == 0)
    throw ToxIconEncodeError("The image filter could not write " + format);
  return std::move(stream.Bytes());
}

}  // namespace oxbow
