// Raw-data resources: byte blocks the program carries (embedded at build time) and finds by
// name, such as the default style "defaultoxstyle".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace oxbow {

// Makes Data findable under Name (ASCII case ignored); a later registration of the same name
// replaces the earlier one, and empty Data removes it. Data must live as long as the program
// (a static array).
void RegisterRawData(std::string_view name, std::span<const uint8_t> data);
// Nothing when no block carries Name.
std::optional<std::span<const uint8_t>> FindRawData(std::string_view name);

}  // namespace oxbow
