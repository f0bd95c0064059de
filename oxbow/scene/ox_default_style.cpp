#include "oxbow/scene/ox_default_style.h"

#include <memory>

#include "oxbow/classes/ox_raw_data.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/scene/ox_resources.h"

namespace oxbow {
namespace {

struct DefaultStyleState {
  std::unique_ptr<ToxObject> root;
  // A resource that could not be read is not read again.
  bool failed = false;
};

DefaultStyleState& State() {
  // The registry the style's objects leave as they die must outlive the style: touching it
  // first makes it be destroyed after this.
  static const bool registry_first = (ObjectRegistry(), true);
  static DefaultStyleState state;
  (void)registry_first;
  return state;
}

}  // namespace

ToxObject* DefaultStyleRoot() {
  return State().root.get();
}

void LoadDefaultStyle() {
  DefaultStyleState& state = State();
  if (state.root || state.failed) return;
  const auto data = FindRawData(kDefaultStyleResourceName);
  if (!data) return;
  ToxReadOnlyMemoryStream stream(data->data(), data->size());
  const std::string source(kDefaultStyleResourceName);
  state.root.reset(CreateObjectFromBinStream(nullptr, stream, StyleReadOptions(source)));
  if (!state.root) {
    state.failed = true;
    ReportStyleProblem(source + ": the default style cannot be read");
  }
  ShowDesignHidden(state.root.get());
}

void UnloadDefaultStyle() {
  DefaultStyleState& state = State();
  state.root.reset();
  state.failed = false;
}

}  // namespace oxbow
