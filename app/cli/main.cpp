// glyphsmith-cli: pictures in, icon files out, without a window.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/cli/cli_options.h"
#include "app/export/export_plan.h"
#include "app/export/export_runner.h"
#include "app/export/icon_output.h"
#include "app/export/stdin_picture.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/backend/ox_headless_text.h"

namespace {

constexpr const char* kProgram = "glyphsmith-cli";
// Smaller batches finish too soon for progress to help.
constexpr size_t kProgressFrom = 4;

enum ExitStatus { kSuccess = 0, kSomeFailed = 1, kUsage = 2, kNoDestination = 3 };

void PrintLine(const std::string& text) {
  std::fputs((text + "\n").c_str(), stderr);
}

// "[ 3/30] name" lines, or one line rewritten in place on a terminal.
class Progress {
 public:
  Progress(size_t total, bool enabled)
      : total_(total),
        enabled_(enabled && total >= kProgressFrom),
        terminal_(isatty(STDERR_FILENO) != 0) {}

  void Done(const std::filesystem::path& input) {
    ++finished_;
    if (!enabled_) return;
    const std::string count = std::to_string(total_);
    std::string done = std::to_string(finished_);
    done.insert(0, count.size() - done.size(), ' ');
    const std::string text = "[" + done + "/" + count + "] " + input.filename().string();
    if (terminal_)
      std::fprintf(stderr, "\r\033[K%s", text.c_str());
    else
      PrintLine(text);
  }

  // Errors go on their own line, not into the line being rewritten.
  void Error(const std::string& text) {
    if (enabled_ && terminal_ && finished_ > 0) std::fputs("\r\033[K", stderr);
    PrintLine(text);
  }

  void Finish(size_t failed) {
    if (!enabled_) return;
    if (terminal_) std::fputs("\r\033[K", stderr);
    PrintLine(std::to_string(total_ - failed) + " of " + std::to_string(total_) + " icons written");
  }

 private:
  size_t total_;
  size_t finished_ = 0;
  bool enabled_;
  bool terminal_;
};

// Every picture allocates several large blocks of the same sizes; kept in the heap after the
// first picture instead of being unmapped, they cost no page faults the next time. Only for a
// single worker: each of several would keep the largest picture it met, and their sum would
// outgrow the decoders' shared memory budget.
void KeepFreedMemory() {
  constexpr int kLargeBlock = 512 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
  mallopt(M_TRIM_THRESHOLD, kLargeBlock);
}

int Run(const oxbow::ToxCliOptions& options) {
  const oxbow::ToxExportPlan plan = oxbow::PlanExport(options);
  for (const oxbow::ToxExportItem& item : plan.Items)
    if (item.Input == oxbow::kStandardStream) oxbow::RefuseTerminalInput();
  // Checked before any picture is read: an unusable output is one message, not one per picture.
  try {
    oxbow::PrepareDestination(plan);
  } catch (const oxbow::ToxDestinationError& error) {
    PrintLine(std::string(kProgram) + ": " + error.what());
    return kNoDestination;
  }

  oxbow::InstallBackend();
  const oxbow::ToxHeadlessText text;  // for SVG pictures with text
  oxbow::ToxExportWork work;
  work.Format = plan.Format;
  work.Output = plan.Kind;
  work.Sizes = options.Sizes;
  work.Crop = options.Crop;
  work.Settings = options.Settings;
  const int threads =
      options.Jobs > 0 ? options.Jobs : static_cast<int>(std::thread::hardware_concurrency());
  if (threads <= 1 || plan.Items.size() == 1) KeepFreedMemory();

  Progress progress(plan.Items.size(), !options.Quiet);
  size_t failed = 0;
  oxbow::RunExport(
      plan.Items, work, threads, [&](size_t index, const std::optional<std::string>& error) {
        const oxbow::ToxExportItem& item = plan.Items[index];
        if (error) {
          ++failed;
          progress.Error(std::string(kProgram) + ": " + item.Input.string() + ": " + *error);
        }
        progress.Done(item.Input);
      });
  progress.Finish(failed);
  return failed == 0 ? kSuccess : kSomeFailed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    const oxbow::ToxCliOptions options = oxbow::ParseCommandLine(args);
    if (options.Help) {
      std::fputs(oxbow::HelpText().c_str(), stdout);
      return kSuccess;
    }
    if (options.Version) {
      std::fputs(oxbow::VersionText().c_str(), stdout);
      return kSuccess;
    }
    return Run(options);
  } catch (const oxbow::ToxUsageError& error) {
    PrintLine(std::string(kProgram) + ": " + error.what());
    PrintLine(std::string("Try '") + kProgram + " --help' for more information.");
    return kUsage;
  }
}
