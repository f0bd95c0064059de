/*
 * Shows a control above its scene, either in a window of its own or on top of its own scene. Open
 * takes the window path when a window service is installed and the popup has a scene. If the
 * service gives no window, it falls back to the scene path. In a window, the popup becomes the
 * root of a new transparent scene and goes back to its saved parent on closing. In its scene, it
 * registers with the host scene and takes the focus, which returns to the earlier object on
 * closing. state_ stops a second open or a close while already closed.
 */
#include "oxbow/controls/ox_popup.h"

#include <algorithm>
#include <cmath>

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_class_info.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "oxbow/scene/ox_resources.h"
#include "platform/timers.h"

namespace oxbow {
namespace {

// One service is shared by every popup; it stays empty until SetPopupWindowService replaces it.
ToxPopupWindowService& Service() {
  static ToxPopupWindowService service;
  return service;
}

// Closing and freeing: the scene must not reach a window that is gone.
void FreeWindowAndScene(std::unique_ptr<platform::IPopupWindow> window,
                        std::unique_ptr<ToxCustomScene> scene) {
  // The surface is detached before the window is destroyed, and the window goes before the scene.
  if (scene) scene->SetSurface(nullptr);
  window.reset();
  scene.reset();
}

}  // namespace

void SetPopupWindowService(ToxPopupWindowService service) {
  Service() = std::move(service);
}

const ToxClassInfo& ToxPopup::StaticClass() {
  using P = ToxPopup;
  static const auto info =
      ToxClassBuilder<P>()
          .Creatable()
          .Boolean("Visible", &P::Visible, &P::SetVisible)
          .Default(false)
          .Boolean("IsOpen", &P::IsOpen, &P::SetIsOpen)
          .NotStored()
          .Enum("Placement", &P::Placement, &P::SetPlacement)
          .Default(oxPlacementBottom)
          .Component("PlacementTarget", &P::PlacementTarget, &P::SetPlacementTarget)
          .Object("PlacementRectangle", [](P& p) { return &p.PlacementRectangle(); })
          .Float("HorizontalOffset", &P::HorizontalOffset, &P::SetHorizontalOffset)
          .Float("VerticalOffset", &P::VerticalOffset, &P::SetVerticalOffset)
          .Boolean("StaysOpen", &P::StaysOpen, &P::SetStaysOpen)
          .Default(false)
          .Component("Style", &P::Style, &P::SetStyle)
          .Boolean("DragWithParent", &P::DragWithParent, &P::SetDragWithParent)
          .Default(false)
          .Build();
  return *info;
}

ToxPopup::ToxPopup(ToxComponent* owner) : ToxControl(owner) {
  SetVisibleQuietly(false);
}

ToxPopup::~ToxPopup() {
  // Marks the popup as dying first, so Close skips the trigger animations, the visibility change,
  // the host scene and the focus.
  Destroying();
  if (state_ == State::Open || state_ == State::Opening) Close(false);
  if (style_) RemoveFreeNotification(style_);
}

ToxVisualObject* ToxPopup::PlacementTarget() const {
  ToxObject* target = placement_target_.Get();
  return target && target->IsVisual() ? static_cast<ToxVisualObject*>(target) : nullptr;
}

void ToxPopup::SetStyle(ToxResources* value) {
  if (value == style_) return;
  if (style_) RemoveFreeNotification(style_);
  style_ = value;
  if (style_) FreeNotification(style_);
}

void ToxPopup::Notification(ToxComponent* component, ToxOperation operation) {
  ToxControl::Notification(component, operation);
  if (operation != ToxOperation::Remove) return;
  if (component == style_) style_ = nullptr;
  if (component == saved_parent_) {
    // It was this popup's owner in the tree: the popup, away in its window, goes with it.
    saved_parent_ = nullptr;
    delete this;
  }
}

ToxPoint ToxPopup::PlacementPoint() {
  const ToxRect r = placement_rectangle_.Rect();
  if (placement_ == oxPlacementAbsolute) return {std::round(r.Left), std::round(r.Top)};
  // Mouse placement uses the pointer position in scene coordinates, or the origin without a scene.
  if (placement_ == oxPlacementMouse) return Scene() ? Scene()->PointerPosition() : ToxPoint{};
  ToxVisualObject* target = PlacementTarget();
  if (!target) target = VisualParent();
  // With neither a target nor a parent, the popup keeps its current position.
  if (!target) return Position().Point();
  const bool in_rect = !placement_rectangle_.IsRectEmpty();
  // Points are built in the target's local coordinates. For bottom placement with no rectangle, a
  // target 30 high and a VerticalOffset of 5 give (0, 35) before LocalToAbsolute. Left and Top
  // subtract the popup's own size, so a 60-wide popup placed left with no offset lands at x = -60.
  const float h = horizontal_offset_, v = vertical_offset_;
  const float w = Width(), ht = Height();
  const float tw = target->Width(), th = target->Height();
  ToxPoint p;
  switch (placement_) {
    case oxPlacementTop:
      p = in_rect ? ToxPoint{r.Left + h, r.Top - ht - v} : ToxPoint{h, -ht - v};
      break;
    case oxPlacementLeft:
      p = in_rect ? ToxPoint{r.Left - w - h, r.Top + v} : ToxPoint{-w - h, v};
      break;
    case oxPlacementRight:
      p = in_rect ? ToxPoint{r.Right + h, r.Top + v} : ToxPoint{tw + h, v};
      break;
    case oxPlacementCenter:
      p = in_rect
              ? ToxPoint{r.Left + (RectWidth(r) - w) / 2 + h, r.Top + (RectHeight(r) - ht) / 2 + v}
              : ToxPoint{(tw - w) / 2 + h, (th - ht) / 2 + v};
      break;
    default:  // bottom
      p = in_rect ? ToxPoint{r.Left + h, r.Bottom + v} : ToxPoint{h, th + v};
      break;
  }
  return target->LocalToAbsolute(p);
}

void ToxPopup::SetIsOpen(bool value) {
  // Setting IsOpen while loading is ignored, so loading never opens a popup.
  if (IsLoading()) return;
  if (value)
    Open();
  else
    Close(false);
}

void ToxPopup::Open() {
  if (state_ != State::Closed) return;
  state_ = State::Opening;
  modal_result_ = 0;
  // Opening can run other code. The weak reference tells whether the popup survived, and the state
  // check tells whether it was closed meanwhile. Only then does it become Open and fire the IsOpen
  // trigger.
  const ToxWeakRef<ToxObject> self(this);
  // A local copy, so the call goes on working even if the service is replaced while it runs.
  const ToxPopupWindowService service = Service();
  if (service && Scene())
    OpenInWindow(service);
  else
    OpenInScene();
  if (!self || state_ != State::Opening) return;
  state_ = State::Open;
  FireTrigger("IsOpen", true);
}

void ToxPopup::OpenInWindow(const ToxPopupWindowService& service) {
  IoxScene* source = Scene();
  const ToxPoint scale = AbsoluteScale();
  // The window size is in pixels. A width of 100.4 at an absolute scale of 1.5 gives lround(150.6)
  // = 151, and the size is never less than 1.
  const int width = std::max(1, static_cast<int>(std::lround(Width() * scale.X)));
  const int height = std::max(1, static_cast<int>(std::lround(Height() * scale.Y)));
  ToxPoint where = PlacementPoint();
  // Absolute placement is already in screen coordinates; every other placement is converted from
  // scene to screen.
  if (placement_ != oxPlacementAbsolute) where = source->LocalToScreen(where);

  auto scene = std::make_unique<ToxCustomScene>(nullptr);
  scene->SetTransparency(true);
  scene->SetStyle(style_ ? style_ : source->Style());
  if (auto* custom = dynamic_cast<ToxCustomScene*>(source))
    scene->SetTextRendering(custom->TextRendering());
  std::unique_ptr<platform::IPopupWindow> window = service(scene.get(), width, height, stays_open_);
  // Without a window, the new scene is freed on return and the popup opens inside its own scene
  // instead.
  if (!window) return OpenInScene();

  // The parent is remembered under a free notification, so Notification deletes the popup if that
  // parent is removed while the popup is away.
  saved_parent_ = Parent();
  if (saved_parent_) FreeNotification(saved_parent_);
  // The popup takes its absolute scale while it is the window scene's root.
  Scale().SetPoint(scale);
  SetVisibleQuietly(true);
  popup_scene_ = std::move(scene);
  window_ = std::move(window);
  popup_scene_->AddRootObject(this);
  SetSceneRecursive(popup_scene_.get());
  // Escape ends the popup without a choice.
  popup_scene_->OnModalResult = [this](int result) {
    SetModalResult(result ? result : kModalResultCancel);
    Close(false);
  };
  // When the window closes by itself, the popup closes with by_window set, and the window is freed
  // later.
  window_->OnClosed = [this] { Close(true); };
  UpdateStyle();
  // The surface is connected only after the popup is the root and the style is applied, and just
  // before the window is shown.
  popup_scene_->SetSurface(&window_->Surface());
  window_->ShowAt(static_cast<int>(where.X), static_cast<int>(where.Y));
}

void ToxPopup::OpenInScene() {
  if (ToxVisualObject* parent = VisualParent()) {
    const ToxPoint p = parent->AbsoluteToLocal(PlacementPoint());
    Position().SetPoint(p);
  }
  SetVisible(true);
  BringToFront();
  saved_focus_.Reset(Scene() ? Scene()->Focused() : nullptr);
  if (auto* host = dynamic_cast<ToxCustomScene*>(Scene())) host->AddScenePopup(this);
  SetCanFocused(true);
  SetFocus();
}

void ToxPopup::CloseScenePopup() {
  SetModalResult(kModalResultCancel);
  Close(false);
}

void ToxPopup::Close(bool by_window) {
  if (state_ != State::Open && state_ != State::Opening) return;
  // The Closing state blocks re-entry while the trigger effect and the animation wait run other
  // code. The weak reference then tells whether the popup survived them.
  state_ = State::Closing;
  const ToxWeakRef<ToxObject> self(this);
  if (!IsDestroying()) {
    ApplyTriggerEffect(this, "IsOpen");
    StartTriggerAnimationWait(this, "IsOpen");
    if (!self) return;
  }
  // A dying popup may be dying with its tree: it touches neither its parent nor the focus.
  if (IsDestroying()) {
    SetVisibleQuietly(false);
  } else {
    SetVisible(false);
  }
  if (popup_scene_) {
    // The callbacks are cut first, so freeing the window or the scene cannot call back into Close.
    popup_scene_->OnModalResult = nullptr;
    window_->OnClosed = nullptr;
    popup_scene_->RemoveRootObject(this);
    Scale().SetPoint({1, 1});
    if (saved_parent_) {
      RemoveFreeNotification(saved_parent_);
      // The popup goes back under its saved parent, then takes the scene of whatever parent it has
      // now.
      saved_parent_->AddObject(this);
      saved_parent_ = nullptr;
    }
    SetSceneRecursive(Parent() ? Parent()->Scene() : nullptr);
    if (by_window) {
      ReleaseWindowLater();
    } else {
      // A close started from the popup's side frees the window and its scene at once.
      FreeWindowAndScene(std::move(window_), std::move(popup_scene_));
    }
  } else if (!IsDestroying()) {
    if (auto* host = dynamic_cast<ToxCustomScene*>(Scene())) host->RemoveScenePopup(this);
    // The focus goes back to the object that had it before opening, if that object still exists
    // and is visual.
    if (auto* focus = dynamic_cast<ToxVisualObject*>(saved_focus_.Get())) focus->SetFocus();
  }
  saved_focus_.Reset();
  state_ = State::Closed;
  // OnClosed fires after state_ is Closed, so a handler may open the popup again.
  if (!IsDestroying()) OnClosed(this);
}

void ToxPopup::ReleaseWindowLater() {
  struct Doomed {
    std::unique_ptr<platform::IPopupWindow> window;
    std::unique_ptr<ToxCustomScene> scene;
    ~Doomed() { FreeWindowAndScene(std::move(window), std::move(scene)); }
  };
  auto doomed = std::make_shared<Doomed>();
  doomed->window = std::move(window_);
  doomed->scene = std::move(popup_scene_);
  // The queued lambda holds the only reference. When the lambda is destroyed, ~Doomed frees the
  // window and then the scene through FreeWindowAndScene.
  platform::RunLater([doomed] {});
}

void ToxPopup::SetModalResult(int value) {
  modal_result_ = value;
}

int ToxPopup::PopupModal() {
  const ToxWeakRef<ToxObject> self(this);
  Open();
  if (!self) return kModalResultCancel;
  // The loop ends when the popup is gone, has a result, or closed on its own. A zero result at
  // that point becomes kModalResultCancel.
  platform::RunModalLoop([&] { return !self || modal_result_ != 0 || state_ == State::Closed; });
  if (!self) return kModalResultCancel;
  const int result = modal_result_ != 0 ? modal_result_ : kModalResultCancel;
  Close(false);
  return result;
}

const ToxClassInfo& ToxMessagePopup::StaticClass() {
  using P = ToxMessagePopup;
  static const auto info = ToxClassBuilder<P>()
                               .Creatable()
                               .Boolean("StaysOpen", &P::StaysOpen, &P::SetStaysOpen)
                               .Default(true)
                               .Boolean("DragWithParent", &P::DragWithParent, &P::SetDragWithParent)
                               .Default(true)
                               .Build();
  return *info;
}

ToxMessagePopup::ToxMessagePopup(ToxComponent* owner) : ToxPopup(owner) {
  // The same values as the Default entries registered above.
  SetStaysOpen(true);
  SetDragWithParent(true);
}

}  // namespace oxbow
