/*
 * Gives each control a look: a resource found by name in the scene's style, the default style or a
 * style lookup, which is then cloned, marked as part of the control and installed as its back-most
 * child. Looks are installed on demand: SetResource and UpdateStyle set need_resource_, and
 * ApplyResource, which runs before painting and on focus, installs a look at most once per
 * request. The control also keeps bindings: it follows one binding source, whose binding_list_
 * holds its followers, and free notifications clear either link when the other side is removed.
 */
#include "oxbow/controls/ox_control.h"

#include <algorithm>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_resources.h"

namespace oxbow {
namespace {

// A look is part of the control, never of the form: not streamed, not selectable.
void MarkAsLook(ToxObject& object) {
  object.SetStored(false);
  // Recurses through the whole subtree, so every object in the look is unstored and every visual
  // one in it is locked.
  if (object.IsVisual()) static_cast<ToxVisualObject&>(object).SetLocked(true);
  for (ToxObject* child : object.ChildList()) MarkAsLook(*child);
}

}  // namespace

const ToxClassInfo& ToxControl::StaticClass() {
  static const auto info = ToxClassBuilder<ToxControl>()
                               .String("Resource", &ToxControl::Resource, &ToxControl::SetResource)
                               .Default(std::string())
                               .Integer("TabOrder", &ToxControl::TabOrder, &ToxControl::SetTabOrder)
                               .Default(-1)
                               .Build();
  return *info;
}

ToxControl::ToxControl(ToxComponent* owner) : ToxVisualObject(owner) {}

// Leaves its own source, then detaches every follower, so none of them keeps a pointer to this
// control.
ToxControl::~ToxControl() {
  LeaveBindings();
  for (ToxControl* bound : binding_list_) {
    bound->binding_source_ = nullptr;
    bound->RemoveFreeNotification(this);
  }
  binding_list_.clear();
}

void ToxControl::SetResource(const std::string& value) {
  resource_ = value;
  need_resource_ = true;
  if (!IsLoading()) ApplyResource();
}

std::string ToxControl::DefaultStyleName(const ToxClassInfo& info) {
  const std::string& name = info.Name();
  // Drops the first three characters of the class name and appends "style": "ToxTextBox" gives
  // "TextBoxstyle", and a name of three characters or fewer gives just "style".
  return (name.size() > 3 ? name.substr(3) : std::string()) + "style";
}

ToxObject* ToxControl::FindLook() const {
  // Loaded first, so that an explicit name finds the same look at the first lookup of the
  // program as at every later one.
  LoadDefaultStyle();
  // Looks refused in this call, so each refused look is reported once per lookup.
  std::vector<const ToxObject*> refused;
  const auto usable = [&](ToxObject* found) -> ToxObject* {
    if (!found || !found->IsVisual()) return nullptr;
    if (!LeadsBackHere(*found)) return found;
    if (std::ranges::find(refused, found) == refused.end()) {
      refused.push_back(found);
      ReportStyleProblem(ClassInfo().Name() + (Name().empty() ? "" : " " + Name()) +
                         ": the look \"" + found->ResourceName() +
                         "\" contains the control itself and is refused");
    }
    return nullptr;
  };
  ToxObject* scene_root = nullptr;
  if (IoxScene* scene = Scene())
    if (ToxResources* style = scene->Style()) scene_root = style->Root();
  ToxObject* default_root = DefaultStyleRoot();
  const auto search = [&](ToxObject* root, const std::string& name) {
    return root && !name.empty() ? usable(root->FindResource(name)) : nullptr;
  };
  // The search order runs: resource_ in the scene style, then in the default style, then through
  // FindStyleResource; then the class's default name in the scene style and in the default style.
  if (ToxObject* found = search(scene_root, resource_)) return found;
  if (ToxObject* found = search(default_root, resource_)) return found;
  if (!resource_.empty())
    if (ToxObject* found = usable(FindStyleResource(resource_))) return found;
  const std::string default_name = DefaultStyleName(ClassInfo());
  if (ToxObject* found = search(scene_root, default_name)) return found;
  if (ToxObject* found = search(default_root, default_name)) return found;
  // Only the immediate parent class is tried, and only in the default style.
  if (const ToxClassInfo* parent = ClassInfo().Parent())
    return search(default_root, DefaultStyleName(*parent));
  return nullptr;
}

bool ToxControl::LeadsBackHere(const ToxObject& look) const {
  if (&look == this) return true;
  // Inside a look cloned from an object of the same name, or inside the object itself:
  // its clone would hold a clone of this control again, without end.
  const ToxObject* below = this;
  // Walks up the ancestors while below tracks the child the walk came through.
  for (const ToxObject* o = Parent(); o; below = o, o = o->Parent()) {
    if (o == &look) return true;
    if (!o->IsControl()) continue;
    const auto* wearer = static_cast<const ToxControl*>(o);
    // The ancestor's installed look is the subtree the walk came through, and that look was cloned
    // from a resource of this name, so this control already sits inside a clone of this very look.
    if (wearer->ResourceLink() == below && SameText(wearer->look_name_, look.ResourceName()))
      return true;
  }
  return false;
}

ToxObject* ToxControl::CloneLook(ToxObject& source) {
  ToxObject* clone = source.Clone(nullptr);
  // The cleared name keeps the clone from answering a lookup by the source's name; look_name_
  // keeps that name for LeadsBackHere.
  if (clone) clone->SetResourceName("");
  return clone;
}

ToxObject* ToxControl::GetStyleObject() {
  ToxObject* source = FindLook();
  return source ? CloneLook(*source) : nullptr;
}

void ToxControl::ApplyResource() {
  ToxVisualObject::ApplyResource();
  // need_resource_ is cleared before the lookup, so a failed search is not retried until
  // SetResource or UpdateStyle asks again.
  if (!need_resource_) return;
  need_resource_ = false;
  ToxObject* source = FindLook();
  if (!source) return;
  ToxObject* look = CloneLook(*source);
  if (!look) return;
  look_name_ = source->ResourceName();
  InstallLook(look);
}

void ToxControl::InstallLook(ToxObject* look) {
  // While a form loads, building its looks repaints nothing.
  IoxScene* scene = Scene();
  // Only a control that is loading inside a scene silences repaints; was_updating restores the
  // scene's earlier state afterwards.
  const bool quiet = scene && IsLoading();
  const bool was_updating = quiet && scene->IsUpdating();
  if (quiet) scene->SetUpdating(true);
  // The link is reset before the old look is deleted, so it never points at a freed object.
  if (ToxObject* old = resource_link_.Get()) {
    FreeStyle();
    resource_link_.Reset();
    delete old;
  }
  auto* visual = static_cast<ToxVisualObject*>(look);
  // vaContents makes the look fill the control.
  visual->SetAlign(vaContents);
  visual->SetDesignHide(false);
  // installing_look_ is true only while AddObject runs.
  installing_look_ = true;
  AddObject(look);
  installing_look_ = false;
  // Sent to the back so the look draws beneath the control's other children.
  look->SendToBack();
  // Marked after AddObject, so the clone and everything inside it stay out of streams and
  // designers.
  MarkAsLook(*look);
  resource_link_.Reset(look);
  {
    // The state the control is in shows at once in its new look.
    ToxInstantAnimations instant;
    ApplyStyle();
  }
  if (quiet) scene->SetUpdating(was_updating);
  Repaint();
}

void ToxControl::ApplyStyle() {
  // Only a focused control that can take focus refreshes here, firing the "IsFocused" trigger so
  // its new look shows the focus.
  if (IsFocused() && CanFocused()) {
    MarkUpdateRectStale();
    Repaint();
    FireTrigger("IsFocused", true);
  }
}

ToxObject* ToxControl::FindResource(std::string_view name) const {
  // The look is searched before the control's other children. Its own name was cleared in
  // CloneLook, so the look itself matches only an empty name.
  if (ToxObject* look = resource_link_.Get()) {
    if (SameText(look->ResourceName(), name)) return look;
    if (ToxObject* found = look->FindResource(name)) return found;
  }
  return ToxVisualObject::FindResource(name);
}

void ToxControl::UpdateStyle() {
  // Skipped while loading or destroying; otherwise it forces a fresh lookup even if a look is
  // already installed.
  if (IsLoading() || IsDestroying()) return;
  ToxVisualObject::UpdateStyle();
  need_resource_ = true;
  ApplyResource();
}

void ToxControl::EnterFocus() {
  // Makes sure the look is installed before the focus state is applied to it.
  ApplyResource();
  ToxVisualObject::EnterFocus();
}

void ToxControl::BeforePaint() {
  ToxVisualObject::BeforePaint();
  // Runs after the base's BeforePaint, so a pending look is installed before the control draws.
  ApplyResource();
}

void ToxControl::Loaded() {
  ToxVisualObject::Loaded();
  // After a load, the control that the scene records as its active control takes the focus again.
  if (auto* scene = dynamic_cast<ToxCustomScene*>(Scene()))
    if (scene->ActiveControl() == this) SetFocus();
}

void ToxControl::DeleteChildren() {
  // The link is dropped first so it does not point at the look, which the base deletes along with
  // the other children.
  if (resource_link_) {
    FreeStyle();
    resource_link_.Reset();
  }
  ToxVisualObject::DeleteChildren();
}

void ToxControl::SetBindingSource(ToxControl* source) {
  // Setting the same source again does nothing; a null source only leaves the current one.
  if (source == binding_source_) return;
  LeaveBindings();
  if (source) JoinBindings(source);
}

void ToxControl::JoinBindings(ToxControl* source) {
  binding_source_ = source;
  source->binding_list_.push_back(this);
  FreeNotification(source);
  // A new follower takes the source's data at once rather than waiting for the next
  // NotifyBindings.
  SetData(source->GetData());
}

void ToxControl::LeaveBindings() {
  if (!binding_source_) return;
  std::erase(binding_source_->binding_list_, this);
  RemoveFreeNotification(binding_source_);
  binding_source_ = nullptr;
}

void ToxControl::NotifyBindings() {
  if (binding_list_.empty()) return;
  // The data is read once and given to every follower.
  const std::string data = GetData();
  // A bound control may unbind (or die) while it takes the data.
  const std::vector<ToxControl*> bound = binding_list_;
  for (ToxControl* control : bound)
    if (std::ranges::find(binding_list_, control) != binding_list_.end()) control->SetData(data);
}

void ToxControl::Notification(ToxComponent* component, ToxOperation operation) {
  ToxVisualObject::Notification(component, operation);
  // Only removals matter: a removed source is forgotten, and a removed follower is dropped from
  // binding_list_.
  if (operation != ToxOperation::Remove) return;
  if (component == binding_source_) binding_source_ = nullptr;
  std::erase(binding_list_, component);
}

}  // namespace oxbow
