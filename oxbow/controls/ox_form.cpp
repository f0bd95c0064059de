/*
 * Implements the form as the root component of a stored layout. ReadLayout feeds a binary stream
 * through the object reader into the form and the components it owns. Scene picks the first owned
 * scene component. ShowModal hosts that scene in a window from the form window service and runs a
 * local event loop until a result is set or the window closes. The handlers installed during
 * ShowModal capture the form and a local flag, so they are cleared before the call returns.
 */
#include "oxbow/controls/ox_form.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/controls/ox_form_window_service.h"
#include "oxbow/scene/ox_custom_scene.h"
#include "platform/timers.h"

namespace oxbow {

const ToxClassInfo& ToxForm::StaticClass() {
  using F = ToxForm;
  // The registered defaults 320 and 240 match the field initializers of the client size.
  static const auto info = ToxClassBuilder<F>()
                               .Wide("Caption", &F::Caption, &F::SetCaption)
                               .Integer("ClientWidth", &F::ClientWidth, &F::SetClientWidth)
                               .Default(320)
                               .Integer("ClientHeight", &F::ClientHeight, &F::SetClientHeight)
                               .Default(240)
                               .Build();
  return *info;
}

ToxForm::ToxForm(ToxComponent* owner) : ToxComponent(owner) {}

ToxForm::~ToxForm() {
  // The scene tree's handlers point into the form: take it down while the form is whole.
  FreeComponents();
}

void ToxForm::FreeComponents() {
  // Deletes from the end, and relies on each delete dropping the component from the form's list,
  // so ComponentCount falls to zero and ends the loop.
  Destroying();
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

bool ToxForm::ReadLayout(std::span<const uint8_t> binary, std::string& error,
                         std::function<void(const ToxReadSkip&)> on_skip) {
  // The bytes are copied into a memory stream and rewound to 0, so the reader starts at the first
  // byte.
  ToxMemoryStream stream;
  stream.Write(binary.data(), binary.size());
  stream.SetPosition(0);
  ToxReadOptions options;
  // Names are kept so that FindComponent and FindObject can find what was read.
  options.clear_names = false;
  options.on_skip = std::move(on_skip);
  try {
    // Any exception from the reader ends the read. Everything read before the throw stays in the
    // form, and the scene is not resized.
    ToxObjectReader(stream, std::move(options)).ReadRoot(*this);
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  // Until a window shows the scene, it lays out and paints at the form's size.
  if (ToxCustomScene* scene = Scene()) scene->SurfaceResized(client_width_, client_height_);
  return true;
}

int ToxForm::ShowModal() {
  // Cleared first, so a result left from an earlier run does not end the loop at once.
  modal_result_ = 0;
  ToxCustomScene* scene = Scene();
  if (!scene) return kModalResultCancel;
  std::unique_ptr<platform::IFormWindow> window =
      CreateFormWindow(scene, client_width_, client_height_, Utf16ToUtf8(caption_));
  if (!window) return kModalResultCancel;
  bool closed = false;
  // Closed is a local captured by reference; this handler is reset before return so the window
  // cannot write to it afterwards.
  window->OnClosed = [&closed] { closed = true; };
  scene->OnModalResult = [this](int result) {
    // A result of 0 would mean "still running", so it becomes cancel: OnModalResult(0) ends the
    // form with 2.
    SetModalResult(result != 0 ? result : kModalResultCancel);
  };
  scene->OnCloseForm = [this] {
    // Keeps a result already set, so OK (1) stays 1 when the form is then closed.
    if (modal_result_ == 0) SetModalResult(kModalResultCancel);
  };
  scene->SetSurface(&window->Surface());
  window->Show();
  platform::RunModalLoop([&] { return modal_result_ != 0 || closed; });
  // Handlers and surface are detached before the window is closed and freed, so nothing calls back
  // into this frame or draws to a dead surface.
  scene->OnModalResult = nullptr;
  scene->OnCloseForm = nullptr;
  scene->SetSurface(nullptr);
  window->OnClosed = nullptr;
  window->Close();
  window.reset();
  // A window closed without a result counts as cancel.
  if (modal_result_ == 0) modal_result_ = kModalResultCancel;
  return modal_result_;
}

ToxCustomScene* ToxForm::Scene() const {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto scene = dynamic_cast<ToxCustomScene*>(Components(i))) return scene;
  return nullptr;
}

ToxObject* ToxForm::FindObject(std::string_view name) const {
  // Null when no component has that name or the component found is not a ToxObject.
  return dynamic_cast<ToxObject*>(FindComponent(name));
}

}  // namespace oxbow
