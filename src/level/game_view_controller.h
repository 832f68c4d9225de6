#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game_ui/base_game_view_controller.h"

namespace quillomar {

class CollisionTriggerTool;
class DisplaySpriteFrames;
class Emitter;
class ProgressIndicator;
class RenderTexturePainter;
class ScribbleTool;
class Slot;
class SpriteRenderer;

namespace Level1 {

/// The cake level, from the flour to the last bite. The scene fills the fields and binds the
/// handlers to its tools and buttons. There is no state machine: each step ends by presenting the
/// next thing to touch. Every step has a source file of its own, under kitchen/ or cake/.
class GameViewController : public BaseGameViewController {
 public:
  using Tool = Ref<CollisionTriggerTool>;

  // ---- The cake, and how far it has come

  bool _oneLayer = false, _twoLayer = false, _threeLayer = false, _isFat = false;
  /// Which mix is being stirred: 0 dry, 1 butter, 2 eggs, 3 batter.
  int mixNum = 0;
  /// Frames of stirring so far, and the way that the dry heap faces next.
  int aa = 0, mixStep1Num = 1;
  int loopsNum = 0;
  int butterNum = 0;
  /// The layer being coloured and poured, from 0.
  int layerNum = 0;
  /// Pans in the oven.
  int putNum = 0;
  int creamNum = 0;
  int paintNum = 0;
  bool _isDrawing = false;
  int stickNum = 0;
  /// Counts the calls of PlayRandomSounds.
  int times = 0;

  std::array<std::string, 4> decorationSoundName{"great", "welldone", "cool", "wonderful"};
  std::array<std::string, 3> decorationSoundName1{"sweet", "yummy", "delicious"};

  // ---- The kitchen

  /// The background: frame 0 is the kitchen, frame 1 the party.
  Ref<Object> bg2;
  Ref<Object> mixScoop, mixMachine;
  Ref<Emitter> MixPartical;

  Ref<Object> step1Bowl, step1Sifter;
  Ref<Object> step1Flour, step1Sugar, step1Shortening;
  /// The streams of flour, sugar and shortening.
  Ref<Object> step1PourFlour, step1PourFlour1, step1PourFlour2;
  Ref<Object> step1FlourInBowl, step1SugarInBowl;
  Ref<SpriteRenderer> mixPic1;

  Ref<Object> step2Bowl, butter, step2Butter, step2Shortening, step2Scoop;
  Ref<SpriteRenderer> mixPic2;
  Tool scoop;
  Event<> PutShoretning;

  Ref<Object> step3Bowl, egg, egg1, vanilia, step3EggInBowl, step3VaniliaInBowl;
  Ref<SpriteRenderer> mixPic3;

  Ref<Object> Step5BowlButter, Step5BowlEgg;
  /// The batter bowl and the pan of each layer.
  Ref<Object> Step5BowlFlour, Step5BowlTwo, Step5BowlThree;
  Ref<Object> step5CakePan, step5CakePanTwo, step5CakePanThree;
  /// The first layer's batter, in its pan and in its bowl.
  Ref<DisplaySpriteFrames> bakeColor, bowlColor;
  /// The streams of batter, butter and egg.
  Ref<Object> huhu, huhu1, huhu2;
  /// The row of bottles, the falling drop, the colour on the batter and the spoon that stirs it in.
  Ref<Object> waterColor, littleWater, colorInBowl, waterScoop;

  Ref<Object> Oven, OvenInUI, blue, red;
  Ref<ProgressIndicator> progress;
  Ref<Emitter> bakePartical;

  // ---- The party table

  /// The children of the first two are the layers, whose frame is their colour's number.
  Ref<Object> cake, cakeOnTable, plateOnTable;
  Ref<Object> table, tableFat, shlf;
  Ref<Object> creamBowl, IceCream, IceCream1;
  Ref<ScribbleTool> spoon;
  Ref<Object> spoon1, spoon2;
  std::vector<Ref<RenderTexturePainter>> decPaintTarget;
  std::array<TexturePtr, 3> paintSouceTex;
  std::vector<Ref<DisplaySpriteFrames>> decTarget;
  Ref<DisplaySpriteFrames> dec1Horse;
  Ref<Object> stickerContainer, forwardButton;
  Ref<Slot> wing, wing2;
  Ref<Object> botton, tapToEat, eatPic, eatPicPop, bowlTarget;

  /// Parks the first things and sets the level up for the cake chosen on the map.
  void Created() override;
  /// Paints the frosting under the finger.
  void Tick() override;
  void OnAllToolsDone() override {}
  /// Not this level's way out, which is the Next button after the eating.
  void OnGameDone() override { BaseGameViewController::OnGameDone(); }

  // ---- Shared by the steps

  /// Pulses `target` for 1.2 s.
  void ChangeToolScale(Ref<Object> target, Callback callBack = nullptr);
  /// Swings `tool` sideways `loops` times, each lasting four times `time`.
  void ShakeTool(Ref<Object> tool, float shakeValue, float time, int loops);
  /// One frame of a 201-frame cross-fade, which calls back whenever `sp2`, if any, is full.
  void ChangeMixPic(Ref<SpriteRenderer> sp1, Ref<SpriteRenderer> sp2 = {},
                    const Callback& callBack = nullptr);
  /// One frame of a 201-frame fade, which calls back whenever `sp1` is gone.
  void ChangeMixPic1(Ref<SpriteRenderer> sp1, const Callback& callBack);
  /// From now on, and no longer, the tool gets its shadow back when it has flown home.
  void AddYinYing(Ref<Object> tool);
  void HideYinYing(Ref<Object> tool);
  /// Says `name` on every third call, starting with the fourth.
  void PlayRandomSounds(const std::string& name);

