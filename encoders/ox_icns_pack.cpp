#include "encoders/ox_icns_pack.h"

#include <algorithm>

namespace oxbow {
namespace {

constexpr size_t kMaxRun = 130;
constexpr size_t kMaxLiteral = 128;

// Bytes from P on equal to the byte at P, the byte itself included, at most kMaxRun.
size_t RunLength(std::span<const uint8_t> v, size_t p) {
  size_t length = 1;
  while (p + length < v.size() && length < kMaxRun && v[p + length] == v[p]) ++length;
  return length;
}

// The literal ends four bytes before the first four equal bytes, or one byte short of the end.
// May answer 0 or less; values beyond kMaxLiteral are cut to it, so the walk stops there.
long LiteralLength(std::span<const uint8_t> v, size_t p) {
  const size_t remaining = v.size() - p;
  if (remaining == 1) return 1;
  int equal = 0;
  for (size_t k = 1; k < remaining; ++k) {
    if (k >= kMaxLiteral + 4) return kMaxLiteral;
    if (v[p + k] != v[p + k - 1]) {
      equal = 0;
    } else if (++equal == 3) {
      return static_cast<long>(k) - 4;
    }
  }
  return std::min<long>(static_cast<long>(remaining) - 1, kMaxLiteral);
}

}  // namespace

size_t PackChannel(std::span<const uint8_t> values, std::vector<uint8_t>& output) {
  const size_t start = output.size();
  size_t p = 0;
  while (p < values.size()) {
    const size_t run = RunLength(values, p);
    const long literal = LiteralLength(values, p);
    if (run > 2) {
      output.push_back(static_cast<uint8_t>(run + 125));
      output.push_back(values[p]);
      p += run;
      continue;
    }
    const size_t count = literal < 1 ? run : static_cast<size_t>(literal);
    output.push_back(static_cast<uint8_t>(count - 1));
    output.insert(output.end(), values.begin() + p, values.begin() + p + count);
    p += count;
  }
  return output.size() - start;
}

void LengthenPackets(std::vector<uint8_t>& packets, size_t start) {
  const auto isLiteral = [](uint8_t control) { return control < 128; };
  const auto packetSize = [&](size_t at) {
    return isLiteral(packets[at]) ? size_t{packets[at]} + 2 : size_t{2};
  };
  for (size_t at = start; at < packets.size(); at += packetSize(at)) {
    if (isLiteral(packets[at]) && packets[at] >= 1) {
      const uint8_t rest = static_cast<uint8_t>(packets[at] - 1);
      packets[at] = 0;  // a literal of its first byte, then one of the others
      packets.insert(packets.begin() + static_cast<long>(at) + 2, rest);
      return;
    }
  }
  for (size_t at = start; at < packets.size(); at += packetSize(at)) {
    if (!isLiteral(packets[at])) {
      const size_t count = size_t{packets[at]} - 125;
      const uint8_t value = packets[at + 1];
      packets[at] = static_cast<uint8_t>(count - 1);
      packets.insert(packets.begin() + static_cast<long>(at) + 2, count - 1, value);
      return;
    }
  }
}

}  // namespace oxbow
