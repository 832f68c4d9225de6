/*
 * Keeps a map from places to blobs, so that a place holds one blob at a time. AddFoam fills free
 * places near a point and RemoveFoam empties them, both in the container's local units. TakePlaces
 * must come first, since without places no foam is added.
 */
#include "tools/foam/foam_zone.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "tools/tool_sounds.h"

namespace quillomar {
namespace {

constexpr float kUnitsPerGridPixel = 0.01f;
constexpr float kGrowSeconds = 0.3f;
// Later blobs lie in front.
constexpr float kDepthPerBlob = -0.01f;

// Adding and removing both build the key from the stored place, not from the blob's scattered
// position, so the texts match.
std::string KeyOf(Vec2 place) { return fmt::format("{}-{}", place.x, place.y); }

}  // namespace

void FoamZone::TakePlaces(ScribbleCheckDataPtr data) {
  m_checkData = std::move(data);
  foamZonePoints = m_checkData ? m_checkData->checkPoints : std::vector<Vec2>();
  m_isComplete = false;
  ClearFoamData();
}

float FoamZone::foamedShare() const {
  return static_cast<float>(foamCount()) / static_cast<float>(foamZonePoints.size());
}

void FoamZone::AddFoam(Vec3 worldPos) {
  if (!foamAddContainer || !hasPlaces()) return;
  // A grid cell 50 pixels wide gives a reach of 0.5 units.
  const float reach = m_checkData->gridSize.x * kUnitsPerGridPixel;
  const Vec2 point = foamAddContainer->InverseTransformPoint(worldPos);
  for (const Vec2& place : foamZonePoints) {
    if (glm::distance(place, point) >= reach || foamsDictionary.contains(KeyOf(place))) continue;
    foamsDictionary[KeyOf(place)] = PopUpAt(place);
    tool_sounds::PlayEffect(addFoamSound, addFoamSoundPath);
    OnFoamAdded();
    if (!m_isComplete && foamedShare() >= addFoamCompleteRate) {
      // Set before the event, so that a handler that adds foam cannot raise it again. With 20
      // places and a rate of 0.95, the 19th blob completes.
      m_isComplete = true;
      return OnFoamComplete();
    }
  }
}

Ref<Object> FoamZone::PopUpAt(Vec2 place) const {
  const Ref<Object> foam = Instantiate(foamTemplate, foamAddContainer);
  const float x = place.x + random::Float(-randomOffset, randomOffset);
  const float y = place.y + random::Float(-randomOffset, randomOffset);
  const float z = kDepthPerBlob * static_cast<float>(foamAddContainer->childCount());
  // Read before the scale is zeroed for the growth. A template scale of 1 and a randomScale of 0.5
  // give 0.5 to 1.5.
  const float scale = foam->localScale.x + random::Float(-randomScale, randomScale);
  foam->SetLocalPosition({x, y, z});
  foam->localScale = Vec3(0);
  tween::Scale(foam, scale, kGrowSeconds).OnComplete(WhenGrown(foam, scale));
  return foam;
}

void FoamZone::RemoveFoam(Vec3 worldPos, float radius) {
  if (!foamAddContainer) return;
  const Vec2 point = foamAddContainer->InverseTransformPoint(worldPos);
  for (const Vec2& place : foamZonePoints) {
    if (glm::distance(place, point) >= radius) continue;
    const auto found = foamsDictionary.find(KeyOf(place));
    if (found == foamsDictionary.end() || !WashesOff()) continue;
    // The place is freed at once, even if its blob is already gone, and can take new foam while
    // the old blob still shrinks.
    if (found->second) RemoveFoarmAnim(found->second);
    foamsDictionary.erase(found);
  }
}

void FoamZone::Shrink(Ref<Object> foam, float seconds) const {
  tool_sounds::PlayEffect(removeFoamSound, removeFoamSoundPath);
  // A blob that is still growing would go on to breathe, and swell up again as it goes.
  tween::Stop(foam);
  tween::Scale(foam, 0, seconds).OnComplete([foam] { Destroy(foam); });
}

}  // namespace quillomar
