// How the scene host routes the window's input to visual objects: presses, moves, releases
// and the wheel by hit testing, hover and capture; keys to the focused object after the
// clipboard shortcuts, dialog keys, Escape and Tab; drags to the object under the pointer that
// accepts them.
#include <algorithm>

#include "oxbow/classes/ox_file_names.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_preedit_target.h"
#include "oxbow/scene/ox_scene_popup.h"
#include "oxbow/scene/ox_size_grip.h"
#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {
namespace {

using platform::PointerButton;

constexpr bool SameFlag(unsigned window_flag, unsigned shift_flag) {
  return window_flag == shift_flag;
}
static_assert(SameFlag(platform::kFlagShift, ssShift) && SameFlag(platform::kFlagAlt, ssAlt) &&
                  SameFlag(platform::kFlagCtrl, ssCtrl) && SameFlag(platform::kFlagLeft, ssLeft) &&
                  SameFlag(platform::kFlagRight, ssRight) &&
                  SameFlag(platform::kFlagMiddle, ssMiddle) &&
                  SameFlag(platform::kFlagDouble, ssDouble) &&
                  SameFlag(platform::kFlagMeta, ssMeta),
              "the window's input flags are the scene's shift state");

constexpr unsigned kAnyButton = ssLeft | ssRight | ssMiddle;

ToxMouseButton ToMouseButton(PointerButton button) {
  switch (button) {
    case PointerButton::Right:
      return mbRight;
    case PointerButton::Middle:
      return mbMiddle;
    case PointerButton::Left:
      break;
  }
  return mbLeft;
}

// The process-wide drop target: a drag may leave one scene's window for another's.
ToxWeakRef<ToxObject>& CurrentDropTarget() {
  static ToxWeakRef<ToxObject> target;
  return target;
}

bool IsDialogKey(uint16_t key) {
  using namespace platform;
  switch (key) {
    case kKeyEscape:
    case kKeyEnter:
    case kKeyLeft:
    case kKeyRight:
    case kKeyUp:
    case kKeyDown:
    case kKeyHome:
    case kKeyEnd:
    case kKeyNumpadPlus:
    case kKeyNumpadMinus:
      return true;
    default:
      return false;
  }
}

// The character a command-key shortcut or a typed control character stands for (C, V, X, Z:
// copy, paste, cut, undo), or 0.
char16_t ClipboardCharOfKey(uint16_t key) {
  switch (key) {
    case 'C':
      return u'c';
    case 'V':
      return u'v';
    case 'X':
      return u'x';
    case 'Z':
      return u'z';
    default:
      return 0;
  }
}

char16_t TypedChar(char16_t c) {
  switch (c) {
    case 3:
      return u'c';
    case 22:
      return u'v';
    case 24:
      return u'x';
    case 26:
      return u'z';
    default:
      return c;
  }
}

// The root's tab list, each entry followed by the entries of its own.
void AppendTabStops(const ToxVisualObject& object, std::vector<ToxVisualObject*>& list) {
  for (ToxVisualObject* child : object.TabList()) {
    list.push_back(child);
    AppendTabStops(*child, list);
  }
}

bool IsTabStop(ToxVisualObject& object) {
  if (!object.CanFocused() || !object.AbsoluteEnabled()) return false;
  for (const ToxVisualObject* o = &object; o; o = o->VisualParent())
    if (!o->Visible()) return false;
  return true;
}

// Whether Hit lies in Popup's tree or P (scene coordinates) on the popup itself.
bool InsidePopup(ToxVisualObject& popup, const ToxObject* hit, ToxPoint p) {
  for (const ToxObject* o = hit; o; o = o->Parent())
    if (o == &popup) return true;
  return popup.PointInObject(p.X, p.Y);
}

// Files and their first path, as far as they are usable.
ToxDragObject DragObjectOf(const platform::DragFiles& drop) {
  ToxDragObject data;
  size_t characters = 0;
  for (const std::string& bytes : drop.files) {
    if (bytes.empty() || bytes.size() > ToxCustomScene::kMaxDroppedPathLength) continue;
    characters += bytes.size();
    if (characters > ToxCustomScene::kMaxDroppedCharacters) break;
    data.Files.push_back(FileNameToUtf16(bytes));
  }
  if (!data.Files.empty()) data.Data = data.Files.front();
  return data;
}

// The topmost object under P (scene coordinates) that is hit-testable and accepts Data, in the
// shape of ObjectByPoint: nothing outside a clipping object, children first, topmost first.
// Only the objects under P are asked, and any of them may free anything.
ToxVisualObject* FindDropTarget(ToxVisualObject& object, ToxPoint p, const ToxDragObject& data) {
  if (!object.Visible() || (object.IsControl() && !object.AbsoluteEnabled())) return nullptr;
  const ToxWeakRef<ToxVisualObject> self(&object);
  if (!object.ClipChildren() || object.PointInObject(p.X, p.Y)) {
    std::vector<ToxWeakRef<ToxVisualObject>> children;
    const auto& list = object.ChildList();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if ((*it)->IsVisual()) children.emplace_back(static_cast<ToxVisualObject*>(*it));
    for (const ToxWeakRef<ToxVisualObject>& child : children) {
      if (!child || child->Parent() != &object) continue;
      if (ToxVisualObject* target = FindDropTarget(*child.Get(), p, data)) return target;
      if (!self) return nullptr;
    }
  }
  if (!object.HitTest() || !object.PointInObject(p.X, p.Y)) return nullptr;
  bool accept = false;
  object.DragOver(data, p, accept);
  return self && accept ? &object : nullptr;
}

}  // namespace

