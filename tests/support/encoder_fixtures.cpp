/*
 * Supports encoder tests by building premultiplied icon bitmaps from a computed pattern and
 * reading written files back with Python scripts that run Pillow or gdk-pixbuf. Each script prints
 * or writes a "W H" line followed by straight RGBA bytes, which ParseImage turns into a
 * StraightImage for MaxDifferenceToPattern to compare against IconPixel. One temporary folder is
 * made on the first ScratchFolder call and removed at program exit, and the scripts, dumps and
 * NewFolder folders all live inside it. A global test environment installs the platform backend
 * before the tests run. FailingFilterGuard swaps in a filter whose loads and saves all fail until
 * the guard is destroyed.
 */
#include "encoder_fixtures.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/drawing/ox_color.h"
#include "oxbow/drawing/ox_filter.h"

namespace oxbow::test {
namespace {

namespace fs = std::filesystem;

// Holds the temporary folder: mkdtemp replaces the XXXXXX in place and creates the directory, and
// when it fails the path stays empty, so the destructor removes nothing.
struct Scratch {
  fs::path path;
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "ox_encoders_XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

// Debian's interpreter, which has Pillow and the GObject bindings.
constexpr const char* kPython = "/usr/bin/python3";

// Writes "<side>.rgba" files ("W H\n" + bytes) into a folder and "sizes.txt".
constexpr const char* kPillowIconScript = R"(
import sys, os
from PIL import Image, IcoImagePlugin, IcnsImagePlugin
path, out = sys.argv[1], sys.argv[2]
im = Image.open(path)
def dump(side, picture):
    picture = picture.convert('RGBA')
    with open(os.path.join(out, '%d.rgba' % side), 'wb') as f:
        f.write(b'%d %d\n' % picture.size + picture.tobytes())
if im.format == 'ICO':
    sides = sorted(s[0] for s in im.info['sizes'])
    for side in sides:
        dump(side, im.ico.getimage((side, side)))
else:
    sides = sorted(s[0] for s in im.info['sizes'])
    for side in sides:
        dump(side, im.icns.getimage((side, side, 1)))
with open(os.path.join(out, 'sizes.txt'), 'w') as f:
    f.write(' '.join(str(s) for s in sides))
)";

constexpr const char* kPillowPictureScript = R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGBA')
sys.stdout.buffer.write(b'%d %d\n' % im.size + im.tobytes())
)";

constexpr const char* kGdkPixbufScript = R"(
import sys, gi
gi.require_version('GdkPixbuf', '2.0')
from gi.repository import GdkPixbuf
p = GdkPixbuf.Pixbuf.new_from_file(sys.argv[1])
if not p.get_has_alpha():
    p = p.add_alpha(False, 0, 0, 0)
w, h, stride, data = p.get_width(), p.get_height(), p.get_rowstride(), p.get_pixels()
rows = b''.join(data[y * stride: y * stride + w * 4] for y in range(h))
sys.stdout.buffer.write(b'%d %d\n' % (w, h) + rows)
)";

// Every test program of this folder encodes through the platform's image filter.
class BackendEnvironment : public testing::Environment {
 public:
  void SetUp() override { InstallBackend(); }
};
// Registering during static initialisation puts the environment in place before the tests run, and
// gtest takes ownership of the object.
const testing::Environment* const kBackend =
    testing::AddGlobalTestEnvironment(new BackendEnvironment);

// Every load and save answers false without touching the bitmap or stream, so tests can see how
// callers handle a filter that fails.
class FailingFilter : public ToxFilter {
 public:
  bool LoadFromFile(const fs::path&, float, ToxBitmap&) override { return false; }
  bool LoadThumbnailFromFile(const fs::path&, float, float, bool, ToxBitmap&) override {
    return false;
  }
  bool SaveToFile(const fs::path&, const ToxBitmap&, const std::string&) override { return false; }
  bool LoadFromStream(ToxStream&, ToxBitmap&) override { return false; }
  bool SaveToStream(ToxStream&, const ToxBitmap&, const std::string&, const std::string&) override {
    return false;
  }
};

// Splits at the first newline, reads width and height from the header, and accepts the rest only
// when it is exactly width × height × 4 bytes; a 2 × 3 picture needs 24 bytes after the line.
bool ParseImage(const std::string& text, StraightImage& image) {
  const size_t eol = text.find('\n');
  if (eol == std::string::npos) return false;
  std::istringstream header(text.substr(0, eol));
  int w = 0, h = 0;
  if (!(header >> w >> h) || text.size() - eol - 1 != size_t(w) * h * 4) return false;
  image = {w, h, std::vector<uint8_t>(text.begin() + eol + 1, text.end())};
  return true;
}

}  // namespace

