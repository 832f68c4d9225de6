/*
 * Builds what is needed to eat the finished cake: a photo that can be rubbed out, the camera that
 * takes it, the prompt to tap, and the eater with its effects. AddEating runs the builders in
 * order and stores their results in the view. The photo canvas comes first, because the
 * photographer, the eater and the effects all refer to it through view->eatPic. The canvas, the
 * photographer, the prompt and the eater are built switched off.
 */
#include <algorithm>
#include <array>

#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "game_ui/capture/captrue.h"
#include "game_ui/display/display_sprite_frames.h"
#include "level/eating/eat_cotton.h"
#include "scenes/cake/bite_edges.h"
#include "scenes/cake/party.h"
#include "scenes/common/props.h"
#include "tools/painting/canvas_units.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

/// Makes a bite about 125 canvas units across, so that a cake lasts some twenty of them.
constexpr float kBiteScale = 0.65f;

std::vector<Color> Pastels() {
  return {Color::Hex(0xff9fc0), Color::Hex(0xffe083), Color::Hex(0x9be5c8), Color::Hex(0x9fdcf7),
          Color::Hex(0xc7a8f7)};
}

// The crumbs are thrown upwards, between 20 and 160 degrees, and gravity pulls them down again.
// With no fade-in they show at the moment of the bite.
ParticleStyle Crumbs() {
  return {.sprites = {resources::LoadSprite("particles/crumb")},
          .colors = {Color::Hex(0xf3c98b), Color::Hex(0xfff0d2), Color::Hex(0xff9fc0)},
          .duration = 0.1f,
          .burst = 9,
          .area = {0.5f, 0.5f},
          .life = {0.5f, 0.9f},
          .speed = {1.2f, 3},
          .direction = {20, 160},
          .spin = {-240, 240},
          .size = {0.1f, 0.22f},
          .gravity = {0, -10},
          .fadeIn = 0};
}

ParticleStyle GemBurst() {
  return {.sprites = {resources::LoadSprite("particles/sparkle")},
          .colors = Pastels(),
          .duration = 0.1f,
          .burst = 14,
          .life = {0.4f, 0.7f},
          .speed = {1.5f, 3.2f},
          .size = {0.25f, 0.45f},
          .endSize = 0.3f,
          .drag = 2};
}

// Unlike the other two styles this one loops, so it goes on after its first burst of 12.
ParticleStyle StarShower() {
  return {.sprites = {resources::LoadSprite("particles/star"),
                      resources::LoadSprite("particles/heart")},
          .colors = Pastels(),
          .loops = true,
          .burst = 12,
          .rate = 30,
          .area = {5, 1},
          .life = {0.7f, 1.2f},
          .speed = {0.8f, 2},
          .spin = {-120, 120},
          .size = {0.22f, 0.42f},
          .gravity = {0, -2}};
}

/// The canvas that shows the photo, a pixel to each canvas unit, for the bites to rub out.
Ref<RenderTexturePainter> AddPhotoCanvas(const Party& party) {
  // Stored in the view at once, since the later builders read eatPic from there.
  const Ref<Object> canvas = party.view->eatPic = AddGroup(party.room, "CakePhoto");
  canvas->SetActive(false);
  const Ref<RenderTexturePainter> painter = canvas->Add<RenderTexturePainter>();
  painter->SetSortingOrder(kPhotoOrder);
  painter->SetIsErase(true);
  painter->isAutoInit = true;
  painter->penTex = LoadBrush("eat/bite");
  painter->brushScale = kBiteScale;

  const Ref<PaintCompleteChecker> checker = canvas->Add<PaintCompleteChecker>();
  // A copy, because the points are changed below, while the frosting's checker shares
  // party.outline and needs it in cake units.
  checker->checkData = std::make_shared<ScribbleCheckData>(*party.outline);
  // From cake units to world units. OnCake adds worldY / scale, and the scaling turns that back
  // into worldY: for horse_2, y = -1.34 becomes 1.15 * (-1.34 + 0.1 / 1.15) = -1.441.
  for (Vec2& point : checker->checkData->checkPoints)
    point = party.design.scale * party.OnCake(point);
  checker->canResetData = true;
  // The rim of sponge that a bite leaves does not count as eaten.
  checker->SetBrushScale(1.02f);
  return painter;
}

/// It comes and goes with the eater.
void AddBiteEdges(const Party& party, Ref<Object> eater, TexturePtr bite) {
  const Ref<BiteEdges> edges =
      AddGroup(eater, "BiteEdges", {0, party.design.worldY, 0})->Add<BiteEdges>();
  edges->layers = party.view->cake;
  edges->bite = bite;
  // The same scale as the painter's brush, so that the sponge's hole stays in step with the
  // photo's. A pen 200 pixels wide would make a bite of 130 canvas units, here turned into world
  // units.
  edges->biteSize = kBiteScale * bite->size().x / kCanvasPixelsPerUnit;
  // The frosting canvas's size in world units. BiteEdges::Created makes its texture from this, so
  // it has to be set before that runs.
  edges->size =
      party.design.scale * Vec2(kFrostingWidth, party.type.frostingHeight) / kCanvasPixelsPerUnit;
  // Just behind the photo, so that the sponge shows through the holes bitten into it.
  edges->sortingOrder = kPhotoOrder - 1;
}

