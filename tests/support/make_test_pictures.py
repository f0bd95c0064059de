#!/usr/bin/python3
"""Makes the pictures the tests read, with independent writers (ImageMagick, Pillow, OpenJPEG,
libicns, LittleCMS), into a fresh FOLDER: make_test_pictures.py FOLDER

CTest runs this once before the tests that read them; the file names are what they ask for.
"""
import io
import os
import shutil
import struct
import subprocess
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from icc_profiles import profiled_writers

CONVERT = '/usr/bin/convert'
OPJ_COMPRESS = '/usr/bin/opj_compress'
PNG2ICNS = '/usr/bin/png2icns'
ICOTOOL = '/usr/bin/icotool'
SQUARE_SIDES = (16, 32, 40, 48, 128, 256, 512)


def gradient():
    """37 × 23 with a transparent top-left corner and a half-transparent bottom-right corner:
    the colours of GradientPixel in image_fixtures.cpp."""
    image = Image.new('RGBA', (37, 23))
    image.putdata([(x * 7, y * 11, 100 + x + y,
                    0 if x < 6 and y < 5 else 128 if x >= 30 and y >= 17 else 255)
                   for y in range(23) for x in range(37)])
    return image


def square(side):
    """A gradient with a transparent top-left quarter."""
    image = Image.new('RGBA', (side, side))
    image.putdata([(x * 255 // (side - 1), y * 255 // (side - 1), 90,
                    0 if x < side // 4 and y < side // 4 else 255)
                   for y in range(side) for x in range(side)])
    return image


def quadrants_pam(with_alpha):
    """32 × 32 quadrants of opaque red, green and blue and a half-transparent orange (white when
    opaque): the pixels of ReferencePixel in test_default_filter.cpp."""
    def pixel(x, y):
        if y < 16:
            return (255, 0, 0, 255) if x < 16 else (0, 255, 0, 255)
        if x < 16:
            return (0, 0, 255, 255)
        return (200, 100, 50, 128) if with_alpha else (255, 255, 255, 255)
    depth = 4 if with_alpha else 3
    header = 'P7\nWIDTH 32\nHEIGHT 32\nDEPTH %d\nMAXVAL 255\nTUPLTYPE %s\nENDHDR\n' % (
        depth, 'RGB_ALPHA' if with_alpha else 'RGB')
    return header.encode() + bytes(c for y in range(32) for x in range(32)
                                   for c in pixel(x, y)[:depth])


def pillow_save(source, mode, compression):
    return lambda out: Image.open(source).convert(mode).save(out, compression=compression)


def convert(name, *arguments, output=None):
    """ImageMagick writing Name; Output names it with a format prefix ("PNG32:x.png")."""
    return name, [CONVERT, *arguments, output or name]


def quadrants_svg(out):
    """The quadrants drawn as vectors, in a view box twice the size of the picture."""
    with open(out, 'w') as f:
        f.write('<?xml version="1.0"?>\n<!-- quadrants -->\n'
                '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
                'viewBox="0 0 64 64">\n'
                '<rect width="32" height="32" fill="#ff0000"/>\n'
                '<rect x="32" width="32" height="32" fill="#00ff00"/>\n'
                '<rect y="32" width="32" height="32" fill="#0000ff"/>\n'
                '<rect x="32" y="32" width="32" height="32" fill="rgb(200,100,50)" '
                'fill-opacity="0.502"/>\n</svg>\n')


def halves_svg(out):
    """Left half red, right half blue, 600 × 400 like halves.png."""
    with open(out, 'w') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="600" height="400">'
                '<rect width="300" height="400" fill="red"/>'
                '<rect x="300" width="300" height="400" fill="blue"/></svg>\n')


def first_pictures():
    """Pictures drawn here, which the commands start from."""
    gradient().save('gradient.png')
    for side in SQUARE_SIDES:
        square(side).save('square%d.png' % side)
    with open('quadrants.pam', 'wb') as f:
        f.write(quadrants_pam(True))
    with open('quadrants-opaque.pam', 'wb') as f:
        f.write(quadrants_pam(False))
    with open('garbage.png', 'w') as f:
        f.write('not a picture at all')
    Image.new('RGB', (12000, 9000), (200, 30, 40)).save('hundred.jpg', quality=50)


