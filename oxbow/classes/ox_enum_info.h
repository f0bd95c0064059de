// Enumerations whose values stream by name: the enumeration and its value names come from one
// list, so the two cannot drift apart.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace oxbow {

// The value names of an enumeration or of a set's members, in ordinal order.
struct ToxEnumInfo {
  std::vector<std::string> names;
  // The ordinal of Name ignoring ASCII case, or -1.
  int IndexOf(std::string_view name) const;
};

namespace detail {
// Splits the stringified enumerator list of OX_ENUM ("a, b, c"); each entry must be a plain
// identifier, so that ordinals run 0, 1, 2 ... like the names.
ToxEnumInfo EnumInfoFromList(std::string_view list);
}  // namespace detail

// Defines `enum Name { values... }` and its value names, found by EnumInfoOf<Name>():
//
//   OX_ENUM(ToxWrapMode, oxWrapTile, oxWrapTileOriginal, oxWrapTileStretch)
#define OX_ENUM(Name, ...)                                                                    \
  enum Name { __VA_ARGS__ };                                                                  \
  inline const ::oxbow::ToxEnumInfo& OxEnumInfo(Name) {                                       \
    static const ::oxbow::ToxEnumInfo info = ::oxbow::detail::EnumInfoFromList(#__VA_ARGS__); \
    return info;                                                                              \
  }

// True for enumerations declared with OX_ENUM.
template <class E>
concept ToxNamedEnum = std::is_enum_v<E> && requires(E e) {
  { OxEnumInfo(e) } -> std::same_as<const ToxEnumInfo&>;
};

template <ToxNamedEnum E>
const ToxEnumInfo& EnumInfoOf() {
  return OxEnumInfo(E{});
}

}  // namespace oxbow
