/*
 * Turns object addresses and bound methods into marker-prefixed strings and back. Objects are
 * written in decimal after the object marker. Methods are written as two fixed-width upper-case
 * hex fields after the method marker, built by PointerToHex and read back by HexToPointer. Each
 * reader checks its marker first and answers nullptr or an empty ToxMethod for text it cannot
 * read.
 */
#include "oxbow/drawing/ox_variant_refs.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace oxbow {

namespace {

constexpr std::string_view kObjectMarker = "oxobj";
constexpr std::string_view kMethodMarker = "oxmet";
// Wide enough for a 64-bit address: narrower fields would cut pointers short.
constexpr size_t kPointerDigits = 2 * sizeof(uintptr_t);

std::string PointerToHex(const void* pointer) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto value = reinterpret_cast<uintptr_t>(pointer);
  // Zero-padding to a fixed width lets the two method fields be split by position. With 8-byte
  // pointers, address 0x1F becomes fourteen zeros followed by "1F".
  std::string text(kPointerDigits, '0');
  for (size_t i = 0; i < kPointerDigits; ++i)
    text[i] = kDigits[(value >> (4 * (kPointerDigits - 1 - i))) & 0xF];
  return text;
}

std::optional<uintptr_t> HexToPointer(std::string_view digits) {
  uintptr_t value = 0;
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  // Rejects fields of the wrong length, unreadable text and trailing characters. from_chars in
  // base 16 accepts lower-case digits as well.
  if (digits.size() != kPointerDigits || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::string ObjectToVariant(const void* object) {
  return std::string(kObjectMarker) + std::to_string(reinterpret_cast<uintptr_t>(object));
}

bool VariantIsObject(std::string_view variant) {
  return variant.starts_with(kObjectMarker);
}

void* VariantToObject(std::string_view variant) {
  if (!VariantIsObject(variant)) return nullptr;
  const std::string_view digits = variant.substr(kObjectMarker.size());
  uintptr_t address = 0;
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), address);
  // An empty or non-numeric tail gives an error here and so nullptr.
  if (error != std::errc()) return nullptr;
  return reinterpret_cast<void*>(address);
}

std::string MethodToVariant(const ToxMethod& method) {
  return std::string(kMethodMarker) + PointerToHex(method.Data) + PointerToHex(method.Code);
}

bool VariantIsMethod(std::string_view variant) {
  return variant.starts_with(kMethodMarker);
}

ToxMethod VariantToMethod(std::string_view variant) {
  if (!VariantIsMethod(variant)) return {};
  const std::string_view payload = variant.substr(kMethodMarker.size());
  // Text longer than the two fields is still accepted; only the first 2 × kPointerDigits
  // characters are read.
  if (payload.size() < 2 * kPointerDigits) return {};
  const auto data = HexToPointer(payload.substr(0, kPointerDigits));
  const auto code = HexToPointer(payload.substr(kPointerDigits, kPointerDigits));
  if (!data || !code) return {};
  return {reinterpret_cast<void*>(*data), reinterpret_cast<void*>(*code)};
}

}  // namespace oxbow
