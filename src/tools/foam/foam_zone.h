#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "tools/painting/scribble_check_data.h"

namespace quillomar {

/// What every foam tool has, icon or sprite: a grid of places, each with room for one blob.
class FoamZone {
 public:
  /// The places, in the local units of `foamAddContainer`, which holds the blobs and nothing else.
  ScribbleCheckDataPtr checkData;
  Ref<Object> foamAddContainer;
  Template foamTemplate;
  /// The share of foamed places that completes the work.
  float addFoamCompleteRate;
  /// How far a blob may stray from its place along each axis, and from the template's scale.
  float randomOffset = 0.25f;
  float randomScale = 0.5f;
  /// For each blob: its clip or, without one, its path.
  AudioClipPtr addFoamSound, removeFoamSound;
  std::string addFoamSoundPath, removeFoamSoundPath;

  int foamCount() const { return static_cast<int>(foamsDictionary.size()); }

  /// Foams the free places that are nearer than the width of a grid cell.
  virtual void AddFoam(Vec3 worldPos);
  /// Washes off the blobs whose places are nearer than `radius`.
  virtual void RemoveFoam(Vec3 worldPos, float radius);
  /// Shrinks a blob away.
  virtual void RemoveFoarmAnim(Ref<Object> foam) { Shrink(foam, 0.25f); }
  /// Frees every place, and leaves the blobs where they are.
  void ClearFoamData() { foamsDictionary.clear(); }

 protected:
  explicit FoamZone(float completeRate) : addFoamCompleteRate(completeRate) {}
  ~FoamZone() = default;

  /// Starts afresh on the places of `data`.
  void TakePlaces(ScribbleCheckDataPtr data);
  bool hasPlaces() const { return !foamZonePoints.empty(); }
  /// Needs places.
  float foamedShare() const;
  void Shrink(Ref<Object> foam, float seconds) const;

  // Where the tools differ.
  /// What a blob does once it has grown to `scale`; it may outlive the tool.
  virtual Callback WhenGrown(Ref<Object> /*foam*/, float /*scale*/) const { return nullptr; }
  virtual void OnFoamAdded() {}
  /// Once only, when the share reaches the rate. The places after that one wait for the next call.
  virtual void OnFoamComplete() = 0;
  virtual bool WashesOff() const { return true; }

  bool m_isComplete = false;

 private:
  Ref<Object> PopUpAt(Vec2 place) const;

  ScribbleCheckDataPtr m_checkData;
  std::vector<Vec2> foamZonePoints;
  std::map<std::string, Ref<Object>> foamsDictionary;
};

}  // namespace quillomar
