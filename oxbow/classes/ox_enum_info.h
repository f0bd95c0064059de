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

// True when the stringified enumerator list of OX_ENUM ("a, b, c") holds only plain names: an
// explicit value ("a = 2") would part the ordinals from the names.
constexpr bool IsPlainEnumeratorList(std::string_view list) {
  bool in_name = false, after_name = false, any = false;
  for (char c : list) {
    const bool letter = c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (letter || (digit && in_name)) {
      if (after_name) return false;
      in_name = any = true;
    } else if (c == ',') {
      if (!in_name && !after_name) return false;
      in_name = after_name = false;
    } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      after_name = after_name || in_name;
      in_name = false;
    } else {
      return false;
    }
  }
  return any;
}

// Splits a list that IsPlainEnumeratorList accepts into its names.
ToxEnumInfo EnumInfoFromList(std::string_view list);

}  // namespace detail

// Defines `enum Name { values... }` and its value names, found by EnumInfoOf<Name>():
//
//   OX_ENUM(ToxWrapMode, oxWrapTile, oxWrapTileOriginal, oxWrapTileStretch)
#define OX_ENUM(Name, ...)                                                                    \
  enum Name { __VA_ARGS__ };                                                                  \
  static_assert(::oxbow::detail::IsPlainEnumeratorList(#__VA_ARGS__),                         \
                "OX_ENUM takes plain enumerator names");                                      \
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
