/*
 * Saves pictures through the internal adapter and reports the outcome to a named scene object.
 */
#include "sdk_bridge/facades/share_controller_script.h"

#include "engine/core/scene.h"

namespace quillomar {

void ShareControllerScript::SetReceiverNameForShare(const std::string& name) {
  // Kept even off the device, because SaveImage finds the receiver by it.
  _receiverName = name;
  if (android::onDevice()) adapter().setReceiverName(name);
}

std::optional<std::string> ShareControllerScript::SaveImage(const std::string& path,
                                                            std::string_view imageBytes,
                                                            std::size_t /*length*/) {
  if (!android::onDevice()) return std::nullopt;
  const std::optional<std::string> file = adapter().saveImageToAlbum(path, imageBytes);
  // Looked up only after saving, so the object need not exist when the name is set. Without one,
  // no message goes out and the returned file is the only answer.
  const Ref<Object> receiver = _receiverName.empty() ? nullptr : scene::Find(_receiverName);
  if (receiver && file) receiver->SendMessage("OnSaveImageSuccessed", "saved successfully");
  if (receiver && !file) receiver->SendMessage("OnSaveImageFailed", "saved failed");
  return file;
}

}  // namespace quillomar
