// Styling a form with the default style: 100 text controls (buttons, labels, check boxes, text
// boxes and list items of both families) getting their looks (search, clone, parts, first
// paint), and a language switch on that form (ApplyLanguage with a small table, every look
// re-applied and repainted, then ResetLanguage, the same again).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/controls/ox_text_control.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_translation.h"

namespace {

using namespace oxbow;

constexpr int kControls = 100;
constexpr const char* kLooks[] = {"buttonstyle",        "labelstyle",       "checkboxstyle",
                                  "textboxstyle",       "listboxitemstyle", "hudbuttonstyle",
                                  "hudlabelstyle",      "hudcheckboxstyle", "hudtextboxstyle",
                                  "hudlistboxitemstyle"};
constexpr const char* kTexts[] = {"Open", "Save", "Export", "Size", "Name"};

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_styles";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication application(argc, argv);
  InstallBackend();
  InitializeControls();
  return application;
}

// A 10 × 10 grid of styled text controls, not yet painted.
struct Form {
  Form() {
    scene.SurfaceResized(1000, 400);
    auto* root = new ToxLayout(nullptr);
    scene.AddRootObject(root);
    for (int i = 0; i < kControls; ++i) {
      auto* control = new ToxTextControl(nullptr);
      root->AddObject(control);
      control->SetBounds(static_cast<float>(i % 10 * 100), static_cast<float>(i / 10 * 40), 96, 26);
      control->SetResource(kLooks[i % std::size(kLooks)]);
      control->SetText(Utf8ToUtf16(kTexts[i % std::size(kTexts)]));
      controls.push_back(control);
    }
  }
  void Paint() {
    scene.DrawAll();
    while (scene.Draw() > 0) {
    }
  }

  ToxCustomScene scene{nullptr};
  std::vector<ToxTextControl*> controls;
};

void BM_ApplyLooks(benchmark::State& state) {
  Application();
  for (auto _ : state) {
    Form form;
    form.Paint();  // the first paint applies every look
    if (!form.controls.back()->ResourceLink()) return state.SkipWithError("no look applied");
  }
  state.counters["controls"] = kControls;
}
BENCHMARK(BM_ApplyLooks)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitch(benchmark::State& state) {
  Application();
  Form form;
  form.Paint();
  std::unique_ptr<ToxWideStringList> table(NewTranslationTable());
  for (const char* line :
       {"Open=Öffnen", "Save=Sichern", "Export=Exportieren", "Size=Größe", "Name=Name"})
    table->Add(Utf8ToUtf16(line));
  for (auto _ : state) {
    ApplyLanguage(table.get());
    form.Paint();
    ResetLanguage();
    form.Paint();
  }
  if (form.controls.front()->Text() != Utf8ToUtf16("Open"))
    state.SkipWithError("the text was not restored");
  state.counters["controls"] = kControls;
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
