#pragma once
#include "config/DamageKinds.h"

namespace Quenzo {

class Hittable;

// What a brick's kills report to the game above the level library: the quest's count of
// broken bricks, the skill bar and the skill brick's extra choice. The shell registers an
// implementation as `Service<BrickKillCounters>`; without one nothing is counted.
class BrickKillCounters {
 public:
  virtual ~BrickKillCounters() = default;
  virtual void AddBricksBrokenFromQuest(int amount) = 0;
  virtual void AddSkillProgress(int amount) = 0;
  virtual void IncrementSkillsToAwardFromSkillBrickThisTurn(int amount) = 0;
};

// The hit numbers over hurt targets. The screens register theirs as `Service<HitMarkers>`;
// without one no number shows.
class HitMarkers {
 public:
  virtual ~HitMarkers() = default;
  virtual void ShowHitMarker(Hittable& hittable, float hitPoints, bool critical, DamageType damageType) = 0;
};

}  // namespace Quenzo
