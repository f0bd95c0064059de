/*
 * Decodes JPEG 2000 files and raw code streams held in memory into premultiplied 8-bit RGBA, and
 * writes lossless four-component JP2 files, all through OpenJPEG with its messages silenced.
 * Reading goes through OpenInput, which sniffs the format, builds a strict decompressor, attaches
 * a stream whose callbacks read an InputBuffer over the caller's bytes, and reads the header. The
 * header readers stop there, while DecodeJp2Reduced checks sizes and colour space, decodes, and
 * maps each component through a ComponentReader into pixels. Encoding un-premultiplies each pixel
 * into four components and writes through callbacks that grow a byte vector. The unique_ptr
 * aliases destroy each OpenJPEG object on every early return.
 */
#include "oxbow/codecs/ox_jp2_codec.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "oxbow/codecs/ox_image_format.h"
#include "oxbow/codecs/ox_pixel_alpha.h"

namespace oxbow {
namespace {

struct CodecDeleter {
  void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
  void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter {
  void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
using CodecPtr = std::unique_ptr<opj_codec_t, CodecDeleter>;
using StreamPtr = std::unique_ptr<opj_stream_t, StreamDeleter>;
using ImagePtr = std::unique_ptr<opj_image_t, ImageDeleter>;

// Discards every info, warning and error message; failures still show through the return values
// checked below.
void Silent(const char*, void*) {}

void SilenceCodec(opj_codec_t* codec) {
  opj_set_info_handler(codec, Silent, nullptr);
  opj_set_warning_handler(codec, Silent, nullptr);
  opj_set_error_handler(codec, Silent, nullptr);
}

// A read-only view of the caller's bytes.
struct InputBuffer {
  const uint8_t* data;
  size_t size;
  size_t position = 0;
};

// Copies up to Count bytes from the current position and answers (OPJ_SIZE_T)-1, the end-of-data
// value of OpenJPEG read callbacks, once nothing is left. Example: size 100, position 90, count 64
// copies 10 bytes and leaves position at 100; the next call answers -1.
OPJ_SIZE_T ReadInput(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* in = static_cast<InputBuffer*>(user);
  // Position never exceeds Size, because skip and seek refuse to pass the end, so this subtraction
  // cannot wrap.
  const size_t n = std::min<size_t>(count, in->size - in->position);
  if (n == 0) return static_cast<OPJ_SIZE_T>(-1);
  std::memcpy(buffer, in->data + in->position, n);
  in->position += n;
  return n;
}

OPJ_OFF_T SkipInput(OPJ_OFF_T count, void* user) {
  auto* in = static_cast<InputBuffer*>(user);
  // Refuses backward skips and skips beyond the end with -1; a skip that lands exactly on the end
  // is allowed.
  if (count < 0 || static_cast<uint64_t>(count) > in->size - in->position) return -1;
  in->position += static_cast<size_t>(count);
  return count;
}

OPJ_BOOL SeekInput(OPJ_OFF_T offset, void* user) {
  auto* in = static_cast<InputBuffer*>(user);
  // An offset equal to Size is accepted and leaves the next read at end of data.
  if (offset < 0 || static_cast<uint64_t>(offset) > in->size) return OPJ_FALSE;
  in->position = static_cast<size_t>(offset);
  return OPJ_TRUE;
}

// A growable output block with a write position.
struct OutputBuffer {
  std::vector<uint8_t>& bytes;
  size_t position = 0;
};

OPJ_SIZE_T WriteOutput(void* buffer, OPJ_SIZE_T count, void* user) {
  auto* out = static_cast<OutputBuffer*>(user);
  // Grows the vector only when the write reaches past its end, so writes after a backward seek
  // overwrite bytes in place. Example: 20 bytes held, position 8, count 16 resizes to 24.
  if (out->position + count > out->bytes.size()) out->bytes.resize(out->position + count);
  std::memcpy(out->bytes.data() + out->position, buffer, count);
  out->position += count;
  return count;
}

// The JP2 writer skips over box headers that it fills in later: skipping past the end grows.
OPJ_OFF_T SkipOutput(OPJ_OFF_T count, void* user) {
  auto* out = static_cast<OutputBuffer*>(user);
  // A backward skip is refused; the writer moves backward only through SeekOutput.
  if (count < 0) return -1;
  out->position += static_cast<size_t>(count);
  if (out->position > out->bytes.size()) out->bytes.resize(out->position);
  return count;
}

OPJ_BOOL SeekOutput(OPJ_OFF_T offset, void* user) {
  auto* out = static_cast<OutputBuffer*>(user);
  // Only positions within the bytes already written, or at their end, are accepted.
  if (offset < 0 || static_cast<uint64_t>(offset) > out->bytes.size()) return OPJ_FALSE;
  out->position = static_cast<size_t>(offset);
  return OPJ_TRUE;
}

// Codec and stream over Data, with the header read; null parts on failure.
struct OpenedInput {
  InputBuffer buffer;
  CodecPtr codec;
  StreamPtr stream;
  ImagePtr image;
};

// Succeeds only for data sniffed as JP2 or raw code stream, and picks the matching decompressor.
// The stream holds the address of In.buffer, so In must not move while the stream is in use. On
// failure the parts already made stay in In and are destroyed with it.
bool OpenInput(const uint8_t* data, size_t size, OpenedInput& in) {
  const ToxImageFormat format = SniffImageFormat(data, size);
  if (format != ToxImageFormat::Jp2 && format != ToxImageFormat::J2k) return false;
  in.buffer = InputBuffer{data, size};
  in.codec.reset(
      opj_create_decompress(format == ToxImageFormat::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
  if (!in.codec) return false;
  SilenceCodec(in.codec.get());
  opj_dparameters_t parameters;
  opj_set_default_decoder_parameters(&parameters);
  if (!opj_setup_decoder(in.codec.get(), &parameters)) return false;
  // A truncated code stream is an error, not a partly grey picture.
  if (!opj_decoder_set_strict_mode(in.codec.get(), OPJ_TRUE)) return false;
  in.stream.reset(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
  if (!in.stream) return false;
  opj_stream_set_user_data(in.stream.get(), &in.buffer, nullptr);
  // Tells the stream how many bytes exist in total, matching what ReadInput will deliver.
  opj_stream_set_user_data_length(in.stream.get(), size);
  opj_stream_set_read_function(in.stream.get(), ReadInput);
  opj_stream_set_skip_function(in.stream.get(), SkipInput);
  opj_stream_set_seek_function(in.stream.get(), SeekInput);
  opj_image_t* image = nullptr;
  if (!opj_read_header(in.stream.get(), in.codec.get(), &image)) {
    // Whatever image the failed read left is destroyed here, since In.image has not taken
    // ownership yet.
    opj_image_destroy(image);
    return false;
  }
  in.image.reset(image);
  return true;
}

// The picture's extent at full resolution; any size the header can hold.
bool FullExtent(const opj_image_t& image, int64_t& width, int64_t& height) {
  // An empty or inverted area fails. The subtraction is done in 64 bits, so extents across the
  // whole 32-bit range do not wrap.
  if (image.x1 <= image.x0 || image.y1 <= image.y0) return false;
  width = int64_t{image.x1} - image.x0;
  height = int64_t{image.y1} - image.y0;
  return true;
}

// Ceil(Value / 2^Reduce).
int64_t CeilShift(int64_t value, int reduce) {
  // Example: Value 13, Reduce 2 gives (13 + 3) >> 2 = 4. Reduce 0 returns Value unchanged.
  return (value + (int64_t{1} << reduce) - 1) >> reduce;
}

// The extent decoded at 1 / 2^Reduce of the full resolution, within the size limit.
bool ReducedExtent(const opj_image_t& image, int reduce, int& width, int& height) {
  int64_t w = 0, h = 0;
  if (!FullExtent(image, w, h)) return false;
  // The reduced extent comes from the reduced corners, not from shifting the width, because the
  // origin changes the rounding. Example: x0 1, x1 6, Reduce 1 gives ceil(6/2) - ceil(1/2) = 3 - 1
  // = 2, whereas ceil(5/2) would give 3.
  w = CeilShift(image.x1, reduce) - CeilShift(image.x0, reduce);
  h = CeilShift(image.y1, reduce) - CeilShift(image.y0, reduce);
  if (!ImageSizeAllowed(w, h)) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// The fewest resolution levels any component has: how far decoding can reduce.
int ResolutionLevels(opj_codec_t* codec) {
  // Takes the minimum resolution count over the components of the default tile and frees the info
  // block before returning. DecodeJp2Reduced requires Reduce to stay below this result.
  opj_codestream_info_v2_t* info = opj_get_cstr_info(codec);
  if (!info) return 1;
  int levels = 33;
  const opj_tile_info_v2_t& tile = info->m_default_tile_info;
  for (uint32_t c = 0; c < info->nbcomps && tile.tccp_info; ++c)
    levels = std::min(levels, static_cast<int>(tile.tccp_info[c].numresolutions));
  opj_destroy_cstr_info(&info);
  return std::max(levels, 1);
}

// Maps one component's samples to 8 bits, nearest sample for subsampled components, at the
// resolution the picture was decoded at (1 / 2^Reduce).
class ComponentReader {
 public:
  // Offset_ moves signed samples up so that they start at zero, and Max_ is the largest unsigned
  // value at this precision. Example: a signed 12-bit component gets offset 2048 and max 4095.
  ComponentReader(const opj_image_comp_t& comp, const opj_image_t& image, int reduce)
      : comp_(&comp),
        x0_(CeilShift(image.x0, reduce)),
        y0_(CeilShift(image.y0, reduce)),
        compX0_(CeilShift(comp.x0, reduce)),
        compY0_(CeilShift(comp.y0, reduce)),
        offset_(comp.sgnd ? int64_t{1} << (comp.prec - 1) : 0),
        max_((int64_t{1} << comp.prec) - 1) {}

  uint8_t At(int x, int y) const {
    // Moves the output pixel to canvas coordinates, divides by the subsampling step to reach the
    // component's grid, then subtracts the component's origin. Clamping keeps edge pixels inside
    // the component. Example: with dx 2 and both origins 0, pixels 4 and 5 both read sample 2.
    const int64_t cx =
        std::clamp<int64_t>((x0_ + x) / comp_->dx - compX0_, 0, int64_t{comp_->w} - 1);
    const int64_t cy =
        std::clamp<int64_t>((y0_ + y) / comp_->dy - compY0_, 0, int64_t{comp_->h} - 1);
    // Out-of-range samples are clamped, then scaled to 0..255 with rounding. Example: a 12-bit
    // value of 2048 gives (2048 × 255 + 2047) / 4095 = 128.
    const int64_t v = std::clamp<int64_t>(comp_->data[cy * comp_->w + cx] + offset_, 0, max_);
    return static_cast<uint8_t>((v * 255 + max_ / 2) / max_);
  }

 private:
  const opj_image_comp_t* comp_;
  int64_t x0_, y0_, compX0_, compY0_, offset_, max_;
};

// The reader divides by dx and dy, indexes data and shifts by prec, so each of these is checked
// after decoding; precision above 16 is refused.
bool ComponentUsable(const opj_image_comp_t& comp) {
  return comp.data && comp.w > 0 && comp.h > 0 && comp.dx > 0 && comp.dy > 0 && comp.prec >= 1 &&
         comp.prec <= 16;
}

}  // namespace

// Reads only the header. The full size must fit in an int but is not checked against
// ImageSizeAllowed, so it may exceed what decoding accepts.
bool ReadJp2Header(const uint8_t* data, size_t size, ToxJp2Header& header) {
  OpenedInput in;
  int64_t width = 0, height = 0;
  if (!OpenInput(data, size, in) || !FullExtent(*in.image, width, height) || width > INT32_MAX ||
      height > INT32_MAX)
    return false;
  header.width = static_cast<int>(width);
  header.height = static_cast<int>(height);
  header.components = static_cast<int>(in.image->numcomps);
  header.resolutions = ResolutionLevels(in.codec.get());
  return true;
}

bool ReadJp2Size(const uint8_t* data, size_t size, int& width, int& height) {
  ToxJp2Header header;
  if (!ReadJp2Header(data, size, header)) return false;
  width = header.width;
  height = header.height;
  return true;
}

bool DecodeJp2(const uint8_t* data, size_t size, ToxDecodedImage& out) {
  return DecodeJp2Reduced(data, size, 0, out);
}

// All header checks run before opj_decode: the reduce factor against the resolution levels, the
// reduced picture size, the component count, the colour space and each component's reduced size.
bool DecodeJp2Reduced(const uint8_t* data, size_t size, int reduce, ToxDecodedImage& out) {
  OpenedInput in;
  int width = 0, height = 0;
  if (reduce < 0 || !OpenInput(data, size, in) || reduce >= ResolutionLevels(in.codec.get()) ||
      !ReducedExtent(*in.image, reduce, width, height))
    return false;
  const opj_image_t& header = *in.image;
  if (header.numcomps < 1 || header.numcomps > 4) return false;
  // YCC and CMYK pictures are refused because their components are read directly as R, G and B.
  if (header.color_space == OPJ_CLRSPC_SYCC || header.color_space == OPJ_CLRSPC_EYCC ||
      header.color_space == OPJ_CLRSPC_CMYK)
    return false;
  for (uint32_t i = 0; i < header.numcomps; ++i) {
    const opj_image_comp_t& comp = header.comps[i];
    if (comp.dx == 0 || comp.dy == 0 ||
        !ImageSizeAllowed(CeilShift(comp.w, reduce), CeilShift(comp.h, reduce)))
      return false;
  }
  // With Reduce 0 the decoder stays at full resolution, so the call is skipped.
  if (reduce > 0 && !opj_set_decoded_resolution_factor(in.codec.get(), OPJ_UINT32(reduce)))
    return false;
  if (!opj_decode(in.codec.get(), in.stream.get(), in.image.get()) ||
      !opj_end_decompress(in.codec.get(), in.stream.get()))
    return false;
  const opj_image_t& image = *in.image;
  // The component count is checked again on the decoded image.
  if (image.numcomps < 1 || image.numcomps > 4) return false;

  // The channel definition box marks opacity; without one a 2nd or 4th component is opacity.
  int alphaIndex = -1;
  bool alphaPremultiplied = false;
  std::vector<int> colour;
  // The first component flagged as opacity becomes alpha, and alpha value 2 marks it as
  // premultiplied. Any later flagged component joins the colour list.
  for (uint32_t i = 0; i < image.numcomps; ++i) {
    if (!ComponentUsable(image.comps[i])) return false;
    if (image.comps[i].alpha != 0 && alphaIndex < 0) {
      alphaIndex = static_cast<int>(i);
      alphaPremultiplied = image.comps[i].alpha == 2;
    } else {
      colour.push_back(static_cast<int>(i));
    }
  }
  // Example: three unflagged components give RGB; two give grey plus alpha, with the last one
  // taken as alpha.
  if (alphaIndex < 0 && (colour.size() == 2 || colour.size() == 4)) {
    alphaIndex = colour.back();
    colour.pop_back();
  }
  if (colour.size() != 1 && colour.size() != 3) return false;

  std::vector<ComponentReader> readers;
  for (int index : colour) readers.emplace_back(image.comps[index], image, reduce);
  // A grey picture copies its single reader into the green and blue slots, so Readers always holds
  // three colour readers, with alpha at index 3 when present.
  if (colour.size() == 1) readers.resize(3, readers[0]);
  if (alphaIndex >= 0) readers.emplace_back(image.comps[alphaIndex], image, reduce);

  ToxDecodedImage decoded;
  decoded.width = width;
  decoded.height = height;
  decoded.pixels.resize(size_t(width) * size_t(height) * 4);
  uint8_t* p = decoded.pixels.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, p += 4) {
      const uint8_t r = readers[0].At(x, y), g = readers[1].At(x, y), b = readers[2].At(x, y);
      const uint8_t a = alphaIndex >= 0 ? readers[3].At(x, y) : 255;
      // Premultiplied input only needs each colour capped at its alpha. Straight input is
      // multiplied through StorePremultiplied.
      if (alphaPremultiplied) {
        p[0] = std::min(r, a);
        p[1] = std::min(g, a);
        p[2] = std::min(b, a);
        p[3] = a;
      } else {
        StorePremultiplied(p, r, g, b, a);
      }
    }
  }
  out = std::move(decoded);
  return true;
}

// Refuses sizes that ImageSizeAllowed rejects and pixel buffers that do not hold exactly four
// bytes per pixel. Colours are un-premultiplied because the file stores straight colour; alpha is
// stored as it is.
bool EncodeJp2(const ToxDecodedImage& premultipliedRgba, std::vector<uint8_t>& out) {
  const ToxDecodedImage& source = premultipliedRgba;
  if (!ImageSizeAllowed(source.width, source.height) ||
      source.pixels.size() != size_t(source.width) * size_t(source.height) * 4)
    return false;
  const auto width = static_cast<OPJ_UINT32>(source.width);
  const auto height = static_cast<OPJ_UINT32>(source.height);

  opj_image_cmptparm_t componentParameters[4];
  std::memset(componentParameters, 0, sizeof componentParameters);
  for (auto& parameter : componentParameters) {
    parameter.dx = parameter.dy = 1;
    parameter.w = width;
    parameter.h = height;
    parameter.prec = 8;
    parameter.sgnd = 0;
  }
  ImagePtr image(opj_image_create(4, componentParameters, OPJ_CLRSPC_SRGB));
  if (!image) return false;
  image->x0 = image->y0 = 0;
  image->x1 = width;
  image->y1 = height;
  image->comps[3].alpha = 1;  // makes the writer emit the channel definition box
  const uint8_t* p = source.pixels.data();
  for (size_t i = 0, n = size_t(width) * height; i < n; ++i, p += 4) {
    for (int c = 0; c < 3; ++c) image->comps[c].data[i] = UnpremultiplyChannel(p[c], p[3]);
    image->comps[3].data[i] = p[3];
  }

  opj_cparameters_t parameters;
  opj_set_default_encoder_parameters(&parameters);
  parameters.tcp_numlayers = 1;
  parameters.tcp_rates[0] = 0;  // lossless
  parameters.cp_disto_alloc = 1;
  parameters.irreversible = 0;
  // With irreversible set to 0, the reversible wavelet and, through tcp_mct, the reversible colour
  // transform on R, G and B keep the encoding lossless.
  parameters.tcp_mct = 1;
  // Each resolution level halves the picture; a small one cannot have the default six.
  int resolutions = 1;
  while (resolutions < 6 && (std::min(width, height) >> resolutions) > 0) ++resolutions;
  // Example: for a 20 × 50 picture the shifts of 20 give 10, 5, 2, 1 and then 0, so the loop stops
  // at 5 levels.
  parameters.numresolution = resolutions;
  // Raw (bypassed) coding of the lower bit-planes: the same lossless image, about a fifth
  // faster to encode for a few per cent more bytes; every decoder reads it.
  parameters.mode = 1;

  CodecPtr codec(opj_create_compress(OPJ_CODEC_JP2));
  if (!codec) return false;
  SilenceCodec(codec.get());
  if (!opj_setup_encoder(codec.get(), &parameters, image.get())) return false;
  std::vector<uint8_t> bytes;
  OutputBuffer buffer{bytes};
  // The stream is created for output (OPJ_FALSE). Buffer refers to Bytes, so Bytes must outlive
  // the stream.
  StreamPtr stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE));
  if (!stream) return false;
  opj_stream_set_user_data(stream.get(), &buffer, nullptr);
  opj_stream_set_write_function(stream.get(), WriteOutput);
  opj_stream_set_skip_function(stream.get(), SkipOutput);
  opj_stream_set_seek_function(stream.get(), SeekOutput);
  if (!opj_start_compress(codec.get(), image.get(), stream.get()) ||
      !opj_encode(codec.get(), stream.get()) || !opj_end_compress(codec.get(), stream.get()))
    return false;
  stream.reset();  // flushes the last bytes
  out = std::move(bytes);
  return true;
}

}  // namespace oxbow