def gradient_writers():
    """(output, command or function of the output name), all from gradient.png."""
    g = 'gradient.png'
    jobs = [
        convert('plain.png', g),
        convert('deep.png', g, '-depth', '16', output='PNG64:deep.png'),
        convert('photo.jpg', g, '-background', 'white', '-flatten', '-quality', '92'),
        convert('frames.gif', g),
        convert('alpha.bmp', g),
        convert('opaque.bmp', g, '-alpha', 'off', output='BMP3:opaque.bmp'),
        # ImageMagick's TGA rows contradict their origin flag, so Pillow writes these.
        ('alpha.tga', pillow_save(g, 'RGBA', 'raw')),
        ('rle.tga', pillow_save(g, 'RGBA', 'tga_rle')),
        ('opaque.tga', pillow_save(g, 'RGB', 'raw')),
        ('gray.tga', pillow_save(g, 'L', 'tga_rle')),
        ('mapped.tga', pillow_save(g, 'P', 'raw')),
        convert('alpha.tif', g),
        convert('lzw.tiff', g, '-compress', 'LZW'),
        # CMYK separations, which Qt's TIFF reader leaves to libtiff's RGBA interface.
        convert('cmyk8.tif', g, '-colorspace', 'CMYK'),
        convert('cmyk16.tif', g, '-colorspace', 'CMYK', '-depth', '16'),
        convert('cmyk16-planes.tif', g, '-colorspace', 'CMYK', '-depth', '16', '-interlace',
                'Plane', '-compress', 'LZW'),
        # 16 × 16 tiles, so those on the right and bottom edges reach past the 37 × 23 picture.
        convert('cmyk8-tiled.tif', g, '-colorspace', 'CMYK', '-define', 'tiff:tile-geometry=16x16'),
        convert('cmyk16-planes-tiled.tif', g, '-colorspace', 'CMYK', '-depth', '16', '-interlace',
                'Plane', '-define', 'tiff:tile-geometry=16x16'),
        convert('rgba-rle.psd', g, '-compress', 'RLE'),
        convert('rgba-raw.psd', g, '-compress', 'None'),
        convert('rgba16-rle.psd', g, '-depth', '16', '-compress', 'RLE'),
        convert('rgba16-raw.psd', g, '-depth', '16', '-compress', 'None'),
        ('rgba.jp2', [OPJ_COMPRESS, '-i', g, '-o', 'rgba.jp2', '-n', '3']),
        ('rgba.j2k', [OPJ_COMPRESS, '-i', g, '-o', 'rgba.j2k', '-n', '3']),
        ('subsampled.jp2', [OPJ_COMPRESS, '-i', g, '-o', 'subsampled.jp2', '-n', '3', '-s', '2,2']),
    ]
    # ImageMagick's own reader of these variants is off, so each has a PNG twin made with the
    # same options.
    for name, options in [('rgb-rle.psd', ['-alpha', 'off', '-compress', 'RLE']),
                          ('gray-rle.psd', ['-colorspace', 'Gray', '-compress', 'RLE']),
                          ('gray16-raw.psd', ['-colorspace', 'Gray', '-alpha', 'off', '-depth',
                                              '16', '-compress', 'None']),
                          ('cmyk-rle.psd', ['-alpha', 'off', '-colorspace', 'CMYK', '-compress',
                                            'RLE']),
                          ('cmyka-raw.psd', ['-colorspace', 'CMYK', '-compress', 'None'])]:
        jobs += [convert(name, g, *options), convert(name + '.png', g, *options)]
    for depth in ('8', '16'):
        jobs.append(convert('gray%s.pgm' % depth, g, '-alpha', 'off', '-colorspace', 'Gray',
                            '-depth', depth))
    return jobs


