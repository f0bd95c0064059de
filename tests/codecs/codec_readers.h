// The readers of the codecs in one shape, for tables of cases.
#pragma once

#include <cstddef>
#include <cstdint>

#include "oxbow/codecs/ox_decoded_image.h"
#include "oxbow/codecs/ox_icns_reader.h"
#include "oxbow/codecs/ox_jp2_codec.h"
#include "oxbow/codecs/ox_psd_reader.h"
#include "oxbow/codecs/ox_tga_reader.h"

namespace oxbow::test {

struct CodecReader {
  bool (*decode)(const uint8_t* data, size_t size, ToxDecodedImage& out);
  bool (*read_size)(const uint8_t* data, size_t size, int& width, int& height);
};

// The codecs decode no whole PNG; here the PNG elements of icon families never decode.
class NoPngReader final : public IoxPngReader {
 public:
  bool Decode(const uint8_t*, size_t, ToxDecodedImage&) const override { return false; }
  bool ReadSize(const uint8_t*, size_t, int&, int&) const override { return false; }
};

inline constexpr CodecReader kPsd{DecodePsd, ReadPsdSize};
inline constexpr CodecReader kTga{DecodeTga, ReadTgaSize};
inline constexpr CodecReader kJp2{DecodeJp2, ReadJp2Size};
inline constexpr CodecReader kIcns{[](const uint8_t* data, size_t size, ToxDecodedImage& out) {
                                     return DecodeIcns(data, size, NoPngReader(), out);
                                   },
                                   [](const uint8_t* data, size_t size, int& width, int& height) {
                                     return ReadIcnsSize(data, size, NoPngReader(), width, height);
                                   }};

}  // namespace oxbow::test
