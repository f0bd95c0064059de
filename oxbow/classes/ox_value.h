// A property value as the component streams carry it: the common currency of property tables,
// streams, dotted paths and animations.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

// Enumeration values, component references and event handlers travel by name.
struct ToxIdent {
  std::string name;
  bool operator==(const ToxIdent&) const = default;
};
using ToxSetMembers = std::vector<std::string>;
using ToxBytes = std::vector<uint8_t>;

using ToxValue = std::variant<std::monostate, int64_t, double, bool, std::string, WideString,
                              ToxIdent, ToxSetMembers, ToxBytes>;

// Writes one scalar value with the kind the writer picks (integers smallest, floats extended).
void WriteValue(ToxBinaryWriter& writer, const ToxValue& value);

// Reads one scalar value of any kind; lists and collections raise ToxReadError. Every integer
// kind becomes int64_t, every floating kind double, every string kind std::string (UTF-8)
// except wide and Unicode strings, which stay WideString; nil and null become std::monostate.
ToxValue ReadValue(ToxBinaryReader& reader);

// Texts for messages and tests.
std::string ValueToDebugString(const ToxValue& value);

}  // namespace oxbow
