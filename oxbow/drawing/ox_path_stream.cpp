// The binary "Path" payload: a little-endian signed 32-bit record count, then per record the
// kind byte, three zero bytes and X, Y as little-endian IEEE singles. A packed form without the
// padding (9 bytes per record) is read too but never written.
#include <bit>

#include "oxbow/drawing/ox_path_data.h"

namespace oxbow {
namespace {

constexpr int64_t kRecordSize = 12;
constexpr int64_t kPackedRecordSize = 9;

void PutUint32(uint8_t* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
}

uint32_t GetUint32(const uint8_t* in) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[i]) << (8 * i);
  return v;
}

// Curve-to records must come in whole groups of three: every reader of the records relies on it.
bool CurvesComplete(const std::vector<ToxPathPoint>& records) {
  size_t run = 0;
  for (const ToxPathPoint& r : records) {
    if (r.Kind == oxPathPointCurveTo) {
      ++run;
    } else {
      if (run % 3 != 0) return false;
      run = 0;
    }
  }
  return run % 3 == 0;
}

}  // namespace

void ToxPathData::WritePath(ToxStream& stream) const {
  std::vector<uint8_t> bytes(4 + records_.size() * kRecordSize, 0);
  PutUint32(bytes.data(), static_cast<uint32_t>(records_.size()));
  uint8_t* out = bytes.data() + 4;
  for (const ToxPathPoint& r : records_) {
    out[0] = r.Kind;
    PutUint32(out + 4, std::bit_cast<uint32_t>(r.Point.X));
    PutUint32(out + 8, std::bit_cast<uint32_t>(r.Point.Y));
    out += kRecordSize;
  }
  stream.WriteBuffer(bytes.data(), bytes.size());
}

bool ToxPathData::ReadPath(ToxStream& stream) {
  const int64_t size = stream.Remaining();
  uint8_t head[4];
  if (size < 4 || stream.Read(head, 4) != 4) return false;
  const auto count = static_cast<int32_t>(GetUint32(head));
  std::vector<ToxPathPoint> records;
  if (count > 0) {
    const int64_t body = size - 4;
    const int64_t record_size = body / count == kPackedRecordSize ? kPackedRecordSize : kRecordSize;
    // Checked before anything is allocated for the count.
    if (body / record_size < count) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(count * record_size));
    if (stream.Read(bytes.data(), bytes.size()) != bytes.size()) return false;
    const int64_t xy = record_size == kPackedRecordSize ? 1 : 4;
    records.reserve(static_cast<size_t>(count));
    for (const uint8_t* in = bytes.data(); in < bytes.data() + bytes.size(); in += record_size) {
      if (in[0] > oxPathPointClose) return false;
      records.push_back({static_cast<ToxPathPointKind>(in[0]),
                         {std::bit_cast<float>(GetUint32(in + xy)),
                          std::bit_cast<float>(GetUint32(in + xy + 4))}});
    }
    if (!CurvesComplete(records)) return false;
  }
  records_.clear();
  records_.reserve(records.size());
  for (const ToxPathPoint& r : records) Append(r.Kind, r.Point);
  return true;
}

}  // namespace oxbow
