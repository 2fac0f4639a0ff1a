#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"

namespace Quenzo {

class CardData;
class Projectile;
class SplitterBallV2SkillElementConfig;

// The new meta's splitter skill: while the equipped skill card is the splitter card, a hit
// of a ball may split it into smaller clones fanned out about its bounce, by the card's
// chance (at most once every half second) or once a turn after a number of hits.
class SplitterBallv2 : public engine::Component {
 public:
  static constexpr const char* cSplitterCardID = "splitter-ball-v2";

  // ---------------------------------------------------------------- set on the character
  // When unset, the element of the card's skill is used.
  std::shared_ptr<SplitterBallV2SkillElementConfig> _splitterBallConfig;
  engine::TemplateRef _splitParticlesPrefab;

  int NewMetaLevel() const { return _newMetalevel; }
  bool IsActive() const { return _isActive; }
  const std::vector<engine::Ref<Projectile>>& ProjectilesThatHaveSplitThisTurn() const {
    return _projectileThatHaveSplitThisTurn;
  }

  // On when the equipped skill card is the splitter card (its level and data taken, the
  // turn's list emptied), off otherwise.
  void Init();
  void SetActive(bool active) { _isActive = active; }
  void ResetProjectilesSplitThisTurn() { _projectileThatHaveSplitThisTurn.clear(); }
  // A hit of a ball that is no clone, leaving along `bounceDirection`.
  void ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection);
  void SplitAndCloneBalls(int numberToSpawn, engine::Vector3 direction, Projectile& projectileToSplit);
  void PlaySplitParticles(engine::Vector3 targetPos);
  // +s, -s, +2s, -2s, ... with s = maxArcSize / maxStep, for index 0, 1, 2, 3, ...
  static float GetLaunchAngle(float maxArcSize, int index, int maxStep);

 private:
  bool SplitThisTurn(const Projectile& projectile) const;

  int _newMetalevel = 1;
  bool _isActive = false;
  std::vector<engine::Ref<Projectile>> _projectileThatHaveSplitThisTurn;
  std::shared_ptr<CardData> _cardData;
  std::shared_ptr<SplitterBallV2SkillElementConfig> _activeConfig;
  float _timeOfLastSplit = 0;
};

}  // namespace Quenzo
