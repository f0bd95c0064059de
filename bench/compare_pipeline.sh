#!/usr/bin/env bash
# Whole-process comparison of glyphsmith-cli with an ImageMagick + png2icns
# pipeline: generates the inputs in a temporary folder, then hands timing,
# quality and the table to compare_pipeline.py. Writes nothing into the repo
# except the Release build folder when the tool has to be built.
set -euo pipefail

usage() {
	cat <<'EOF'
usage: bench/compare_pipeline.sh [--reference-only]

  --reference-only   measure only the reference pipeline (no glyphsmith-cli)

environment:
  GLYPHSMITH_CLI   tool to measure (default: the Release build's glyphsmith-cli,
                   built with the Release configuration when missing)
  REPEATS          runs per single-file measurement (default 5)
  BATCH_REPEATS    runs per batch measurement (default 3)
  PHOTOS           number of 3000x2000 photos in the batch (default 30)
EOF
}

die() {
	echo "compare_pipeline: $*" >&2
	exit 1
}

reference_only=false
case "${1:-}" in
"") ;;
--reference-only) reference_only=true ;;
-h | --help)
	usage
	exit 0
	;;
*)
	usage >&2
	exit 2
	;;
esac

repo_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
convert=/usr/bin/convert
photos=${PHOTOS:-30} repeats=${REPEATS:-5} batch_repeats=${BATCH_REPEATS:-3}
for setting in PHOTOS=$photos REPEATS=$repeats BATCH_REPEATS=$batch_repeats; do
	[[ ${setting#*=} =~ ^[1-9][0-9]*$ ]] || die "${setting%%=*} must be a positive number, not '${setting#*=}'"
done

[[ -x $convert ]] || die "$convert not found (Debian package imagemagick)"
for tool in png2icns icns2png; do
	command -v "$tool" >/dev/null || die "$tool not found (Debian package icnsutils)"
done

# The first python3 on the path may lack Pillow; the system one has it when python3-pil is installed.
python=""
for candidate in python3 /usr/bin/python3; do
	if command -v "$candidate" >/dev/null && "$candidate" -c 'import PIL' 2>/dev/null; then
		python=$candidate
		break
	fi
done
[[ -n $python ]] || die "no python3 with Pillow found (Debian package python3-pil)"

release_cli=build/release/app/glyphsmith-cli

find_cli() {
	if [[ -n ${GLYPHSMITH_CLI:-} ]]; then
		[[ -x $GLYPHSMITH_CLI ]] || die "GLYPHSMITH_CLI=$GLYPHSMITH_CLI is not an executable file"
		cli=$GLYPHSMITH_CLI
		return
	fi
	cli=$repo_root/$release_cli
	[[ -x $cli ]] && return
	echo "Building glyphsmith-cli (Release) in build/release ..." >&2
	(
		cd "$repo_root"
		cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DOX_SANITIZE=OFF -DOX_TESTS=OFF -DOX_BENCH=ON
		cmake --build build/release --parallel 2 --target glyphsmith-cli
	) >&2 || die "building glyphsmith-cli failed"
	[[ -x $cli ]] || die "the build produced no $release_cli"
}

cli=""
$reference_only || find_cli

work=$(mktemp -d "${TMPDIR:-/tmp}/glyphsmith-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
inputs=$work/inputs
mkdir -p "$inputs"

# A 1024 icon artwork: a fractal texture in a rounded square with a ring, on transparency.
make_icon() {
	"$convert" -seed 5 -size 256x256 plasma:fractal -resize 1024x1024! \
		\( -size 1024x1024 xc:black -fill white -draw 'roundrectangle 64,64 960,960 160,160' \) \
		-alpha off -compose copyopacity -composite -compose over \
		-fill none -stroke white -strokewidth 24 -draw 'circle 512,512 512,260' \
		-depth 8 "$inputs/icon.png"
}

# Fractals, noise and long strokes are slow at full size, so they go into a
# few bases made once; every photo then varies a base cheaply.
bases=3
make_base() {
	local i=$1 k
	local -a draw=()
	RANDOM=$((100 + i))
	for ((k = 0; k < 3; k++)); do
		draw+=(-stroke "rgb($((RANDOM % 256)),$((RANDOM % 256)),$((RANDOM % 256)))" -strokewidth $((2 + RANDOM % 12)))
		draw+=(-draw "rectangle $((RANDOM % 1500)),$((RANDOM % 1000)) $((1500 + RANDOM % 1500)),$((1000 + RANDOM % 1000))")
		draw+=(-draw "line $((RANDOM % 3000)),$((RANDOM % 2000)) $((RANDOM % 3000)),$((RANDOM % 2000))")
	done
	"$convert" -seed $((11 + i)) -size 750x500 plasma:fractal -blur 0x2 -resize 3000x2000! \
		\( -size 3000x2000 xc:gray50 -seed $((21 + i)) -attenuate 0.6 +noise Gaussian \) \
		-compose overlay -composite -compose over -fill none "${draw[@]}" "$work/base$i.mpc"
}

# Photo n: a base rolled (the wrap leaves a seam), mirrored and hue-shifted,
# with a few solid discs; all choices come from a RANDOM seeded by n.
make_photo() {
	local n=$1 k x y
	local -a mirror=() draw=()
	RANDOM=$((1000 + n))
	case $((n / bases % 4)) in
	1) mirror=(-flop) ;;
	2) mirror=(-flip) ;;
	3) mirror=(-rotate 180) ;;
	esac
	for ((k = 0; k < 3; k++)); do
		x=$((RANDOM % 3000)) y=$((RANDOM % 2000))
		draw+=(-fill "rgb($((RANDOM % 256)),$((RANDOM % 256)),$((RANDOM % 256)))")
		draw+=(-draw "circle $x,$y $((x + 40 + RANDOM % 260)),$y")
	done
	"$convert" "$work/base$((n % bases)).mpc" -roll +$((RANDOM % 3000))+$((RANDOM % 2000)) "${mirror[@]}" \
		-modulate 100,$((80 + RANDOM % 60)),$((RANDOM % 200)) -stroke none "${draw[@]}" \
		-quality 90 "$inputs/photo_$(printf %02d "$n").jpg"
}

# Runs "$1 0" .. "$1 count-1", two at a time: convert is mostly single-threaded here.
in_pairs() {
	local make=$1 count=$2 n first
	for ((n = 0; n < count; n += 2)); do
		"$make" "$n" &
		first=$!
		if ((n + 1 < count)); then
			"$make" $((n + 1))
		fi
		wait "$first"
	done
}

echo "Generating inputs in $work ..." >&2
started=$SECONDS
make_icon
in_pairs make_base "$bases"
in_pairs make_photo "$photos"
rm -f "$work"/*.mpc "$work"/*.cache
echo "Generated 1 icon and $photos photos in $((SECONDS - started)) s" >&2

args=(--work "$work" --repeats "$repeats" --batch-repeats "$batch_repeats")
if [[ -n $cli ]]; then
	args+=(--cli "$cli")
fi
"$python" "$repo_root/bench/compare_pipeline.py" "${args[@]}"