ToxVisualObject* ToxCustomScene::DropTarget() {
  return static_cast<ToxVisualObject*>(CurrentDropTarget().Get());
}

ToxVisualObject* ToxCustomScene::ObjectByPoint(float x, float y) {
  const auto& roots = Roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (!(*it)->IsVisual()) break;
    auto* root = static_cast<ToxVisualObject*>(*it);
    if (!root->Visible()) continue;
    if (ToxVisualObject* hit = root->ObjectByPoint(x, y)) return hit;
  }
  return nullptr;
}

// Mouse.

void ToxCustomScene::SurfaceMouseDown(PointerButton button, unsigned flags, float x, float y) {
  window_moving_ = window_resizing_ = false;
  if (surface_) surface_->TakeFocus();
  pointer_ = {x, y};
  ToxVisualObject* hit = ObjectByPoint(x, y);
  // A press outside a popup on top of the scene only closes it, as outside a popup window.
  if (ToxVisualObject* popup = TopScenePopup()) {
    auto* closing = dynamic_cast<IoxScenePopup*>(popup);
    if (!closing->StaysOpenOnPressOutside() && !InsidePopup(*popup, hit, pointer_))
      return closing->CloseScenePopup();
  }
  if (!hit) return BeginWindowMove();
  if (dynamic_cast<IoxSizeGrip*>(hit)) return BeginWindowResize();
  const ToxWeakRef<ToxVisualObject> target(hit);
  const ToxPoint local = hit->AbsoluteToLocal(pointer_);
  hit->MouseDown(ToMouseButton(button), flags, local.X, local.Y);
  if (target && target->DragMode() == oxDragAutomatic) target->BeginAutoDrag();
}