def other_writers():
    """Pictures of their own for thumbnails, icon families, the image filter and the
    command-line tool."""
    stripes = ['-size', '800x800', 'pattern:VERTICAL2', '-quality', '100', '-sampling-factor',
               '1x1']
    jobs = [
        convert('large.jpg', '-size', '3000x2000', 'gradient:navy-orange'),
        convert('wide.png', '-size', '400x200', 'gradient:red-blue'),
        convert('wide.jpg', '-size', '400x200', 'gradient:red-blue'),
        convert('tall.psd', '-size', '200x400', 'gradient:red-blue'),
        convert('small.png', '-size', '37x23', 'gradient:red-blue'),
        convert('narrow.jpg', '-size', '1000x3', 'gradient:red-blue'),
        convert('navy-orange.jpg', '-size', '300x200', 'gradient:navy-orange'),
        convert('stripes.png', *stripes),
        convert('stripes.jpg', *stripes),
        convert('plasma.jpg', '-size', '300x200', 'plasma:fractal', '-seed', '3'),
        convert('red-blue.jpg', '-size', '2400x1200', 'gradient:red-blue'),
        convert('green.png', '-size', '300x300', 'xc:green'),
        convert('orange.png', '-size', '64x64', 'xc:orange'),
        # Left half red, right half blue.
        convert('halves.png', '-size', '300x400', 'xc:red', '-size', '300x400', 'xc:blue',
                '+append'),
        convert('halves-square.png', '-size', '128x256', 'xc:red', '-size', '128x256', 'xc:blue',
                '+append', output='PNG32:halves-square.png'),
        # Without a gamma chunk, which some readers apply to the colour.
        convert('quadrants.png', 'quadrants.pam', '-define', 'png:exclude-chunks=all',
                output='PNG32:quadrants.png'),
    ]
    jobs += [
        # The largest picture in the middle of the directory.
        ('sizes.ico', [ICOTOOL, '-c', '-o', 'sizes.ico', 'square16.png', 'square48.png',
                       'square32.png']),
        ('png-inside.ico', [ICOTOOL, '-c', '-o', 'png-inside.ico', 'square16.png', '-r',
                            'square256.png']),
    ]
    families = {'packed.icns': (16, 32, 48, 128), 'large.icns': (128, 256, 512)}
    families.update({'square%d.icns' % side: (side,) for side in (16, 32, 48, 128)})
    for name, sides in families.items():
        jobs.append((name, [PNG2ICNS, name] + ['square%d.png' % side for side in sides]))
    return jobs


def cut_short_bmp(out):
    """A 16 × 16 green BMP that ends after its bottom four rows (stored first)."""
    Image.new('RGB', (16, 16), (30, 200, 10)).save(out)
    with open(out, 'rb') as f:
        whole = f.read()
    with open(out, 'wb') as f:
        f.write(whole[:54 + 4 * 16 * 3])


