"""ICC profiles built by LittleCMS itself (through ctypes), for pictures that carry one, and
LittleCMS's conversion of such pictures to sRGB, which the decoders must match."""
import ctypes
import io

from PIL import Image, ImageCms

LCMS = ctypes.CDLL('liblcms2.so.2')


class XyY(ctypes.Structure):
    _fields_ = [('x', ctypes.c_double), ('y', ctypes.c_double), ('Y', ctypes.c_double)]


class XyYTriple(ctypes.Structure):
    _fields_ = [('red', XyY), ('green', XyY), ('blue', XyY)]


LCMS.cmsBuildGamma.restype = ctypes.c_void_p
LCMS.cmsBuildGamma.argtypes = [ctypes.c_void_p, ctypes.c_double]
LCMS.cmsBuildParametricToneCurve.restype = ctypes.c_void_p
LCMS.cmsBuildParametricToneCurve.argtypes = [ctypes.c_void_p, ctypes.c_int,
                                             ctypes.POINTER(ctypes.c_double)]
LCMS.cmsCreateRGBProfile.restype = ctypes.c_void_p
LCMS.cmsCreateRGBProfile.argtypes = [ctypes.POINTER(XyY), ctypes.POINTER(XyYTriple),
                                     ctypes.c_void_p * 3]
LCMS.cmsSaveProfileToMem.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                     ctypes.POINTER(ctypes.c_uint32)]
LCMS.cmsCloseProfile.argtypes = [ctypes.c_void_p]
LCMS.cmsCreateProfilePlaceholder.restype = ctypes.c_void_p
LCMS.cmsCreateProfilePlaceholder.argtypes = [ctypes.c_void_p]
LCMS.cmsSetProfileVersion.argtypes = [ctypes.c_void_p, ctypes.c_double]
LCMS.cmsSetDeviceClass.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
LCMS.cmsSetColorSpace.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
LCMS.cmsSetPCS.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
LCMS.cmsPipelineAlloc.restype = ctypes.c_void_p
LCMS.cmsPipelineAlloc.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32]
LCMS.cmsStageAllocCLut16bit.restype = ctypes.c_void_p
LCMS.cmsStageAllocCLut16bit.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                        ctypes.c_uint32, ctypes.c_void_p]
SAMPLER16 = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_uint16),
                             ctypes.POINTER(ctypes.c_uint16), ctypes.c_void_p)
LCMS.cmsStageSampleCLut16bit.argtypes = [ctypes.c_void_p, SAMPLER16, ctypes.c_void_p,
                                         ctypes.c_uint32]
LCMS.cmsPipelineInsertStage.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_void_p]
LCMS.cmsWriteTag.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_void_p]
LCMS.cmsPipelineFree.argtypes = [ctypes.c_void_p]
LCMS.cmsFreeToneCurve.argtypes = [ctypes.c_void_p]


def signature(text):
    return int.from_bytes(text.encode(), 'big')


def saved(profile):
    size = ctypes.c_uint32(0)
    LCMS.cmsSaveProfileToMem(profile, None, ctypes.byref(size))
    data = ctypes.create_string_buffer(size.value)
    LCMS.cmsSaveProfileToMem(profile, data, ctypes.byref(size))
    LCMS.cmsCloseProfile(profile)
    return data.raw[:size.value]


def rgb_profile(white, primaries, curve):
    """A matrix-and-curves RGB profile: White and Primaries as (x, y), Curve a tone curve."""
    triple = XyYTriple(*(XyY(x, y, 1.0) for x, y in primaries))
    profile = LCMS.cmsCreateRGBProfile(ctypes.byref(XyY(*white, 1.0)), ctypes.byref(triple),
                                       (ctypes.c_void_p * 3)(curve, curve, curve))
    LCMS.cmsFreeToneCurve(curve)
    return saved(profile)


def srgb_curve():
    parameters = (ctypes.c_double * 5)(2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045)
    return LCMS.cmsBuildParametricToneCurve(None, 4, parameters)


D65, D50 = (0.3127, 0.3290), (0.3457, 0.3585)


def display_p3():
    return rgb_profile(D65, ((0.680, 0.320), (0.265, 0.690), (0.150, 0.060)), srgb_curve())


def adobe_rgb():
    return rgb_profile(D65, ((0.64, 0.33), (0.21, 0.71), (0.15, 0.06)),
                       LCMS.cmsBuildGamma(None, 563 / 256))


