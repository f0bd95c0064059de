// Icon bitmaps with a known pattern, a scratch folder and the independent readers that check
// the files the encoders write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/drawing/ox_bitmap.h"

namespace oxbow::test {

struct Rgba {
  int r, g, b, a;
};

// The straight colour of the icon pattern at Size: a half-transparent red pixel at (0, 0),
// then quadrants of alpha 255, 128, 0 and 192 over a gradient whose blue tells the size.
Rgba IconPixel(int size, int x, int y);
// The pattern as a premultiplied bitmap.
std::unique_ptr<ToxBitmap> MakeIconBitmap(int size);

// Straight R, G, B, A bytes read back by an independent reader.
struct StraightImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Largest colour difference to the pattern over pixels that are not fully transparent, and
// the largest alpha difference; 1000 when the size is wrong.
int MaxDifferenceToPattern(const StraightImage& image, int size);

// A folder removed when the test program ends.
std::filesystem::path ScratchFolder();
// A new empty folder inside it.
std::filesystem::path NewFolder(const std::string& name);

// Path in single quotes, for a shell command.
std::string Quote(const std::filesystem::path& path);

// Runs Command through the shell; false when it fails. Output collects its standard output.
bool RunCommand(const std::string& command, std::string* output = nullptr);

// Runs Script with the system's Python, which has Pillow, and Arguments (quoted already).
bool RunPythonScript(const char* script, const std::string& arguments,
                     std::string* output = nullptr);

// Pillow's images of an ico or icns file, by side; "sizes" lists what the file announced.
bool ReadIconWithPillow(const std::filesystem::path& file, std::vector<int>& sizes,
                        std::map<int, StraightImage>& images);
// Pillow's straight pixels of a single picture file (PNG).
bool ReadPictureWithPillow(const std::filesystem::path& file, StraightImage& image);
// The picture gdk-pixbuf makes of a file.
bool ReadWithGdkPixbuf(const std::filesystem::path& file, StraightImage& image);

// The id of a process that has ended (a child made and reaped for it).
int EndedProcessId();

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

}  // namespace oxbow::test

namespace oxbow::test {

// Makes a filter that fails to write the active one for the lifetime of the guard; the
// platform filter is active again afterwards.
class FailingFilterGuard {
 public:
  FailingFilterGuard();
  ~FailingFilterGuard();
  FailingFilterGuard(const FailingFilterGuard&) = delete;
  FailingFilterGuard& operator=(const FailingFilterGuard&) = delete;
};

}  // namespace oxbow::test