/// Photographs the layer "captrue", which is the cake and all that is on it.
Ref<Object> AddPhotographer(const Party& party) {
  const Ref<Object> studio = AddGroup(party.room, "Photographer");
  studio->SetActive(false);
  const Ref<Camera> camera = AddGroup(studio, "Camera", {0, 0, -Camera::kDistance})->Add<Camera>();
  // Keeps everything that is not on this layer out of the photo.
  camera->layers = MaskOf("captrue");

  const Ref<Captrue> captrue = studio->Add<Captrue>();
  captrue->captruCamers = camera;
  captrue->eatPic = party.view->eatPic;
  // The print is on no canvas: the child sees the photo only where the cake stood.
  captrue->photoIn = AddGroup(studio, "Print");
  captrue->pic = AddGroup(captrue->photoIn, "Picture")->Add<RawImage>();
  return studio;
}

/// A sprite on the canvas, at scale 90 when shown. Its child is the button.
Ref<Object> AddPrompt(const Party& party) {
  const auto sprite = AddSprite(party.icons, "TapToEat", "eat/prompt_0", {0, -370, 0});
  sprite->sortingOrder = kForegroundOrder;
  const Ref<Object> prompt = sprite->object();
  prompt->Add<DisplaySpriteFrames>(LoadNumbered("eat/prompt_", 0, 1));
  prompt->localScale = Vec3(0);
  prompt->SetActive(false);

  const Ref<Object> button = AddGroup(prompt, "EatButton");
  // Undoes most of the prompt's scale: at 90 the button is at 90 * 0.01 = 0.9, so its 220 units
  // measure 198 on the canvas.
  button->localScale = Vec3(0.01f);
  button->sizeDelta = {220, 220};
  // The image is invisible and gives the button its area to press.
  button->Add<Image>()->color = kClear;
  // Captures the view and not the party, because the click comes long after the builders have
  // returned.
  button->Add<Button>()->onClick.Bind([view = party.view] { view->tapToEatButton(); });
  AddOrnament(button, "Hand", "ui/hand", {112, -40})->object()->SetLocalEulerAngles({0, 0, 55});
  return prompt;
}

void AddRainbow(const Party& party, Ref<EatCotton> eater) {
  // The world y of the top of the highest tier. The rainbow starts 1.2 below it, but not under
  // 0.4: horse_1 has its top at 0.6315, which would give -0.5685, so 0.4 is used, while horse_3
  // gets 2.483 - 1.2 = 1.283.
  const float top = party.design.worldY + party.design.scale * party.design.tiers.back().top();
  const Ref<Object> rainbow =
      AddGroup(party.view->eatPic, "Rainbow", {0, std::max(top - 1.2f, 0.4f), 0});
  rainbow->localScale = Vec3(1.05f);
  // Pointers to the eater's fields, so that the loop can fill them. Their order has to match the
  // numbers of the pictures.
  const std::array arcs{&eater->rainBow, &eater->rainBow1, &eater->rainBow2, &eater->rainBow3,
                        &eater->rainBow4};
  for (std::size_t i = 0; i < arcs.size(); ++i) {
    const std::string name = "rainbow_" + std::to_string(i);
    const Ref<SpriteRenderer> arc = AddSprite(rainbow, name, "");
    // Loaded here and not by AddSprite, in order to set the pivot to the bottom middle, which puts
    // the arc's foot on the rainbow's origin.
    arc->sprite = resources::LoadSprite("eat/" + name, {0.5f, 0});
    arc->sortingOrder = kRainbowOrder;
    // The arcs are active but transparent, so they can be faded in.
    arc->color.a = 0;
    *arcs[i] = arc->object();
  }
  const Ref<Emitter> shower = AddEmitter(rainbow, "StarShower", StarShower(), {0, 2.2f, 0});
  // Switching the object on is enough to start the shower, which is why it is switched off below.
  shower->playOnEnable = true;
  eater->lizi = shower->object();
  eater->lizi->SetActive(false);
}

// Makes a gem without a parent. The eater is given this function and not a finished gem, so it can
// make a new one whenever it needs one.
Ref<Object> BuildGem() {
  const Ref<Object> gem = AddSprite({}, "Gem", "eat/gem_0")->object();
  gem->Add<DisplaySpriteFrames>(LoadNumbered("eat/gem_", 0, 10));
  return gem;
}

}  // namespace

void AddEating(const Party& party) {
  const auto view = party.view;
  const Ref<RenderTexturePainter> photo = AddPhotoCanvas(party);
  view->eatPicPop = AddPhotographer(party);
  view->tapToEat = AddPrompt(party);
  view->botton = AddOrnament(party.icons, "Basket", "eat/basket", {-225, -365})->object();
  view->botton->SetActive(false);

  // The effects are beside the eater and not below it, because they outlast the last bite.
  const Ref<EatCotton> eater = AddGroup(view->eatPic, "Eater")->Add<EatCotton>();
  eater->object()->SetActive(false);
  eater->painterCanvas = {photo};
  // Has to agree with the brush scale of the photo's painter and with the bite size of the sponge,
  // which both come from kBiteScale.
  eater->penScale = kBiteScale;
  eater->click = AddEmitter(view->eatPic, "Crumbs", Crumbs());
  eater->boom = AddEmitter(view->eatPic, "GemBurst", GemBurst());
  eater->parent = AddGroup(view->eatPic, "Gems");
  eater->gem = BuildGem;
  eater->botton = view->botton;
  AddRainbow(party, eater);
  // The edges hang below the eater, so they are switched on and off with it, and they use the
  // photo's own pen for the same shape of bite.
  AddBiteEdges(party, eater->object(), photo->penTex);
}

}  // namespace quillomar::Level1
