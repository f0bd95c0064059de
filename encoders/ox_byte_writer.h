// Appending numbers and codes to a byte vector.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace oxbow {

// Most significant byte first, shifting by 24, 16, 8 and 0, so 0x12345678 appends 12 34 56 78, the
// order icns lengths use.
inline void WriteBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// Low byte first: 40 appends 28 00.
inline void WriteLittleEndian16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

// Least significant byte first: 40 appends 28 00 00 00.
inline void WriteLittleEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(value >> shift));
}

// Each char becomes one byte, with no terminator or length, so a four-character code such as
// "icns" takes exactly four bytes.
inline void WriteText(std::vector<uint8_t>& out, std::string_view text) {
  for (char c : text) out.push_back(uint8_t(c));
}

inline void WriteBytes(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace oxbow
