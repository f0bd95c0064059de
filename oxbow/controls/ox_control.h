// ToxControl: the styled control. It draws nothing of its own: its look is a clone of a tree
// found by resource name in the styles (the scene's style container, the default style, any
// stored object), put in as its first child over the whole control. State changes reach the
// look as triggers; descendants find the parts they fill ("text", "thumb", ...) in ApplyStyle.
#pragma once

#include <string>
#include <vector>

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

class ToxControl : public ToxVisualObject {
  OX_CLASS(ToxControl, ToxVisualObject)

  explicit ToxControl(ToxComponent* owner);
  ~ToxControl() override;

  // The look's resource name; empty: the class name without its prefix, then "style".
  const std::string& Resource() const { return resource_; }
  // Outside loading the look is replaced at once.
  void SetResource(const std::string& value);
  // The current look: the first child, owned through the tree; null without one.
  ToxObject* ResourceLink() const { return resource_link_.Get(); }
  // The look must be (re)applied before the next paint or focus.
  bool NeedResource() const { return need_resource_; }

  // A fresh clone of the look, owned by the caller, or null when no style has one.
  ToxObject* GetStyleObject();
  // "Buttonstyle" for ToxButton: the class name without its three-letter prefix, then
  // "style".
  static std::string DefaultStyleName(const ToxClassInfo& info);

  // Data binding: this control shows Source's data, pushed now and at every NotifyBindings of
  // Source. A source that dies is forgotten.
  ToxControl* BindingSource() const { return binding_source_; }
  void SetBindingSource(ToxControl* source);
  // Pushes GetData to every bound control, in the order they bound.
  void NotifyBindings();
  const std::vector<ToxControl*>& BindingList() const { return binding_list_; }

  bool IsControl() const override { return true; }

  // Virtual operations, in slot order after those of ToxVisualObject.
  // After a new look is in place: descendants find their parts. The base shows the focused
  // state again in the new look.
  virtual void ApplyStyle();
  // Before the old look is freed: descendants drop their part references.
  virtual void FreeStyle() {}

  // The look first, then the control's own children.
  ToxObject* FindResource(std::string_view name) const override;
  void UpdateStyle() override;
  void ApplyResource() override;
  void EnterFocus() override;
  void BeforePaint() override;
  void Loaded() override;
  void Notification(ToxComponent* component, ToxOperation operation) override;
  // Controls take data only where a descendant says how.
  void SetData(const std::string& value) override {}
  // Parts found in the look are dropped (FreeStyle) before the look dies with the children.
  void DeleteChildren() override;

 protected:
  // True while the look is being added: containers that pass their children on to an inner
  // content keep the look for themselves.
  bool InstallingLook() const { return installing_look_; }

 private:
  // The look to clone: Resource in the scene's style container, the default style and every
  // stored object, then the default names. Looks that lead back here are refused (reported
  // through ReportStyleProblem).
  ToxObject* FindLook() const;
  // True when Look is this control or holds it: the control itself or an ancestor, or the
  // source of a look an ancestor wears around this control.
  bool LeadsBackHere(const ToxObject& look) const;
  static ToxObject* CloneLook(ToxObject& source);
  void InstallLook(ToxObject* look);
  void JoinBindings(ToxControl* source);
  void LeaveBindings();

  std::string resource_;
  ToxWeakRef<ToxObject> resource_link_;  // a child; freed with the children or when replaced
  std::string look_name_;                // the resource name of the look's source
  bool need_resource_ = true;
  bool installing_look_ = false;
  ToxControl* binding_source_ = nullptr;   // not owned; cleared by its free notification
  std::vector<ToxControl*> binding_list_;  // not owned; each leaves as it dies
};

}  // namespace oxbow
