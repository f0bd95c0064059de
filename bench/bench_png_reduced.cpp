// Reduced loads of a 100-megapixel PNG: the 2048-pixel view copy and the icon pipeline's source
// (default crop). Besides the time, each reports the peak resident memory of a fresh process that
// does the load once, and of one that only starts up (peak_MiB, startup_MiB).
#include <benchmark/benchmark.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/icon_source.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/drawing/ox_filter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace oxbow;

constexpr int kSide = 10000;
constexpr const char* kChildVariable = "BENCH_PNG_REDUCED_CHILD";
constexpr const char* kFileVariable = "BENCH_PNG";

// Smooth colour waves with noise and a few hard edges, written row by row so that making it
// never holds the picture. Returns false when the file cannot be written.
bool WritePhotoLikePng(const fs::path& file) {
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  std::vector<png_byte> row(size_t{kSide} * 3);
  bool written = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, out);
    png_set_compression_level(png, 3);
    png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    uint32_t state = 88172645u;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        state ^= state << 13, state ^= state >> 17, state ^= state << 5;
        const int noise = static_cast<int>(state % 12) - 6;
        const double wave = 60 * std::sin(x / 700.0) * std::cos(y / 900.0);
        const int edge = ((x / 1250 + y / 1250) % 3) * 25;
        png_byte* p = row.data() + size_t(x) * 3;
        p[0] = png_byte(std::clamp(int(x * 200.0 / kSide + wave) + edge + noise, 0, 255));
        p[1] = png_byte(std::clamp(int(128 + wave) - edge + noise, 0, 255));
        p[2] = png_byte(std::clamp(int(y * 200.0 / kSide - wave) + noise, 0, 255));
      }
      png_write_row(png, row.data());
    }
    png_write_end(png, info);
    written = true;
  }
  png_destroy_write_struct(&png, &info);
  return std::fclose(out) == 0 && written;
}

// BENCH_PNG names a PNG to measure; without it the picture is made once per run in a temporary
// folder, and named to the child processes through the same variable.
const fs::path& LargePng() {
  static const fs::path path = [] {
    if (const char* given = std::getenv(kFileVariable)) return fs::path(given);
    std::string folder = (fs::temp_directory_path() / "ox_bench_png_XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    // Kept apart from Path, which is destroyed before the exit handler runs.
    static const std::string* made = new std::string(folder);
    std::atexit([] { fs::remove_all(*made); });
    const fs::path file = fs::path(folder) / "photo.png";
    if (!WritePhotoLikePng(file)) std::abort();
    setenv(kFileVariable, file.c_str(), 1);
    return file;
  }();
  return path;
}

bool LoadViewCopy() {
  ToxBitmap picture;
  return CreateDefaultFilter()->LoadThumbnailFromFile(LargePng(), 2048, 2048, false, picture);
}

bool LoadIconSourceDefaultCrop() {
  try {
    return LoadIconSource(LargePng(), std::nullopt).Picture->Width() > 0;
  } catch (const ToxPictureError&) {
    return false;
  }
}

// The peak resident memory of this process so far, in MiB. A fresh mapping starts at exec, so
// unlike ru_maxrss it owes nothing to the process that started this one.
double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

// Runs this program again to do only Load ("view", "icon" or "none"), and answers its peak
// resident memory in MiB, which it writes to its standard output; nothing when it fails.
std::optional<double> ChildPeakMiB(const char* load) {
  std::vector<std::string> environment{std::string(kChildVariable) + "=" + load};
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, self, &actions, nullptr, argv, envp.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  std::string output;
  char chunk[256];
  for (ssize_t got; spawned && (got = read(pipe_ends[0], chunk, sizeof chunk)) > 0;)
    output.append(chunk, size_t(got));
  close(pipe_ends[0]);
  int status = 0;
  if (!spawned || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || output.empty())
    return std::nullopt;
  return std::stod(output);
}

void Measure(benchmark::State& state, bool (*load)(), const char* name) {
  LargePng();
  for (auto _ : state)
    if (!load()) state.SkipWithError("the load failed");
  const std::optional<double> peak = ChildPeakMiB(name), startup = ChildPeakMiB("none");
  if (!peak || !startup) return state.SkipWithError("the measuring process failed");
  state.counters["peak_MiB"] = *peak;
  state.counters["startup_MiB"] = *startup;
}

void BM_ViewCopy2048(benchmark::State& state) {
  Measure(state, LoadViewCopy, "view");
}
BENCHMARK(BM_ViewCopy2048)->Unit(benchmark::kMillisecond)->Iterations(2)->MeasureProcessCPUTime();

void BM_IconSourceDefaultCrop(benchmark::State& state) {
  Measure(state, LoadIconSourceDefaultCrop, "icon");
}
BENCHMARK(BM_IconSourceDefaultCrop)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  InstallBackend();
  if (const char* child = std::getenv(kChildVariable)) {
    const std::string load = child;
    const bool loaded =
        load == "none" || (load == "view" ? LoadViewCopy() : LoadIconSourceDefaultCrop());
    std::printf("%.1f\n", PeakResidentMiB());
    return loaded ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
