// ToxForm: the root of a stored layout. A form's component stream holds the form's own
// settings (caption, client size) and, as its children, the components it owns: the scene host
// with the scene tree, style resources, popup menus. Event references in the stream
// ("OnClick = btnLoadClick") bind to the form's published methods (MethodAddress), so a
// descendant publishes its handlers and reads its layout in its constructor.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "oxbow/classes/ox_component.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

class ToxCustomScene;
class ToxObject;

class ToxForm : public ToxComponent {
  OX_CLASS(ToxForm, ToxComponent)

  // The modal results of the usual dialog buttons.
  static constexpr int kModalResultOk = 1;
  static constexpr int kModalResultCancel = 2;

  explicit ToxForm(ToxComponent* owner);
  ~ToxForm() override;

  // Reads a stored layout in binary form into the form, keeping the names of what it reads
  // (handlers and code find the components by name); the scene takes the client size. What the
  // reader skips goes to options.on_skip. False, with the reason in Error, for a malformed stream:
  // what was read before the fault stays.
  bool ReadLayout(std::span<const uint8_t> binary, std::string& error,
                  std::function<void(const ToxReadSkip&)> on_skip = nullptr);

  // The scene host: the first scene component the form owns; null before a layout gave one.
  ToxCustomScene* Scene() const;
  // A named object of the scene tree (ignoring ASCII case), or null.
  ToxObject* FindObject(std::string_view name) const;

  const WideString& Caption() const { return caption_; }
  void SetCaption(const WideString& value) { caption_ = value; }
  int ClientWidth() const { return client_width_; }
  void SetClientWidth(int value) { client_width_ = value; }
  int ClientHeight() const { return client_height_; }
  void SetClientHeight(int value) { client_height_ = value; }

  // 0 while the form runs; a button or Escape ends a modal form with its result.
  int ModalResult() const { return modal_result_; }
  void SetModalResult(int value) { modal_result_ = value; }

  // Shows the scene in a window of the form window service (ClientWidth × ClientHeight, with
  // the caption) and handles events until a modal result is set or the window closed (which
  // counts as kModalResultCancel), then closes the window and answers the result. Without a
  // service or a scene it answers kModalResultCancel at once. The form must outlive the call.
  int ShowModal();

 protected:
  // Frees what the form owns, last first. A descendant whose handlers use its own members calls
  // it in its destructor, so that nothing of the layout outlives them.
  void FreeComponents();

 private:
  WideString caption_;
  int client_width_ = 320;
  int client_height_ = 240;
  int modal_result_ = 0;
};

}  // namespace oxbow
