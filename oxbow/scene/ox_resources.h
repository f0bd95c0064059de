// ToxResources: a style container. It holds one style tree, read from its text lines or from
// its binary stream property, whose descendants are looks found by resource name; the scenes
// that use it as their Style re-apply their looks whenever the tree is replaced.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_wide_string_list.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {

class ToxResources : public ToxComponent {
  OX_CLASS(ToxResources, ToxComponent)

  explicit ToxResources(ToxComponent* owner);
  ~ToxResources() override;

  // The style tree in the text form; every change rebuilds Root.
  ToxWideStringList* Resource() { return &resource_; }
  void SetResource(const ToxWideStrings& lines) { resource_.Assign(lines); }
  // The style tree, null when none could be read.
  ToxObject* Root() const { return root_.get(); }

  // The scenes told when the tree is replaced, in the order they registered. A scene that
  // dies leaves by itself.
  void AddSceneNotify(IoxScene* scene);
  void RemoveSceneNotify(IoxScene* scene);

  // Writes Root into Resource in the text form (which rebuilds Root from that text): for a
  // style editor.
  void StoreRootAsText();

  void DefineProperties(ToxFiler& filer) override;
  void Notification(ToxComponent* component, ToxOperation operation) override;

 private:
  void RebuildFromText();
  void ReadBinary(ToxStream& stream);
  void WriteBinary(ToxStream& stream);
  void NotifyScenes();
  // How diagnostics name this container.
  std::string SourceName() const;

  ToxWideStringList resource_;
  std::unique_ptr<ToxObject> root_;
  std::vector<IoxScene*> scenes_;  // not owned
};

// What style reading skips or cannot read ("buttonstyle: ToxRectangle.Fil: unknown
// property"). Tools and the application report it; by default nothing is told.
void SetStyleDiagnostics(std::function<void(const std::string&)> listener);
// Options for reading a style tree: names cleared, skips reported to the diagnostics.
ToxReadOptions StyleReadOptions(const std::string& source);
void ReportStyleProblem(const std::string& message);

// Clears DesignHide on Root and every visual descendant reached through visual objects (the
// looks of a stream are hidden in designers only).
void ShowDesignHidden(ToxObject* root);

}  // namespace oxbow
