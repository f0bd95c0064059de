// Path text -> path -> text. The written text must read back to the same figures with the same
// coordinates to the text form's three decimals, and writing it again must give the same text.
// The first text may still differ from the second where a fractional value printed as "n.000"
// reads back whole and is then written as "n"; nowhere else.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/drawing/ox_path_data.h"

namespace {

bool WithinTextPrecision(float a, float b) {
  return std::abs(a - b) <= 0.0005f + std::abs(a) * 2e-7f;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  oxbow::ToxPathData first;
  first.SetData(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string first_text = first.Data();

  oxbow::ToxPathData second;
  second.SetData(first_text);
  const std::string second_text = second.Data();
  Check(first_text.find(".000") != std::string::npos || second_text == first_text);

  const auto& a = first.PathData();
  const auto& b = second.PathData();
  Check(a.size() == b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    Check(a[i].Kind == b[i].Kind);
    Check(WithinTextPrecision(a[i].Point.X, b[i].Point.X));
    Check(WithinTextPrecision(a[i].Point.Y, b[i].Point.Y));
  }

  oxbow::ToxPathData third;
  third.SetData(second_text);
  Check(third.Data() == second_text);

  // The binary form keeps every record exactly.
  oxbow::ToxMemoryStream stream;
  first.WritePath(stream);
  stream.SetPosition(0);
  oxbow::ToxPathData read;
  Check(read.ReadPath(stream) && read.PathData() == first.PathData());

  oxbow::ToxPolygon polygon;
  first.FlattenToPolygon(polygon, 1);
  return 0;
}
