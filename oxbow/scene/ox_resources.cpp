/*
 * Turns style text or a binary stream into a ToxResources root object tree, reports what reading
 * skips through a process-wide diagnostics listener, and asks each registered scene to restyle.
 * Edits to the Resource text rebuild the tree through its OnChange handler, while the ResourcesBin
 * binary property reads and writes the tree directly when the component is streamed. Scenes join
 * with AddSceneNotify and leave through RemoveSceneNotify or when their scene component is freed,
 * which Notification observes.
 */
#include "oxbow/scene/ox_resources.h"

#include <algorithm>
#include <mutex>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

struct Diagnostics {
  std::mutex mutex;
  std::function<void(const std::string&)> listener;
};

Diagnostics& StyleDiagnostics() {
  static Diagnostics diagnostics;
  return diagnostics;
}

// A kind outside the switch falls back to "skipped".
const char* SkipKindText(ToxSkipKind kind) {
  switch (kind) {
    case ToxSkipKind::UnknownClass:
      return "unknown class";
    case ToxSkipKind::UnknownProperty:
      return "unknown property";
    case ToxSkipKind::BadValue:
      return "bad value";
  }
  return "skipped";
}

}  // namespace

void SetStyleDiagnostics(std::function<void(const std::string&)> listener) {
  Diagnostics& d = StyleDiagnostics();
  std::lock_guard lock(d.mutex);
  d.listener = std::move(listener);
}

void ReportStyleProblem(const std::string& message) {
  std::function<void(const std::string&)> listener;
  {
    Diagnostics& d = StyleDiagnostics();
    std::lock_guard lock(d.mutex);
    // The listener is copied under the lock and called outside it, so it may replace the listener
    // or report again without deadlocking on the mutex.
    listener = d.listener;
  }
  if (listener) listener(message);
}

ToxReadOptions StyleReadOptions(const std::string& source) {
  ToxReadOptions options;
  options.clear_names = true;
  // Source is captured by value so the handler outlives the caller. Source "style", class
  // ToxRectangle, property Fill, kind BadValue and no reason give "style: ToxRectangle.Fill: bad
  // value".
  options.on_skip = [source](const ToxReadSkip& skip) {
    std::string message = source + ": " + skip.class_name;
    if (!skip.property.empty()) message += "." + skip.property;
    message += std::string(": ") + SkipKindText(skip.kind);
    if (!skip.reason.empty()) message += " (" + skip.reason + ")";
    ReportStyleProblem(message);
  };
  return options;
}

void ShowDesignHidden(ToxObject* root) {
  // Recursion stops at a non-visual object, so descendants under one keep their DesignHide; null
  // is accepted.
  if (!root || !root->IsVisual()) return;
  static_cast<ToxVisualObject*>(root)->SetDesignHide(false);
  for (ToxObject* child : root->ChildList()) ShowDesignHidden(child);
}

const ToxClassInfo& ToxResources::StaticClass() {
  static const auto info = ToxClassBuilder<ToxResources>()
                               .Creatable()
                               .Object("Resource", &ToxResources::Resource)
                               .Build();
  return *info;
}

ToxResources::ToxResources(ToxComponent* owner) : ToxComponent(owner) {
  // Every change of the text rebuilds the whole tree.
  resource_.OnChange = [this](ToxWideStrings*) { RebuildFromText(); };
}

ToxResources::~ToxResources() {
  resource_.OnChange = nullptr;
  // The scenes forget this container through the free notification of the component base.
}

void ToxResources::AddSceneNotify(IoxScene* scene) {
  // Null and already listed scenes are ignored; FreeNotification makes Notification report the
  // removal of the scene's component.
  if (!scene || std::ranges::find(scenes_, scene) != scenes_.end()) return;
  scenes_.push_back(scene);
  FreeNotification(scene->SceneComponent());
}

void ToxResources::RemoveSceneNotify(IoxScene* scene) {
  std::erase(scenes_, scene);
}

void ToxResources::Notification(ToxComponent* component, ToxOperation operation) {
  ToxComponent::Notification(component, operation);
  if (operation != ToxOperation::Remove) return;
  // Drops every scene whose component is going away, so NotifyScenes never calls a freed scene.
  std::erase_if(scenes_, [component](IoxScene* s) { return s->SceneComponent() == component; });
}

void ToxResources::RebuildFromText() {
  // The old tree is freed before reading. Empty or unreadable text leaves no root, yet scenes are
  // still told to restyle.
  root_.reset();
  const std::string text = Utf16ToUtf8(resource_.GetTextStr());
  if (!text.empty()) {
    ToxReadOnlyMemoryStream stream(text.data(), text.size());
    root_.reset(CreateObjectFromStream(nullptr, stream, StyleReadOptions(SourceName())));
    if (!root_) ReportStyleProblem(SourceName() + ": the style text cannot be read");
  }
  ShowDesignHidden(root_.get());
  NotifyScenes();
}

std::string ToxResources::SourceName() const {
  return Name().empty() ? std::string("style") : Name();
}

void ToxResources::ReadBinary(ToxStream& stream) {
  // The old tree is already gone when reading fails; the early return then leaves the root null
  // without notifying scenes.
  root_.reset(CreateObjectFromBinStream(nullptr, stream, StyleReadOptions(SourceName())));
  if (!root_) {
    ReportStyleProblem(SourceName() + ": the style stream cannot be read");
    return;
  }
  ShowDesignHidden(root_.get());
  NotifyScenes();
}

void ToxResources::WriteBinary(ToxStream& stream) {
  if (root_) root_->SaveToBinStream(stream);
}

void ToxResources::StoreRootAsText() {
  // Without a root the Resource text is left as it is.
  if (!root_) return;
  ToxMemoryStream text;
  root_->SaveToStream(text);
  text.SetPosition(0);
  resource_.LoadFromStream(text);
}

void ToxResources::DefineProperties(ToxFiler& filer) {
  ToxComponent::DefineProperties(filer);
  filer.DefineBinaryProperty(
      "ResourcesBin", [this](ToxStream& s) { ReadBinary(s); },
      [this](ToxStream& s) { WriteBinary(s); }, root_ != nullptr);
}

void ToxResources::NotifyScenes() {
  // A scene may leave the list while it restyles.
  const std::vector<IoxScene*> scenes = scenes_;
  for (IoxScene* scene : scenes)
    if (std::ranges::find(scenes_, scene) != scenes_.end()) scene->UpdateStyle();
}

}  // namespace oxbow
