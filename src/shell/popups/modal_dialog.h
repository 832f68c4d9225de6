#pragma once

#include <string_view>

#include "engine/ui/image.h"

namespace quillomar {

/// Puts the template `name` in the middle of `canvas`, at its own size. Without the template or the
/// canvas it logs an error and gives an empty handle.
Ref<Object> PlaceOnCanvas(std::string_view name, Ref<Object> canvas);

/// A small dialog, on the root of its template. It is invisible until it is shown, and is destroyed
/// when it has closed.
class ModalDialog : public Component {
 public:
  /// The dimmer behind the body.
  Ref<Image> mask;
  /// The body.
  Ref<Object> container;

  void Created() override;

 protected:
  template <class T>
  static Ref<T> Open(std::string_view name, Ref<Object> canvas) {
    const Ref<Object> dialog = PlaceOnCanvas(name, canvas);
    return dialog ? dialog->Get<T>() : Ref<T>();
  }
};

}  // namespace quillomar
