/*
 * Checks the text forms of pointers. An object is "oxobj" followed by its address in decimal. A
 * method is "oxmet" followed by two pointers, each as sixteen hex digits. Reading accepts only an
 * exact prefix and well-formed digits, and anything else gives null pointers. VariantIsObject and
 * VariantIsMethod tell the two forms apart by their prefix.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "oxbow/drawing/ox_variant_refs.h"

namespace oxbow {
namespace {

void* Address(uintptr_t value) {
  return reinterpret_cast<void*>(value);
}

TEST(ObjectVariant, RoundTripsFullWidthAddresses) {
  int local = 0;
  const auto heap = std::make_unique<int>(0);
  for (void* object : {static_cast<void*>(&local), static_cast<void*>(heap.get()),
                       Address(0x7FFF12345678), Address(UINTPTR_MAX), Address(1)}) {
    const std::string variant = ObjectToVariant(object);
    EXPECT_TRUE(variant.starts_with("oxobj"));
    EXPECT_TRUE(VariantIsObject(variant));
    EXPECT_FALSE(VariantIsMethod(variant));
    EXPECT_EQ(VariantToObject(variant), object) << variant;
  }
  // The address is written in plain decimal, with no padding to a fixed width.
  EXPECT_EQ(ObjectToVariant(Address(140737488355328)), "oxobj140737488355328");
  EXPECT_EQ(ObjectToVariant(nullptr), "oxobj0");
}

TEST(ObjectVariant, OtherTextsGiveNull) {
  for (std::string_view text : {"", "oxobj", "oxobjx12", "OXOBJ12", " oxobj12", "12",
                                "oxobj99999999999999999999999", "oxmet12"}) {
    EXPECT_EQ(VariantToObject(text), nullptr) << text;
  }
  EXPECT_FALSE(VariantIsObject("xoxobj1"));
  // The reader stops at the first non-digit and ignores what follows it.
  EXPECT_EQ(VariantToObject("oxobj42 and more"), Address(42));  // reads to the end of the number
}

TEST(MethodVariant, SixteenUpperCaseDigitsPerPointer) {
  const ToxMethod method{Address(0x00007FFFABCDEF01), Address(0x0000555512345678)};
  const std::string variant = MethodToVariant(method);
  EXPECT_EQ(variant, "oxmet00007FFFABCDEF010000555512345678");
  EXPECT_TRUE(VariantIsMethod(variant));
  EXPECT_FALSE(VariantIsObject(variant));
  EXPECT_EQ(VariantToMethod(variant), method);
  // Lower-case hex is accepted when reading, even though writing uses upper case.
  EXPECT_EQ(VariantToMethod("oxmet00007fffabcdef010000555512345678"), method);

  const ToxMethod extremes{Address(UINTPTR_MAX), nullptr};
  EXPECT_EQ(VariantToMethod(MethodToVariant(extremes)), extremes);
}

TEST(MethodVariant, MalformedTextsGiveNullPointers) {
  // The cases are: one pointer only, one digit short, a non-hex 'G', a sign, the object prefix and
  // an upper-case prefix. Each of them yields a default, all-null ToxMethod.
  for (std::string_view text :
       {"", "oxmet", "oxmet00007FFFABCDEF01", "oxmet00007FFFABCDEF01000055551234567",
        "oxmet00007FFFABCDEF01000055551234567G", "oxmet-0007FFFABCDEF010000555512345678",
        "oxobj00007FFFABCDEF010000555512345678", "OXMET00007FFFABCDEF010000555512345678"}) {
    EXPECT_EQ(VariantToMethod(text), ToxMethod{}) << text;
  }
}

}  // namespace
}  // namespace oxbow
