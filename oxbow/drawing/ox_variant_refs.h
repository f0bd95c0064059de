// Object addresses and method pointers carried through a text variant, for data binding. The
// texts live only in memory and are never stored.
#pragma once

#include <string>
#include <string_view>

namespace oxbow {

// A bound method: the object it runs on and its code.
struct ToxMethod {
  void* Data = nullptr;
  void* Code = nullptr;

  bool operator==(const ToxMethod&) const = default;
};

// "oxobj" + the address in decimal, as many digits as it needs.
std::string ObjectToVariant(const void* object);
bool VariantIsObject(std::string_view variant);
// The address after "oxobj", read to the end of the number; nullptr for any other text.
void* VariantToObject(std::string_view variant);

// "oxmet" + data pointer + code pointer, each as 16 upper-case hexadecimal digits.
std::string MethodToVariant(const ToxMethod& method);
bool VariantIsMethod(std::string_view variant);
// Both pointers null unless the text is "oxmet" followed by two readable 16-digit fields.
ToxMethod VariantToMethod(std::string_view variant);

}  // namespace oxbow
