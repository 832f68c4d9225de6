/*
 * Turns a picture, or an object that already stands in the scene, into a button; AddButton only
 * places the image and leaves the wiring to MakeButton.
 */
#include "scenes/common/buttons.h"

namespace quillomar {

Ref<UITouchScale> AddButton(Ref<Object> parent, std::string name, const std::string& picture,
                            Vec2 position, Callback onClick) {
  return MakeButton(AddImage(parent, std::move(name), picture, position), std::move(onClick));
}

Ref<UITouchScale> MakeButton(ObjectOf object, Callback onClick) {
  const Ref<UITouchScale> button = object->Add<UITouchScale>();
  // Scale the object before this call, since only its present scale is recorded.
  button->baseScale = object->localScale;
  if (onClick) button->onTouchClick.Bind(std::move(onClick));
  return button;
}

}  // namespace quillomar
