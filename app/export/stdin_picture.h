// A picture piped into the tool instead of named: read whole into memory and decoded there.
#pragma once

#include <cstddef>
#include <optional>

#include "app/icon_source.h"

namespace oxbow {

// More than any picture file the decoders take in practice; a larger stream is refused before
// it fills the memory.
inline constexpr size_t kMaxStandardInputBytes = size_t{256} << 20;

// Raises ToxUsageError when the standard input is a terminal, where no picture can come from.
void RefuseTerminalInput();

// Reads the standard input to its end and loads it as LoadIconSource loads a file (a drawing
// drawn with the crop filling the master). Raises ToxPictureError when it is empty, too large
// or not a picture.
ToxIconSource LoadStandardInputSource(const std::optional<ToxRect>& crop,
                                      ToxResample resample = ToxResample::Smooth,
                                      int masterSize = kIconMasterSize);

}  // namespace oxbow