void ToxCustomScene::SurfaceMouseMove(unsigned flags, float x, float y) {
  if (window_moving_ || window_resizing_) {
    // The window system may keep the release of a window move to itself.
    if (!(flags & kAnyButton)) {
      window_moving_ = window_resizing_ = false;
    } else {
      if (window_resizing_) ShowCursor(platform::kCursorSizeNWSE);
      return;
    }
  }
  pointer_ = {x, y};
  if (scene_drag_) {
    ToxDragObject data;
    data.Source = drag_source_.Get();
    return DragOverAt(data, pointer_);
  }
  if (ToxVisualObject* captured = Captured()) {
    const ToxPoint local = captured->AbsoluteToLocal(pointer_);
    return captured->MouseMove(flags, local.X, local.Y, 0, 0);
  }
  int cursor = platform::kCursorDefault;
  if (ToxVisualObject* hit = ObjectByPoint(x, y)) {
    cursor = dynamic_cast<IoxSizeGrip*>(hit) ? platform::kCursorSizeNWSE : hit->Cursor();
    const ToxWeakRef<ToxVisualObject> target(hit);
    SetHovered(hit);
    if (target) {
      const ToxPoint local = hit->AbsoluteToLocal(pointer_);
      hit->MouseMove(flags, local.X, local.Y, 0, 0);
    }
  } else {
    SetHovered(nullptr);
  }
  ShowCursor(cursor);
}

void ToxCustomScene::SurfaceMouseUp(PointerButton button, unsigned flags, float x, float y) {
  window_moving_ = window_resizing_ = false;
  pointer_ = {x, y};
  if (scene_drag_) {
    ToxDragObject data;
    data.Source = drag_source_.Get();
    EndSceneDrag();
    DropOnTarget(data, pointer_);
  }
  ToxVisualObject* target = Captured();
  if (!target) target = ObjectByPoint(x, y);
  if (!target) return;
  const ToxPoint local = target->AbsoluteToLocal(pointer_);
  target->MouseUp(ToMouseButton(button), flags, local.X, local.Y);
}

void ToxCustomScene::SurfaceMouseWheel(unsigned flags, int delta, float x, float y) {
  pointer_ = {x, y};
  ToxWeakRef<ToxVisualObject> target(Hovered() ? Hovered() : ObjectByPoint(x, y));
  bool handled = false;
  while (target && !handled) {
    // Taken first: the handler may free its sender.
    const ToxWeakRef<ToxVisualObject> parent(target->VisualParent());
    target->MouseWheel(flags, delta, handled);
    target = parent;
  }
}

void ToxCustomScene::SurfaceMouseLeave() {
  SetHovered(nullptr);
}

void ToxCustomScene::SetHovered(ToxVisualObject* object) {
  if (object == Hovered()) return;
  const ToxWeakRef<ToxVisualObject> next(object);
  const ToxWeakRef<ToxVisualObject> previous(Hovered());
  hovered_.Reset();
  if (previous) previous->MouseLeave();
  if (!next) return;
  hovered_.Reset(next.Get());
  next->MouseEnter();
}

// Keyboard.

void ToxCustomScene::SurfaceKeyDown(uint16_t key, unsigned flags) {
  // Text controls take the command-key shortcuts as the characters that Ctrl types.
  if (flags & ssMeta)
    if (const char16_t c = ClipboardCharOfKey(key)) return TypeChar(c, ssCtrl);
  RouteKey(key, flags);
}

// Every unit in turn: an input method commits whole words, and a character outside the Basic
// Multilingual Plane arrives as two halves that text controls join again.
void ToxCustomScene::SurfaceText(const std::u16string& text, unsigned flags) {
  for (const char16_t c : text) TypeChar(TypedChar(c), flags);
}

void ToxCustomScene::SurfacePreedit(const std::u16string& text, int cursor) {
  if (auto* target = dynamic_cast<IoxPreeditTarget*>(Focused())) target->SetPreedit(text, cursor);
}

void ToxCustomScene::RouteKey(uint16_t key, ToxShiftState shift) {
  // A popup on top of the scene takes dialog keys as the root of its own window would.
  ToxVisualObject* top = TopScenePopup();
  const ToxWeakRef<ToxVisualObject> popup(top);
  if (IsDialogKey(key))
    if (ToxVisualObject* first = top ? top : VisualRoot()) first->DialogKey(key, shift);
  if (key == platform::kKeyEscape && top) {
    if (popup) dynamic_cast<IoxScenePopup*>(popup.Get())->CloseScenePopup();
    return;
  }
  if (key == platform::kKeyEscape) {
    if (const auto on_modal_result = OnModalResult) on_modal_result(kModalResultCancel);
    return;
  }
  if (key == platform::kKeyTab && Root()) return FocusNextTabStop(shift & ssShift);
  if (ToxVisualObject* focused = Focused()) {
    char16_t key_char = 0;
    focused->KeyDown(key, key_char, shift);
  }
}

