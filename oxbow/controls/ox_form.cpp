#include "oxbow/controls/ox_form.h"

#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow {

const ToxClassInfo& ToxForm::StaticClass() {
  using F = ToxForm;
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
  Destroying();
  while (ComponentCount() > 0) delete Components(ComponentCount() - 1);
}

bool ToxForm::ReadLayout(std::span<const uint8_t> binary, std::string& error,
                         std::function<void(const ToxReadSkip&)> on_skip) {
  ToxMemoryStream stream;
  stream.Write(binary.data(), binary.size());
  stream.SetPosition(0);
  ToxReadOptions options;
  options.clear_names = false;
  options.on_skip = std::move(on_skip);
  try {
    ToxObjectReader(stream, std::move(options)).ReadRoot(*this);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

ToxCustomScene* ToxForm::Scene() const {
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto scene = dynamic_cast<ToxCustomScene*>(Components(i))) return scene;
  return nullptr;
}

ToxObject* ToxForm::FindObject(std::string_view name) const {
  return dynamic_cast<ToxObject*>(FindComponent(name));
}

}  // namespace oxbow
