/*
 * Reads a picture for the '-' input from the standard input. ReadStandardInput collects every byte
 * up to the size limit. LoadStandardInputSource decodes those bytes with the default filter into a
 * bitmap and attaches the given crop or the default centred square. main calls RefuseTerminalInput
 * for a '-' input before the output is prepared, so a terminal is refused instead of read.
 */
#include "app/cli/stdin_picture.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/cli/cli_options.h"
#include "app/default_crop.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow {

namespace {

std::vector<uint8_t> ReadStandardInput() {
  std::vector<uint8_t> bytes;
  constexpr size_t kChunk = size_t{1} << 20;
  for (;;) {
    const size_t filled = bytes.size();
    // The buffer grows by 1 MiB before each read and is then cut back to the bytes actually read.
    bytes.resize(filled + kChunk);
    const ssize_t got = read(STDIN_FILENO, bytes.data() + filled, kChunk);
    // A read interrupted by a signal drops the unused space and is retried.
    if (got < 0 && errno == EINTR) {
      bytes.resize(filled);
      continue;
    }
    if (got < 0)
      throw ToxPictureError(std::string("cannot read the standard input: ") + std::strerror(errno));
    bytes.resize(filled + static_cast<size_t>(got));
    // A read of 0 bytes is end of input.
    if (got == 0) return bytes;
    // The limit is checked after each read, so at most one chunk past it is read before the error.
    if (bytes.size() > kMaxStandardInputBytes)
      throw ToxPictureError("the standard input holds more than " +
                            std::to_string(kMaxStandardInputBytes >> 20) + " MiB");
  }
}

}  // namespace

void RefuseTerminalInput() {
  if (isatty(STDIN_FILENO))
    throw ToxUsageError("the standard input is a terminal: pipe a picture into it for '-'");
}

ToxIconSource LoadStandardInputSource(const std::optional<ToxRect>& crop) {
  const std::vector<uint8_t> bytes = ReadStandardInput();
  if (bytes.empty()) throw ToxPictureError("the standard input is empty");
  std::unique_ptr<ToxFilter> filter = CreateDefaultFilter();
  if (!filter) throw std::logic_error("no image filter is installed");
  ToxIconSource source;
  source.Picture = std::make_unique<ToxBitmap>();
  ToxReadOnlyMemoryStream stream(bytes.data(), bytes.size());
  if (!filter->LoadFromStream(stream, *source.Picture))
    throw ToxPictureError("the standard input holds no picture that can be read");
  // An explicit --crop is used as given; otherwise the default crop is computed from the decoded
  // width and height.
  source.Crop = crop ? *crop
                     : DefaultCrop(static_cast<float>(source.Picture->Width()),
                                   static_cast<float>(source.Picture->Height()));
  return source;
}

}  // namespace oxbow