bool RunPythonScript(const char* script, const std::string& arguments, std::string* output) {
  const fs::path file = ScratchFolder() / "script.py";
  std::ofstream(file) << script;
  return RunCommand(std::string(kPython) + " " + Quote(file) + " " + arguments, output);
}

Rgba IconPixel(int size, int x, int y) {
  // The top-left pixel breaks its quadrant's pattern so that a flipped or shifted image is caught.
  // For size 16 the quadrants split at half = 8, and (15, 15) gives {255, 255, 8, 192}.
  if (x == 0 && y == 0) return {255, 0, 0, 128};
  const int half = size / 2;
  const int alpha = y < half ? (x < half ? 255 : 128) : (x < half ? 0 : 192);
  return {x * 255 / (size - 1), y * 255 / (size - 1), size / 2, alpha};
}

std::unique_ptr<ToxBitmap> MakeIconBitmap(int size) {
  auto bitmap = std::make_unique<ToxBitmap>(size, size);
  uint8_t* p = bitmap->Bits();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x, p += 4) {
      const Rgba c = IconPixel(size, x, y);
      const ToxColor premultiplied =
          PremultiplyColor(MakeColor(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)));
      // The bytes go to memory as R, G, B, A, each taken from its 0xAARRGGBB place in the
      // premultiplied colour.
      p[0] = uint8_t(premultiplied >> 16);
      p[1] = uint8_t(premultiplied >> 8);
      p[2] = uint8_t(premultiplied);
      p[3] = uint8_t(premultiplied >> 24);
    }
  }
  return bitmap;
}

int MaxDifferenceToPattern(const StraightImage& image, int size) {
  // 1000 lies above any byte difference, so a wrong size can never pass a tolerance.
  if (image.width != size || image.height != size) return 1000;
  int worst = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const uint8_t* p = &image.pixels[(size_t(y) * size + x) * 4];
      const Rgba c = IconPixel(size, x, y);
      worst = std::max(worst, std::abs(p[3] - c.a));
      // Alpha is always compared, but colour only where the expected alpha is above zero, since a
      // fully transparent pixel's straight colour carries nothing.
      if (c.a == 0) continue;
      for (int v : {p[0] - c.r, p[1] - c.g, p[2] - c.b}) worst = std::max(worst, std::abs(v));
    }
  }
  return worst;
}

std::string Quote(const fs::path& path) {
  // Appended: GCC 12 takes "'" + a temporary string for an overlapping copy in optimised builds.
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

fs::path ScratchFolder() {
  static Scratch scratch;
  return scratch.path;
}

fs::path NewFolder(const std::string& name) {
  const fs::path folder = ScratchFolder() / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

int EndedProcessId() {
  const pid_t child = fork();
  // The child leaves at once and waitpid reaps it, so the id returned belonged to a process that
  // has ended.
  if (child == 0) _exit(0);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  return child;
}

bool RunCommand(const std::string& command, std::string* output) {
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return false;
  std::string text;
  std::array<char, 65536> chunk;
  size_t n;
  while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) text.append(chunk.data(), n);
  if (output) *output = std::move(text);
  return pclose(pipe) == 0;
}

bool ReadIconWithPillow(const fs::path& file, std::vector<int>& sizes,
                        std::map<int, StraightImage>& images) {
  // NewFolder empties the folder, so dumps left by an earlier file with the same name cannot be
  // read.
  const fs::path out = NewFolder("pillow_" + file.filename().string());
  if (!RunPythonScript(kPillowIconScript, Quote(file) + " " + Quote(out), nullptr)) return false;
  std::ifstream list(out / "sizes.txt");
  sizes.assign(std::istream_iterator<int>(list), std::istream_iterator<int>());
  images.clear();
  for (int side : sizes) {
    const std::vector<uint8_t> bytes = ReadFileBytes(out / (std::to_string(side) + ".rgba"));
    // images[side] makes the entry that ParseImage fills, and one bad dump fails the whole read.
    if (!ParseImage(std::string(bytes.begin(), bytes.end()), images[side])) return false;
  }
  return true;
}

bool ReadPictureWithPillow(const fs::path& file, StraightImage& image) {
  std::string output;
  return RunPythonScript(kPillowPictureScript, Quote(file), &output) && ParseImage(output, image);
}

bool ReadWithGdkPixbuf(const fs::path& file, StraightImage& image) {
  std::string output;
  return RunPythonScript(kGdkPixbufScript, Quote(file), &output) && ParseImage(output, image);
}

FailingFilterGuard::FailingFilterGuard() {
  SetDefaultFilterClass([] { return std::make_unique<FailingFilter>(); });
}

FailingFilterGuard::~FailingFilterGuard() {
  // Installing the backend again brings back the platform filter, as the environment did at start.
  InstallBackend();
}

std::vector<uint8_t> ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace oxbow::test
