// The built-in default style: the binary stream made at build time from resources/style.
#pragma once

#include <cstdint>
#include <span>

namespace oxbow {

// The bytes InitializeControls registers as the raw data "defaultoxstyle".
std::span<const uint8_t> DefaultStyleData();

}  // namespace oxbow