def skipping_rle8_bmp(out):
    """16 × 16 run-length BMP whose bottom eight rows hold four pixels of colour 1 each, then
    end early; the other pixels are never written. Colour 0 is black, colour 1 green, every
    other colour something else."""
    palette = bytes([0, 0, 0, 0, 10, 200, 30, 0]) + b''.join(
        bytes([i, 255 - i, i // 2, 0]) for i in range(2, 256))
    runs = bytes([4, 1, 0, 0]) * 8 + bytes([0, 1])
    offset = 14 + 40 + len(palette)
    with open(out, 'wb') as f:
        f.write(struct.pack('<2sIHHI', b'BM', offset + len(runs), 0, 0, offset))
        f.write(struct.pack('<IiiHHIIiiII', 40, 16, 16, 1, 8, 1, len(runs), 2835, 2835, 256, 0))
        f.write(palette + runs)


def top_down_bmp(mode):
    """marked_picture(48, 32) as a BMP whose rows are stored top row first (a negative height),
    in Mode ('RGB' or the palette mode 'P')."""
    def write(out):
        image = marked_picture(48, 32).convert(mode)
        image.save(out)
        with open(out, 'rb') as f:
            whole = bytearray(f.read())
        offset, height = struct.unpack_from('<I', whole, 10)[0], struct.unpack_from('<i', whole, 22)[0]
        row = (len(whole) - offset) // height
        rows = [whole[offset + row * i:offset + row * (i + 1)] for i in range(height)]
        struct.pack_into('<i', whole, 22, -height)
        with open(out, 'wb') as f:
            f.write(bytes(whole[:offset]) + b''.join(reversed(rows)))
    return write


def cut(source, keep):
    """Source's first Keep fraction of bytes."""
    def write(out):
        with open(source, 'rb') as f:
            whole = f.read()
        with open(out, 'wb') as f:
            f.write(whole[:int(len(whole) * keep)])
    return write


def understated_ico(out):
    """sizes.ico with the directory saying its 48 × 48 picture is 16 × 16."""
    subprocess.run([ICOTOOL, '-c', '-o', out, 'square48.png'], check=True, capture_output=True)
    with open(out, 'r+b') as f:
        f.seek(6)
        f.write(bytes([16, 16]))


def png_cut_after_first_idat(source):
    """Source (a photo) as a PNG of Pillow's, which stores its pixels in chunks of 64 KiB,
    without the chunks after the first of them: whole chunks, pixels missing."""
    def write(out):
        buffer = io.BytesIO()
        Image.open(source).save(buffer, 'PNG')
        whole = buffer.getvalue()
        at = 8
        while True:
            length, kind = struct.unpack_from('>I4s', whole, at)
            at += 12 + length
            if kind == b'IDAT':
                break
        with open(out, 'wb') as f:
            f.write(whole[:at])
    return write


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def overlong_text_png(out):
    """A 1 × 1 PNG whose text chunk declares 0x7fffffff bytes and holds three."""
    header = struct.pack('>IIBBBBB', 1, 1, 8, 2, 0, 0, 0)
    with open(out, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
                struct.pack('>I', 0x7fffffff) + b'tEXtk\0v')


def run_length_bomb_tga(out):
    """12000 × 12000 grey pixels in 2.2 MB of runs of 128."""
    side = 12000
    with open(out, 'wb') as f:
        f.write(struct.pack('<BBBHHBHHHHBB', 0, 0, 11, 0, 0, 0, 0, 0, side, side, 8, 0))
        f.write(bytes([0xff, 90]) * (side * side // 128))


def repeated_tile_j2k(side, tile_side, tiles):
    """A Side × Side RGB code stream of one uniform tile, stored at the tile indexes Tiles."""
    def write(out):
        tile_file = out + '.tile.j2k'
        Image.new('RGB', (tile_side, tile_side), (90, 120, 200)).save(out + '.ppm')
        subprocess.run([OPJ_COMPRESS, '-i', out + '.ppm', '-o', tile_file, '-n', '6'],
                       check=True, capture_output=True)
        with open(tile_file, 'rb') as f:
            stream = f.read()
        os.remove(tile_file)
        os.remove(out + '.ppm')
        start = stream.index(b'\xff\x90')  # the first tile part
        head, tile = bytearray(stream[:start]), stream[start:-2]
        size = head.index(b'\xff\x51') + 6  # image and tile sizes of the SIZ marker
        struct.pack_into('>IIIIII', head, size, side, side, 0, 0, tile_side, tile_side)
        with open(out, 'wb') as f:
            f.write(bytes(head))
            for index in tiles:
                part = bytearray(tile)
                struct.pack_into('>H', part, 4, index)
                f.write(bytes(part))
            f.write(b'\xff\xd9')
    return write


# How each orientation tag's stored pixels come from the upright picture (Pillow's turns).
STORED_FOR_ORIENTATION = {
    1: [], 2: [Image.FLIP_LEFT_RIGHT], 3: [Image.ROTATE_180], 4: [Image.FLIP_TOP_BOTTOM],
    5: [Image.TRANSPOSE], 6: [Image.ROTATE_90], 7: [Image.TRANSVERSE], 8: [Image.ROTATE_270]}


def marked_picture(width, height):
    """Blue, with a red square in the top-left corner and a green one in the top-right."""
    image = Image.new('RGB', (width, height), (0, 0, 255))
    mark = height // 2
    image.paste((255, 0, 0), (0, 0, mark, mark))
    image.paste((0, 255, 0), (width - mark, 0, width, mark))
    return image


def oriented(name, orientation, width, height):
    """Name holding marked_picture(Width, Height) stored turned, with the tag that turns it back."""
    def write(out):
        image = marked_picture(width, height)
        for turn in STORED_FOR_ORIENTATION[orientation]:
            image = image.transpose(turn)
        exif = Image.Exif()
        exif[0x0112] = orientation
        image.save(out, exif=exif, **({'quality': 95} if out.endswith('.jpg') else {}))
    return name, write


def hostile_writers():
    """Small files that once made the decoders allocate gigabytes or show old memory."""
    jobs = [('cut-short.bmp', cut_short_bmp), ('skipping-rle8.bmp', skipping_rle8_bmp),
            ('overlong-text.png', overlong_text_png),
            ('understated.ico', understated_ico), ('top-down.bmp', top_down_bmp('RGB')), ('top-down-mapped.bmp', top_down_bmp('P')), ('rle-bomb.tga', run_length_bomb_tga),
            # 16384 × 16384 of one tile repeated 1024 times, in 80 KB.
            ('tile-bomb.j2k', repeated_tile_j2k(16384, 512, range(32 * 32))),
            # Four tiles of 64 × 64, of which the two on the diagonal are stored.
            ('missing-tiles.j2k', repeated_tile_j2k(128, 64, (0, 3)))]
    for orientation in STORED_FOR_ORIENTATION:
        for extension in ('jpg', 'tif', 'png'):
            jobs.append(oriented('orient%d.%s' % (orientation, extension), orientation, 48, 32))
    # Large enough for the reduced-scale loads of JPEG.
    jobs.append(oriented('orient6-large.jpg', 6, 2048, 1024))
    return jobs


def derived_writers():
    """Pictures made from what the writers above made."""
    q, opaque = 'quadrants.pam', 'quadrants-opaque.pam'
    jobs = [
        ('gray8.jp2', [OPJ_COMPRESS, '-n', '3', '-i', 'gray8.pgm', '-o', 'gray8.jp2']),
        ('gray16.jp2', [OPJ_COMPRESS, '-n', '3', '-i', 'gray16.pgm', '-o', 'gray16.jp2']),
        convert('quadrants.bmp', q, output='BMP:quadrants.bmp'),
        convert('quadrants.tif', q),
        convert('quadrants.tiff', q),
        convert('quadrants.psd', q),
        # As with the gradient, Pillow writes the TGA.
        ('quadrants.tga', lambda out: Image.open('quadrants.png').save(out)),
        convert('quadrants.gif', opaque),
        convert('quadrants.jpg', opaque, '-quality', '95'),
        convert('quadrants.jpeg', opaque, '-quality', '95'),
        ('quadrants.jp2', [OPJ_COMPRESS, '-i', 'quadrants.png', '-o', 'quadrants.jp2']),
        ('quadrants.icns', [PNG2ICNS, 'quadrants.icns', 'quadrants.png']),
        ('quadrants.ico', [ICOTOOL, '-c', '-o', 'quadrants.ico', 'quadrants.png']),
        convert('quadrants.webp', q, '-define', 'webp:lossless=true'),
        ('quadrants.svg', quadrants_svg),
        ('halves.svg', halves_svg),
        ('halves.jp2', [OPJ_COMPRESS, '-i', 'halves.png', '-o', 'halves.jp2']),
        ('halves-square.icns', [PNG2ICNS, 'halves-square.icns', 'halves-square.png']),
        ('halves-square.ico', [ICOTOOL, '-c', '-o', 'halves-square.ico', '-r',
                               'halves-square.png']),
        # Cut in the middle of their pixels.
        ('cut-short.jpg', cut('plasma.jpg', 0.6)),
        ('cut-short.png', cut('stripes.png', 0.6)),
        ('cut-chunks.png', png_cut_after_first_idat('plasma.jpg')),
    ]
    # True colour: a two-colour picture would otherwise become an indexed PSD.
    for extension in ('jpg', 'jpeg', 'gif', 'tif', 'tiff', 'psd', 'bmp', 'tga', 'webp'):
        jobs.append(convert('halves.' + extension, 'halves.png', '-type', 'TrueColor'))
    return jobs


def run(job):
    """None, or what went wrong."""
    name, how = job
    try:
        if callable(how):
            how(name)
            return None
        done = subprocess.run(how, capture_output=True, text=True)
        if done.returncode == 0 and os.path.exists(name):
            return None
        return '%s: %s failed (%d)\n%s%s' % (name, ' '.join(how), done.returncode, done.stdout,
                                            done.stderr)
    except (OSError, ValueError) as error:
        return '%s: %s' % (name, error)


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: make_test_pictures.py FOLDER')
    folder = os.path.abspath(sys.argv[1])
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    os.chdir(folder)
    first_pictures()
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        for stage in (gradient_writers() + other_writers() + hostile_writers() + profiled_writers(),
                      derived_writers()):
            errors = [e for e in pool.map(run, stage) if e]
            if errors:
                sys.exit('\n'.join(errors))
    print('%d pictures in %s' % (len(os.listdir(folder)), folder))


if __name__ == '__main__':
    main()
