// The run-length scheme of icns colour planes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace oxbow {

// Appends Values packed as icns packets to Output and answers the number of bytes appended.
// Runs of 3 to 130 equal bytes become a control byte 128 + 125 ... 255 and the byte; other bytes
// go into literals of 1 to 128 bytes with the control byte Length - 1. A literal stops one byte
// short of a following run of four, and the last input byte always ends a packet of its own
// unless a run takes it.
size_t PackChannel(std::span<const uint8_t> values, std::vector<uint8_t>& output);

// Rewrites one packet of the packets from Start on so that they unpack to the same bytes but
// take more room: the first literal of two or more bytes is split in two (one byte more), or,
// without one, the first run becomes a literal. Readers take colour data exactly as long as the
// raw planes for unpacked data, so packed data must never have that length.
void LengthenPackets(std::vector<uint8_t>& packets, size_t start);

}  // namespace oxbow
