/*
 * Opens a board with one or two pictures, plays its sound and closes it when the time is up.
 * OpenSequence queues the textures before it calls the base sequence, OnStart puts them on the
 * images, and OnShow starts the sound and the timer. Close undoes both, whether the timer or
 * something else called it.
 */
#include "game_ui/story/story_board_popup.h"

#include "engine/ui/layout.h"
#include "shell/audio/audio_manager.h"
#include "shell/resources/sprite_loader.h"

namespace quillomar {
namespace {

void Display(Ref<RawImage> image, const TexturePtr& texture) {
  image->texture = texture;
  image->SetEnabled(texture != nullptr);
  const Ref<AspectFitter> fitter = image->object()->Get<AspectFitter>();
  // Width over height, so a 1024 by 512 texture gives 2. The fitter is optional.
  if (texture && fitter) fitter->aspectRatio = texture->size().x / texture->size().y;
}

}  // namespace

Ref<StoryBoardPopup> StoryBoardPopup::ShowStoyBoard(std::string bgurl, std::string txtInfoUrl,
                                                    std::string sounds, float soundTime) {
  const Ref<StoryBoardPopup> popup = Show<StoryBoardPopup>("StoryBoardPopup");
  if (!popup) return {};
  // The fields are filled after Show returns, so code that runs inside Show doesn't see these
  // values yet.
  popup->bgUrl = std::move(bgurl);
  popup->txtInfoUrl = std::move(txtInfoUrl);
  popup->sound = std::move(sounds);
  popup->soundTime = soundTime;
  return popup;
}

Routine StoryBoardPopup::OpenSequence() {
  for (const std::string& url : {bgUrl, txtInfoUrl}) {
    if (url.empty()) continue;
    preLoadTextures.push_back({.path = url,
                               .folder = PreloadAsset::Folder::StreamingAssets,
                               .type = PreloadAsset::Type::Texture2D});
  }
  return BasePopUp::OpenSequence();
}

void StoryBoardPopup::OnStart() {
  Display(bg, Preloaded(bgUrl));
  Display(txtInfo, Preloaded(txtInfoUrl));
  // The main picture is loaded again if preloading gave nothing; the words are not. Display has
  // switched the image off, and it comes on when a texture arrives.
  if (!bg->texture) {
    StartRoutine(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets, bgUrl,
                                           [this](TexturePtr texture) { Display(bg, texture); }));
  }
  BasePopUp::OnStart();
}

void StoryBoardPopup::OnShow() {
  BasePopUp::OnShow();
  // If closing has already begun, the sound would start after Close had stopped it.
  if (isClosing()) return;
  AudioManager::Instance()->PlayMusic(sound, 1, false, false);
  m_scheduledClose = StartRoutine(After(soundTime, [this] { Close(); }));
}

void StoryBoardPopup::Close() {
  // An early close cancels the timer, which would otherwise call Close a second time.
  StopRoutine(m_scheduledClose);
  BasePopUp::Close();
  AudioManager::Instance()->StopMusicByPath(sound);
}

TexturePtr StoryBoardPopup::Preloaded(const std::string& url) const {
  // A path that was not loaded, or an empty one that was never queued, gives null, and Display
  // then hides the image.
  const auto found = loadedTexture2D.find(url);
  return found == loadedTexture2D.end() ? nullptr : found->second;
}

}  // namespace quillomar