def prophoto_rgb():
    return rgb_profile(D50, ((0.7347, 0.2653), (0.1596, 0.8404), (0.0366, 0.0001)),
                       LCMS.cmsBuildGamma(None, 1.8))


def cmyk_profile():
    """A CMYK input profile whose inks are not the naive complement of RGB: warm paper, a
    cyan that leaks into green and a black that is not quite black."""
    srgb_to_lab = ImageCms.buildTransform(ImageCms.createProfile('sRGB'),
                                          ImageCms.createProfile('LAB'), 'RGB', 'LAB')

    def lab16(rgb):
        lab = ImageCms.applyTransform(Image.new('RGB', (1, 1), rgb), srgb_to_lab).getpixel((0, 0))
        # Pillow's LAB holds L in 0 … 255 and a, b offset by 128; the 16-bit Lab of version 2
        # profiles is the same scaled by 256.
        return [v * 256 for v in lab]

    @SAMPLER16
    def sample(inks, out, _cargo):
        c, m, y, k = (inks[i] / 65535 for i in range(4))
        paper = (250, 245, 230)
        rgb = [paper[0] * (1 - c) * (1 - 0.9 * k), paper[1] * (1 - 0.4 * c) * (1 - m) * (1 - 0.9 * k),
               paper[2] * (1 - y) * (1 - 0.2 * m) * (1 - 0.9 * k)]
        for i, value in enumerate(lab16(tuple(int(round(v)) for v in rgb))):
            out[i] = value
        return 1

    profile = LCMS.cmsCreateProfilePlaceholder(None)
    # Version 2: its lut16 holds a table without curves around it.
    LCMS.cmsSetProfileVersion(profile, 2.1)
    LCMS.cmsSetDeviceClass(profile, signature('prtr'))
    LCMS.cmsSetColorSpace(profile, signature('CMYK'))
    LCMS.cmsSetPCS(profile, signature('Lab '))
    pipeline = LCMS.cmsPipelineAlloc(None, 4, 3)
    clut = LCMS.cmsStageAllocCLut16bit(None, 9, 4, 3, None)
    LCMS.cmsStageSampleCLut16bit(clut, sample, None, 0)
    LCMS.cmsPipelineInsertStage(pipeline, 0, clut)
    LCMS.cmsWriteTag(profile, signature('A2B0'), pipeline)
    LCMS.cmsPipelineFree(pipeline)
    return saved(profile)


PROFILES = {'p3': display_p3, 'adobe': adobe_rgb, 'prophoto': prophoto_rgb}

# Saturated quadrants, where the profiles differ most from sRGB, 16 × 16 pixels each.
QUADRANT_COLOURS = ((230, 40, 40), (40, 200, 60), (40, 60, 220), (200, 150, 120))
CMYK_QUADRANTS = ((0, 200, 180, 0), (200, 0, 220, 20), (220, 160, 0, 0), (30, 80, 100, 60))


def quadrants(mode, colours):
    image = Image.new(mode, (32, 32))
    for i, colour in enumerate(colours):
        image.paste(colour, (16 * (i % 2), 16 * (i // 2), 16 * (i % 2) + 16, 16 * (i // 2) + 16))
    return image


def to_srgb(picture, profile, out):
    """LittleCMS's conversion of the picture Picture (as its file holds it) to sRGB, as PNG."""
    image = Image.open(picture)
    source = ImageCms.ImageCmsProfile(io.BytesIO(profile))
    ImageCms.profileToProfile(image, source, ImageCms.createProfile('sRGB'),
                              outputMode='RGB').save(out)


def profiled(name, mode, colours, profile, **options):
    """Name holding the quadrants tagged with Profile, and Name.srgb.png its sRGB conversion."""
    def write(out):
        data = profile()
        quadrants(mode, colours).save(out, icc_profile=data, **options)
        to_srgb(out, data, out + '.srgb.png')
    return name, write


def profiled_writers():
    jobs = []
    for key, profile in PROFILES.items():
        jobs += [profiled('%s.png' % key, 'RGB', QUADRANT_COLOURS, profile),
                 profiled('%s.jpg' % key, 'RGB', QUADRANT_COLOURS, profile, quality=100,
                          subsampling=0),
                 profiled('%s.tif' % key, 'RGB', QUADRANT_COLOURS, profile)]
    jobs.append(profiled('cmyk-profiled.tif', 'CMYK', CMYK_QUADRANTS, cmyk_profile))
    return jobs
