/*
 * Replaces textures, sprites and display indices on objects that the caller passes in. The loading
 * routines share two helpers: RequestPicture builds the path, and TakePicture, once the request is
 * done, sets clamping or logs the error and returns null. The icon methods take their index from
 * the icon's name through NumberInName, and the singleton holds no state between calls.
 */
#include "game_ui/display/change_skin.h"

#include <charconv>
#include <stdexcept>

#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/io/streaming.h"
#include "game_ui/display/display_sprite_frames.h"
#include "shell/resources/res_manager.h"
#include "tools/painting/render_texture_painter.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar {
namespace {

FileRequest RequestPicture(const std::string& url) {
  return FileRequest(ResManager::streamingAssetPath() + url + ".png");
}

TexturePtr TakePicture(FileRequest& request) {
  const TexturePtr texture = request.texture();
  if (texture) {
    texture->wrap = WrapMode::Clamp;
  } else {
    log::Error(request.error());
  }
  return texture;
}

}  // namespace

int NumberInName(std::string_view name) {
  // Without a "_", rfind returns npos, and adding 1 wraps it to 0, so the whole name is read: "7"
  // gives 7.
  const std::string_view digits = name.substr(name.rfind('_') + 1);
  const char* const end = digits.data() + digits.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Both tests are needed: "horse_" fails to parse at all, while "horse_3a" parses 3 but stops
  // before the end.
  if (error != std::errc() || stop != end) {
    throw std::invalid_argument("the name \"" + std::string(name) + "\" ends in no number");
  }
  return number;
}

ChangeSkin& ChangeSkin::GetInstance() {
  static ChangeSkin instance;
  return instance;
}

Routine ChangeSkin::ChangeSourceTex(std::string url, Ref<RenderTexturePainter> painter,
                                    Ref<ScribbleTool> tool) {
  return ChangeSourceTexs({std::move(url)}, {painter}, {tool});
}

// The lists are taken by value because the routine outlives the call, and references could dangle
// across co_await.
Routine ChangeSkin::ChangeSourceTexs(std::vector<std::string> urls,
                                     std::vector<Ref<RenderTexturePainter>> painters,
                                     std::vector<Ref<ScribbleTool>> tools) {
  for (const std::string& url : urls) {
    FileRequest request = RequestPicture(url);
    co_await request.Done();
    const TexturePtr texture = TakePicture(request);
    // A failed picture is skipped and the rest still load. Since every picture goes to the same
    // receivers, the last one that loads is what remains.
    if (!texture) continue;
    // Any of them may have gone while the picture loaded.
    for (const auto& painter : painters) {
      if (painter) painter->SetSourceTexture(texture);
    }
    for (const auto& tool : tools) {
      if (tool) tool->sourceTex = texture;
    }
  }
}

Routine ChangeSkin::ChangeSpriteRender(std::string url, Ref<SpriteRenderer> renderer) {
  FileRequest request = RequestPicture(url);
  co_await request.Done();
  const TexturePtr texture = TakePicture(request);
  // The renderer is tested only after the wait, as it may have gone in the meantime.
  if (texture && renderer) renderer->sprite = Sprite::Whole(texture);
}

void ChangeSkin::ChangeCanvas(Ref<RenderTexturePainter> painter, int width, int height) {
  painter->SetCanvasWidth(width);
  painter->SetCanvasHeight(height);
}

void ChangeSkin::ChangePicWithIcon(Ref<Object> icon, Ref<DisplaySpriteFrames> display) {
  // Icon names count from 1 and frames from 0, so "horse_3" selects frame 2. The display applies
  // it in its next tick.
  display->displayIndex = NumberInName(icon->name) - 1;
}

void ChangeSkin::ChangePicWithIcon(Ref<Object> icon, Ref<Slot> slot) {
  slot->SetDisplayIndex(NumberInName(icon->name));
}

void ChangeSkin::PaintOver(Ref<ScribbleTool> tool, Ref<RenderTexturePainter> painter,
                           Callback callback) {
  tool->SetDragEnable(false);
  painter->FillCanvas();
  painter->ResetCanvas();
  if (callback) callback();
}

}  // namespace quillomar
