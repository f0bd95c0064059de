/*
 * Turns the stringified enumerator list of OX_ENUM into value names in ordinal order, and finds a
 * name's ordinal ignoring ASCII case.
 */
#include "oxbow/classes/ox_enum_info.h"

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

int ToxEnumInfo::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

ToxEnumInfo detail::EnumInfoFromList(std::string_view list) {
  ToxEnumInfo info;
  while (!Trimmed(list).empty()) {  // a trailing comma ends the list too
    // Splits at each comma and trims each piece, so "a, b ,c" gives "a", "b", "c"; with no comma
    // left, the whole rest is the last name and the list becomes empty.
    const size_t comma = list.find(',');
    info.names.emplace_back(Trimmed(list.substr(0, comma)));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return info;
}

}  // namespace oxbow
