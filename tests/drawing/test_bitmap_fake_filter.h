// A filter for bitmap tests that need loading and saving without the platform codecs: it
// stores raw pixels behind the PNG or JPEG signature and records what it was asked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow::testing {

inline const std::string kPngSignature = "\x89PNG\r\n\x1A\n";
inline const std::string kJpegSignature = "\xFF\xD8\xFF";

// What the last filter calls saw and what they answer.
struct FakeFilterLog {
  bool answer = true;
  int loads = 0;
  float rotate = 0;
  std::string format;
  std::string params;
  int64_t stream_position = -1;  // where LoadFromStream found its stream
  int64_t stream_size = -1;
};
FakeFilterLog& FakeLog();

// The fake format: a signature, width and height as 32-bit words, then the pixels.
std::vector<uint8_t> FakeEncode(const ToxBitmap& bitmap, const std::string& signature);

// Installs the fake filter and clears its log for each test; uninstalls it afterwards.
class FakeFilterScope {
 public:
  FakeFilterScope();
  ~FakeFilterScope();
};

}  // namespace oxbow::testing
