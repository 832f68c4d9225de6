#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "shell/pages/base_view.h"

namespace quillomar {

/// A full popup, on the root of its template. It dims the screen, preloads its pictures and brings
/// its body in; Close takes it out again and destroys it with those pictures.
class BasePopUp : public Component, public PictureLoaders {
 public:
  enum class AnimType { TopToCenter, Scale };

  /// Puts the template `name` on the object tagged "Canvas" and gives its T, which need not be a
  /// BasePopUp. Without the template or the canvas it logs an error and gives an empty handle.
  template <class T>
  static Ref<T> Show(std::string_view name, Ref<Object> scaleCenter = {}) {
    const Ref<Object> popup = Place(name, scaleCenter);
    return popup ? popup->Get<T>() : Ref<T>();
  }

  SpriteMap loadedSprite;
  TextureMap loadedTexture2D;
  /// A view whose preload must finish before this popup's begins; may be empty.
  Ref<BaseView> checkViewLoaded;
  std::vector<BasePageManager::Asset> preLoadTextures;
  /// The dimmer behind the body.
  Ref<Graphic> mask;
  /// The body.
  Ref<Object> container;
  AnimType animType = AnimType::Scale;
  /// These take no hits until the body has arrived.
  std::vector<Ref<Graphic>> animDisables;
  Event<> onStartEvent, onShowEvent, onCloseEvent;
  /// Where a Scale popup grows out of and shrinks back into; may be empty.
  Ref<Object> scaleCenter;

  /// An override prepares its content and its preload list, and returns this routine.
  virtual Routine OpenSequence();
  virtual void StartPreLoad();
  /// The pictures are loaded, and the body is about to come in.
  virtual void OnStart();
  /// The body has arrived.
  virtual void OnShow();
  /// Does nothing while the popup is already closing.
  virtual void Close();
  /// The popup is out of sight and about to be destroyed.
  virtual void OnClose();
  virtual void ReleaseLoaded();

  bool isClosing() const { return m_closing; }

  /// For the caller to start.
  static Routine DelayCallFunc(float delay, Callback callback) {
    return After(delay, std::move(callback));
  }

  void Created() override;
  void Started() override { StartRoutine(OpenSequence()); }
  void Destroyed() override { ReleaseLoaded(); }

 private:
  static Ref<Object> Place(std::string_view name, Ref<Object> scaleCenter);

  Routine PreLoadComplete();
  Routine _Close();
  void Hide();
  void SetTouchable(bool touchable);

  Preloader m_preloader;
  Vec3 m_ContainerPos{0, 0, 0};
  bool m_closing = false;
};

}  // namespace quillomar
