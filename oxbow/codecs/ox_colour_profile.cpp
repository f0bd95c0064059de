#include "oxbow/codecs/ox_colour_profile.h"

#include <lcms2.h>

namespace oxbow {
namespace {

struct ProfileCloser {
  void operator()(void* profile) const { cmsCloseProfile(profile); }
};
using ProfileHandle = std::unique_ptr<void, ProfileCloser>;

// A transform from the embedded profile, of colour model Model, to sRGB; null when the profile
// cannot be read or is of another model. Each call makes its own, so threads share nothing.
cmsHTRANSFORM TransformToSrgb(const uint8_t* profile, size_t size, cmsColorSpaceSignature model,
                              cmsUInt32Number inputType, cmsUInt32Number outputType,
                              cmsUInt32Number flags) {
  if (!profile || size == 0 || size > UINT32_MAX) return nullptr;
  const ProfileHandle source(cmsOpenProfileFromMem(profile, cmsUInt32Number(size)));
  if (!source || cmsGetColorSpace(source.get()) != model) return nullptr;
  const ProfileHandle srgb(cmsCreate_sRGBProfile());
  if (!srgb) return nullptr;
  return cmsCreateTransform(source.get(), inputType, srgb.get(), outputType, INTENT_PERCEPTUAL,
                            flags);
}

}  // namespace

bool ConvertRgbProfileToSrgb(const uint8_t* profile, size_t size, ToxDecodedImage& image) {
  // Alpha is carried over and the colour unpremultiplied around the conversion.
  cmsHTRANSFORM transform = TransformToSrgb(profile, size, cmsSigRgbData, TYPE_RGBA_8_PREMUL,
                                            TYPE_RGBA_8_PREMUL, cmsFLAGS_COPY_ALPHA);
  if (!transform) return false;
  const cmsUInt32Number rowBytes = cmsUInt32Number(image.width) * 4;
  cmsDoTransformLineStride(transform, image.pixels.data(), image.pixels.data(),
                           cmsUInt32Number(image.width), cmsUInt32Number(image.height), rowBytes,
                           rowBytes, 0, 0);
  cmsDeleteTransform(transform);
  return true;
}

ToxCmykToSrgb::ToxCmykToSrgb(const uint8_t* profile, size_t size)
    : transform_(TransformToSrgb(profile, size, cmsSigCmykData, TYPE_CMYK_16, TYPE_RGB_8, 0)) {}

ToxCmykToSrgb::~ToxCmykToSrgb() {
  if (transform_) cmsDeleteTransform(transform_);
}

void ToxCmykToSrgb::Convert(const uint16_t* inks, uint8_t* rgb, size_t count) const {
  cmsDoTransform(transform_, inks, rgb, cmsUInt32Number(count));
}

}  // namespace oxbow