  // ---- The kitchen's steps

  void StartGame();
  void PutFlourIn(Tool tool);
  void PutSugarIn(Tool tool);
  void PutShorteningIn(Tool tool);
  void MixSometingInBolw(Tool tool);

  void PutButterIn(Tool tool);
  void ScoopShortening(Tool tool);
  void PutShorteningInStep2(Ref<Object> tool);

  void HitEgg1(Tool tool);
  void HitEgg(Tool tool);
  void PutVanilia(Tool tool);

  void PutEggAndButterIn(Tool tool);
  void ShowWaterColor();
  void HideWaterColor();
  void ChangeBakeColorAndBowlColor(Ref<Object> go);
  void WaterScoop123(Tool tool);

  void OvenMove();
  /// Lets the door down for the pans; OpenOvenDoor puts its glass in front of them.
  void CloseOvenDoor();
  void OpenOvenDoor();
  void PutCakePanIn(Tool tool);
  void MaxButton(Callback callBack);
  void MinButton(Callback callBack);
  void TrunButtonAndStartbutton(Ref<Object> go);
  Routine progresssssss();

  // ---- The party table's steps

  void PutCakeOnPlate(Tool tool);
  void putCream(Tool tool);
  void SmearIceCream(Tool tool);
  void AddCream(Tool tool);

  void ChangeCake(Ref<Object> icon);
  void PaintOver(Ref<ScribbleTool> tool);
  void PaintPre();
  void PaintOut();

  void ChangeChoose(Ref<Object> icon);
  void AddSticker(Ref<Object> icon);
  void ChangeWing(Ref<Object> icon);
  void ShowFowardStepBtn(Callback callback);

  Routine EatingScence();
  void tapToEatButton();
  void Eating(Ref<RenderTexturePainter> completeName);
  void AddPlayLvTimes();
  int GetPlayLvTimes() const;

 private:
  // ---- The kitchen's chains

  /// What belongs to one layer of the cake while it is batter.
  struct Layer {
    Ref<Object> bowl, pan;
    Ref<SpriteRenderer> plainBatter, colouredBatter;
  };
  Layer layer(int index) const;
  int layerCount() const { return _threeLayer ? 3 : _twoLayer ? 2 : 1; }
  Ref<Object> stand() const { return _isFat ? tableFat : table; }
  void ShowPans(bool shown);

  void SetUpCakeType();
  Routine Shake(Ref<Object> tool, float shakeValue, float time, int loops);

  Routine BringFirstBowl();
  Routine PourFlour(Tool bag);
  Routine PourSugar(Tool bag);
  Routine PourShortening(Tool pack);
  Routine BringSpoon(Ref<Object> bowl, float delay);
  Routine FinishDryMix(Tool tool);

  Routine DropButter(Tool piece);
  Routine BringShortening(Ref<Object> butterGroup);
  Routine BringMixer();
  Routine FinishButterMix(Tool mixer);

  Routine CrackEgg(Tool tool, Ref<Object> next, bool sparkle);
  Routine PourVanilla(Tool bottle);
  Routine FinishEggMix(Tool tool);

  Routine PourButterMix(Tool bowl);
  Routine PourEggMix(Tool bowl);
  Routine PourBatter(Tool bowl);
  Routine Pour(Tool bowl, Ref<Object> stream, float x);
  Routine FinishBatterMix(Tool mixer);
  Routine BringNextLayer();
  Routine BringOven();

  void SetLayerColour(int colour);
  Routine DripColour(Ref<Object> bottle);
  Routine FinishColouring(Tool tool);

  Routine ShelvePan(Tool pan);
  Routine Bake();
  void LeaveKitchen();
  Routine BringLayers();

  std::map<Ref<Object>, ListenerId> m_shadowListeners;

  // ---- The party table's chains

  /// The cream that goes onto the layer laid last; empty when that is the top one.
  Ref<Object> nextCream() const;
  Routine BringCreamSpoon(Ref<Object> creamSpoon);
  Routine LayCream(Ref<Object> creamSpoon, Ref<Object> cream);
  Routine FinishCream(Ref<Object> creamSpoon);

  /// The cake's frosting bar, its streaming pictures less their number, and the bar that follows.
  struct Frosting {
    int bar;
    const char* patterns;
    int nextBar;
  };
  Frosting frosting() const;
  void OpenFrosting();
  void WipeFrosting();
  void RemoveFrosting();
  void ShowBareCake(bool shown);

  Ref<Object> decorationRoot() const;
  void SayYummy();
  /// Shows the Next button, whose click also takes the Back button away.
  void OfferNext(Callback action);
  /// Closes the open bar and opens another, adding `stickerSteps` to `stickNum`.
  void MoveToBar(int bar, int stickerSteps = 0);
  void RemoveDecoration(int bar);
  void FinishDecorating(const std::string& voice);

  Routine OfferSeconds();
  void EndLevel();
};

}  // namespace Level1
}  // namespace quillomar
