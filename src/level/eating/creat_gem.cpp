/*
 * Throws gems that pop up, hop to a random spot and expire, and counts presses to decide when the
 * next one is due.
 */
#include "level/eating/creat_gem.h"

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "level/habits.h"

namespace quillomar::Level1 {

Ref<Object> ThrowGem(const Template& gem, Ref<Object> parent, int pictures) {
  const Vec3 target{random::Float(-2, 2), random::Float(-2, 2), 0};
  const Ref<Object> thrown = Instantiate(gem, parent);
  thrown->localScale = Vec3(0);
  thrown->SetPosition({0, 0, 0});
  tween::Scale(thrown, 1, 0.5f);
  // The upper bound is exclusive: 10 pictures give frames 0 to 9.
  ShowFrame(thrown, random::Int(0, pictures));
  tween::Jump(thrown, target, 1, 2, 1);
  Destroy(thrown, 5);
  return thrown;
}

void CreatGem::Tick() {
  // The count goes up only on a press, because the first test cuts the second short. The tenth
  // press makes it 10 and falls through to the throw.
  if (!input::pointerWentDown() || ++num < kTapsPerGem) return;
  InsGem();
  num = 0;
}

}  // namespace quillomar::Level1
