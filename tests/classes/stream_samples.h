// A stream that holds one value of every kind, written out byte by byte, and its text form.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace oxbow::testing {

class ByteBuilder {
 public:
  ByteBuilder& Add(std::initializer_list<int> bytes) {
    for (int b : bytes) bytes_.push_back(static_cast<uint8_t>(b));
    return *this;
  }
  ByteBuilder& Add(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Root object "T" with an empty name and one property "p" per value kind, 0 to 22 in order.
inline std::vector<uint8_t> EveryKindStream() {
  ByteBuilder b;
  b.Add("TPF0").Add({1, 'T', 0});
  b.Add({1, 'p', 0});                                          // null
  b.Add({1, 'p', 1, 2, 5, 0});                                 // list (5)
  b.Add({1, 'p', 2, 0xFF});                                    // int8 -1
  b.Add({1, 'p', 3, 0x7F, 0xFF});                              // int16 -129
  b.Add({1, 'p', 4, 0x00, 0x80, 0, 0});                        // int32 32768
  b.Add({1, 'p', 5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F});   // extended 1.0
  b.Add({1, 'p', 6, 2}).Add("ab");                             // string
  b.Add({1, 'p', 7, 8}).Add("vaClient");                       // identifier
  b.Add({1, 'p', 8});                                          // false
  b.Add({1, 'p', 9});                                          // true
  b.Add({1, 'p', 10, 2, 0, 0, 0, 1, 2});                       // binary
  b.Add({1, 'p', 11, 1, 'a', 2, 'b', 'c', 0});                 // set [a, bc]
  b.Add({1, 'p', 12, 0, 1, 0, 0}).Add(std::string(256, 'x'));  // long string
  b.Add({1, 'p', 13});                                         // nil
  b.Add({1, 'p', 14, 2, 3, 1, 1, 'a', 2, 1, 0, 1, 0, 0});      // collection: [3] a = 1; empty item
  b.Add({1, 'p', 15, 0, 0, 0xC0, 0x3F});                       // single 1.5
  b.Add({1, 'p', 16, 0x40, 0xE2, 0x01, 0, 0, 0, 0, 0});        // currency 12.3456
  b.Add({1, 'p', 17, 0, 0, 0, 0, 0, 0, 0x04, 0x40});           // date 2.5
  b.Add({1, 'p', 18, 1, 0, 0, 0, 0xD6, 0x00});                 // wide string "Ö"
  b.Add({1, 'p', 19, 0, 0, 0, 0x80, 0, 0, 0, 0});              // int64 2^31
  b.Add({1, 'p', 20, 2, 0, 0, 0, 0xC3, 0xA9});                 // UTF-8 string "é"
  b.Add({1, 'p', 21, 1, 0, 0, 0, 'a', 0});                     // Unicode string "a"
  b.Add({1, 'p', 22, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // qword 2^64-1
  b.Add({0, 0});
  return b.Bytes();
}

inline std::string EveryKindText() {
  std::string x64(64, 'x');
  return "object : T\n"
         "  p = Null\n"
         "  p = (\n"
         "    5\n"
         "  )\n"
         "  p = -1\n"
         "  p = -129\n"
         "  p = 32768\n"
         "  p = 1.0\n"
         "  p = 'ab'\n"
         "  p = vaClient\n"
         "  p = False\n"
         "  p = True\n"
         "  p = {0102}\n"
         "  p = [a, bc]\n"
         "  p = '" +
         x64 +
         "' +\n"
         "    '" +
         x64 +
         "' +\n"
         "    '" +
         x64 +
         "' +\n"
         "    '" +
         x64 +
         "'\n"
         "  p = nil\n"
         "  p = <\n"
         "    item [3]\n"
         "      a = 1\n"
         "    end\n"
         "    item\n"
         "    end\n"
         "  >\n"
         "  p = 1.5\n"
         "  p = 12.3456\n"
         "  p = 2.5\n"
         "  p = '\xC3\x96'\n"
         "  p = 2147483648\n"
         "  p = '\xC3\xA9'\n"
         "  p = 'a'\n"
         "  p = 18446744073709551615\n"
         "end\n";
}

}  // namespace oxbow::testing