void ToxCustomScene::TypeChar(char16_t key_char, ToxShiftState shift) {
  const ToxWeakRef<ToxVisualObject> target(Focused());
  if (!target) return;
  uint16_t key = 0;
  char16_t typed = key_char;
  target->KeyDown(key, typed, shift);
  if (!target) return;
  key = 0;
  typed = key_char;
  target->KeyUp(key, typed, shift);
}

// From the focused entry of the flattened tab list to the next entry that can take the focus,
// wrapping round. Short lists wrap like long ones, so Tab moves between two fields.
void ToxCustomScene::FocusNextTabStop(bool backwards) {
  std::vector<ToxVisualObject*> list;
  if (ToxVisualObject* root = VisualRoot()) AppendTabStops(*root, list);
  const int count = static_cast<int>(list.size());
  const auto it = std::find(list.begin(), list.end(), Focused());
  const bool has_focus = it != list.end();
  const int focused = static_cast<int>(it - list.begin());
  // The first tab stop from First to Last inclusive, going by Step (1 or -1).
  const auto search = [&](int first, int last, int step) -> ToxVisualObject* {
    for (int i = first; step > 0 ? i <= last : i >= last; i += step)
      if (IsTabStop(*list[static_cast<size_t>(i)])) return list[static_cast<size_t>(i)];
    return nullptr;
  };
  ToxVisualObject* next = nullptr;
  if (backwards) {
    next = search(has_focus ? focused - 1 : count - 1, 0, -1);
    if (!next && has_focus) next = search(count - 1, focused, -1);
  } else {
    next = search(has_focus ? focused + 1 : 0, count - 1, 1);
    if (!next && has_focus) next = search(0, focused, 1);
  }
  if (next) next->SetFocus();
}

// Drag and drop.

void ToxCustomScene::SurfaceDragMove(const platform::DragFiles& drop, float x, float y) {
  pointer_ = {x, y};
  DragOverAt(DragObjectOf(drop), pointer_);
}

void ToxCustomScene::SurfaceDragLeave() {
  LeaveDropTarget();
}

void ToxCustomScene::LeaveDropTarget() {
  const ToxWeakRef<ToxObject> previous = CurrentDropTarget();
  CurrentDropTarget().Reset();
  if (previous) static_cast<ToxVisualObject*>(previous.Get())->DragLeave();
}

void ToxCustomScene::SurfaceDrop(const platform::DragFiles& drop, float x, float y) {
  pointer_ = {x, y};
  DropOnTarget(DragObjectOf(drop), pointer_);
}

void ToxCustomScene::DragOverAt(const ToxDragObject& data, ToxPoint p) {
  ToxVisualObject* root = VisualRoot();
  ToxVisualObject* target = root ? FindDropTarget(*root, p, data) : nullptr;
  if (target == DropTarget()) return;
  const ToxWeakRef<ToxVisualObject> next(target);
  LeaveDropTarget();
  if (!next) return;
  CurrentDropTarget().Reset(next.Get());
  next->DragEnter(data, p);
}

void ToxCustomScene::DropOnTarget(const ToxDragObject& data, ToxPoint p) {
  ToxVisualObject* target = DropTarget();
  CurrentDropTarget().Reset();
  if (target) target->DragDrop(data, p);
}

void ToxCustomScene::BeginAutoDrag(ToxObject* source) {
  scene_drag_ = true;
  drag_source_.Reset(source);
  if (surface_) surface_->SetCapture(true);
}

void ToxCustomScene::EndSceneDrag() {
  scene_drag_ = false;
  drag_source_.Reset();
  if (surface_ && !Captured()) surface_->SetCapture(false);
}

}  // namespace oxbow
