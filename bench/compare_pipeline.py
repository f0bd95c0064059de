#!/usr/bin/env python3
"""Times glyphsmith-cli against an ImageMagick + png2icns pipeline as whole
processes and compares the small icon sizes with an exact area average.

Driven by compare_pipeline.sh, which checks the tools and generates the
inputs; this part only reads the work folder it is given and writes below it.
"""

import argparse
import resource
import shutil
import statistics
import subprocess
import sys
import time
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

CONVERT = "/usr/bin/convert"
PNG2ICNS = "png2icns"
ICNS2PNG = "icns2png"
MASTER_CROP = ["-resize", "256x256^", "-gravity", "center", "-extent", "256x256", "+repage"]
SMALL_SIZES = (128, 48, 32, 16)
CHECKED_SIZES = (16, 32)

BATCH_TARGET = 8.0  # the batch must be at least this many times faster per picture
EXIT_TARGET_MISSED = 3


class PipelineError(Exception):
    pass


def run(argv, cwd=None):
    done = subprocess.run(argv, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if done.returncode != 0:
        message = done.stderr.decode(errors="replace").strip()
        raise PipelineError(f"{' '.join(map(str, argv))} exited with {done.returncode}: {message}")


def time_once(commands):
    """Wall time and user+sys CPU of running the commands one after another."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    for argv in commands:
        run(argv)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu


def fresh_folder(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def median_timing(repeats, make_commands):
    """Median wall and CPU over repeats; make_commands prepares an empty
    output folder (not timed) and returns the commands of one run."""
    walls, cpus = [], []
    for _ in range(repeats):
        wall, cpu = time_once(make_commands())
        walls.append(wall)
        cpus.append(cpu)
    return statistics.median(walls), statistics.median(cpus)


def reference_sizes_command(source, folder, stem, decode_hint=()):
    """One convert call writing the 256 master and the smaller sizes scaled
    from it as stem_<size>.png."""
    argv = [CONVERT, *decode_hint, str(source), *MASTER_CROP]
    argv += ["-write", str(folder / f"{stem}_256.png")]
    for size in SMALL_SIZES[:-1]:
        argv += ["(", "+clone", "-resize", f"{size}x{size}", "-write", str(folder / f"{stem}_{size}.png"), "+delete", ")"]
    last = SMALL_SIZES[-1]
    argv += ["-resize", f"{last}x{last}", str(folder / f"{stem}_{last}.png")]
    return argv


def reference_icns_commands(source, folder, decode_hint=()):
    stem = source.stem
    pngs = [str(folder / f"{stem}_{size}.png") for size in (256, *SMALL_SIZES)]
    return [
        reference_sizes_command(source, folder, stem, decode_hint),
        [PNG2ICNS, str(folder / f"{stem}.icns"), *pngs],
    ]


def reference_ico_command(source, folder):
    # Measured faster than writing PNGs for icotool: one process, no files between steps.
    argv = [CONVERT, str(source), *MASTER_CROP]
    for size in SMALL_SIZES:
        argv += ["(", "-clone", "0", "-resize", f"{size}x{size}", ")"]
    return argv + [str(folder / f"{source.stem}.ico")]


def centre_square(image):
    side = min(image.size)
    left = (image.width - side) // 2
    top = (image.height - side) // 2
    return image.crop((left, top, left + side, top + side))


def icns_image(path, size):
    """The size x size element of an icns file, decoded by libicns' icns2png.
    This Pillow's reader takes a packed is32/il32 element whose length happens
    to be 3 * width * height for unpacked data and returns garbage."""
    folder = path.parent / f"{path.stem}.elements"
    if not folder.is_dir():
        folder.mkdir()
        run([ICNS2PNG, "-x", str(path.resolve())], cwd=folder)
    element = folder / f"{path.stem}_{size}x{size}x32.png"
    if not element.is_file():
        raise PipelineError(f"{path} has no {size}x{size} 32-bit element")
    return png_image(element)


def png_image(path):
    with Image.open(path) as image:
        image.load()
        return opaque_rgb(image, path)


def opaque_rgb(image, path):
    """RGB of a picture that must be opaque: the inputs are, so any
    transparency in an icon is a fault of the pipeline."""
    if image.mode in ("RGBA", "LA"):
        lowest_alpha = image.getchannel("A").getextrema()[0]
        if lowest_alpha < 255:
            raise PipelineError(f"{path}: transparent pixels (alpha {lowest_alpha}) in an opaque picture")
    return image.convert("RGB")


def mean_abs_difference(image, truth):
    if image.size != truth.size:
        raise PipelineError(f"size {image.size} compared with {truth.size}")
    return ImageStat.Stat(ImageChops.difference(image, truth)).mean


def quality(photos, readers):
    """Per reader and checked size: mean absolute difference per RGB channel
    against the exact area average of the centre square, averaged over the
    photos. A reader maps (photo, size) to the pipeline's image."""
    sums = {(name, size): [0.0, 0.0, 0.0] for name in readers for size in CHECKED_SIZES}
    for photo in photos:
        with Image.open(photo) as decoded:
            square = centre_square(decoded.convert("RGB"))
        for size in CHECKED_SIZES:
            truth = square.resize((size, size), Image.BOX)
            for name, read in readers.items():
                difference = mean_abs_difference(read(photo, size), truth)
                total = sums[(name, size)]
                for channel in range(3):
                    total[channel] += difference[channel]
    return {key: [value / len(photos) for value in total] for key, total in sums.items()}


def speed_ratio(ours, reference):
    return reference / ours if ours > 0 else float("inf")


def verdict(passed):
    return "PASS" if passed else "FAIL"


def print_timings(rows, has_ours):
    print("Timing: median wall time and user+sys CPU of whole processes")
    width = max(len(row[0]) for row in rows)
    header = f"{'measurement':{width}} {'ours':>10} {'reference':>10} {'ref/ours':>9}  {'target':12} result"
    print(header)
    print("-" * len(header))
    for label, ours, reference, target, check in rows:
        if has_ours:
            ratio = speed_ratio(ours, reference)
            mine = f"{ours * 1000:8.1f}ms"
            ratio_text = f"{ratio:8.2f}x"
            result = verdict(check(ratio)) if check else ""
        else:
            mine, ratio_text, result = f"{'-':>10}", f"{'-':>9}", "n/a" if check else ""
        print(f"{label:{width}} {mine} {reference * 1000:8.1f}ms {ratio_text}  {target:12} {result}")


def print_quality(errors, names, photo_count):
    print()
    print("Quality: mean absolute difference (0-255) from an exact area average of the")
    print(f"centre square of the full-resolution photo, averaged over {photo_count} photos")
    header = f"{'size':>4}  {'pipeline':28} {'R':>6} {'G':>6} {'B':>6} {'mean':>6}"
    print(header)
    print("-" * len(header))
    for size in CHECKED_SIZES:
        for name in names:
            r, g, b = errors[(name, size)]
            print(f"{size:>4}  {name:28} {r:6.2f} {g:6.2f} {b:6.2f} {(r + g + b) / 3:6.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--work", type=Path, required=True, help="work folder holding inputs/")
    parser.add_argument("--cli", help="glyphsmith-cli to measure; omitted: reference pipeline only")
    parser.add_argument("--repeats", type=int, default=5, help="runs of each single-file measurement")
    parser.add_argument("--batch-repeats", type=int, default=3, help="runs of each batch measurement")
    args = parser.parse_args()
    if args.repeats < 1 or args.batch_repeats < 1:
        parser.error("repeat counts must be at least 1")

    inputs = args.work / "inputs"
    icon = inputs / "icon.png"
    photos = sorted(inputs.glob("photo_*.jpg"))
    if not icon.is_file() or not photos:
        raise PipelineError(f"{inputs} lacks icon.png or photo_*.jpg")
    out = args.work / "out"
    single = out / "ours_single"
    has_ours = args.cli is not None
    cli = [args.cli, "--quiet"] if has_ours else []

    def ours_single(extension):
        def commands():
            folder = fresh_folder(single)
            return [[*cli, str(icon), "-o", str(folder / f"icon.{extension}")]]

        return commands

    def reference_single_icns():
        return reference_icns_commands(icon, fresh_folder(out / "ref_single"))

    def reference_single_ico():
        return [reference_ico_command(icon, fresh_folder(out / "ref_single"))]

    def ours_batch():
        # Removed, not emptied: the tool must create the folder, and stale files would hide a missing result.
        shutil.rmtree(out / "ours_batch", ignore_errors=True)
        return [[*cli, "--format", "icns", *map(str, photos), "-o", str(out / "ours_batch")]]

    def reference_batch():
        folder = fresh_folder(out / "ref_batch")
        hint = ("-define", "jpeg:size=512x512")
        return [argv for photo in photos for argv in reference_icns_commands(photo, folder, hint)]

    def measure(ours_commands, reference_commands, repeats, ours_result):
        reference = median_timing(repeats, reference_commands)
        if not has_ours:
            return (0.0, 0.0), reference
        ours = median_timing(repeats, ours_commands)
        # An exit status of 0 alone does not prove the work was done.
        if not ours_result.is_file() or ours_result.stat().st_size == 0:
            raise PipelineError(f"{args.cli} reported success but wrote no {ours_result}")
        return ours, reference

    count = len(photos)
    single_icns = measure(ours_single("icns"), reference_single_icns, args.repeats, single / "icon.icns")
    single_ico = measure(ours_single("ico"), reference_single_ico, args.repeats, single / "icon.ico")
    batch = measure(ours_batch, reference_batch, args.batch_repeats, out / "ours_batch" / f"{photos[-1].stem}.icns")

    faster = lambda ratio: ratio > 1.0
    rows = [
        ("1024 PNG -> icns, wall", single_icns[0][0], single_icns[1][0], "> 1x", faster),
        ("1024 PNG -> icns, cpu", single_icns[0][1], single_icns[1][1], "", None),
        ("1024 PNG -> ico, wall", single_ico[0][0], single_ico[1][0], "> 1x", faster),
        ("1024 PNG -> ico, cpu", single_ico[0][1], single_ico[1][1], "", None),
        (f"batch of {count} JPEG -> icns, wall per picture", batch[0][0] / count, batch[1][0] / count,
         f">= {BATCH_TARGET:g}x", lambda ratio: ratio >= BATCH_TARGET),
        (f"batch of {count} JPEG -> icns, cpu per picture", batch[0][1] / count, batch[1][1] / count, "", None),
    ]
    print_timings(rows, has_ours)

    readers = {}
    if has_ours:
        readers["ours (icns)"] = lambda photo, size: icns_image(out / "ours_batch" / f"{photo.stem}.icns", size)
    readers["reference (png)"] = lambda photo, size: png_image(out / "ref_batch" / f"{photo.stem}_{size}.png")
    # The reference's own icns through the same reader as ours: must match the row above.
    readers["reference (icns, read back)"] = lambda photo, size: icns_image(out / "ref_batch" / f"{photo.stem}.icns", size)
    errors = quality(photos, readers)
    print_quality(errors, list(readers), count)

    if not has_ours:
        print("\nglyphsmith-cli not measured: targets not checked.")
        return 0
    results = [check(speed_ratio(ours, reference)) for _, ours, reference, _, check in rows if check]
    print()
    for size in CHECKED_SIZES:
        mine = sum(errors[("ours (icns)", size)]) / 3
        theirs = sum(errors[("reference (png)", size)]) / 3
        passed = mine <= theirs
        results.append(passed)
        print(f"error at {size:>2}: ours {mine:.3f} <= reference {theirs:.3f}  {verdict(passed)}")
    missed = results.count(False)
    print(f"\n{len(results) - missed} of {len(results)} targets met")
    return EXIT_TARGET_MISSED if missed else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (PipelineError, OSError) as error:
        print(f"compare_pipeline: {error}", file=sys.stderr)
        sys.exit(1)
