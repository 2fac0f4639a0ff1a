#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class AllSkillsConfig;
class Character;
class GameConfig;
class GameFlow;
class Projectile;
class ProjectileConfig;
class SkillElement;

// Owns a character's balls: the equipped ones in stack order and grouped by skill, the
// temporary clones in play, the ball held in the hands, and the counters of the turn from
// which its points are worked out.
class CharacterProjectiles : public engine::Component {
 public:
  void Init(Character& character);

  const std::vector<engine::Ref<Projectile>>& EquipedProjectiles() const { return _equipedProjectiles; }
  const std::vector<engine::Ref<Projectile>>& SpawnedProjectilesInPlay() const { return _spawnedProjectilesInPlay; }
  Projectile* HandHeldProjectile() const { return _handHeldProjectile.Get(); }
  float DamageDeltThisTurn() const { return _damageDeltThisTurn; }
  int HitsThisTurn() const { return _hitsThisTurn; }
  int ComboHitsThisTurnNewMetaMode() const { return _comboHitsThisTurnNewMetaMode; }
  int DamageablesDestroyedThisTurn() const { return _damagablesDestroyedThisTurn; }
  const std::vector<engine::Ref<Projectile>>* GroupOf(const std::string& skillID) const;
  bool ProjectilesCharged() const;
  // Damageables destroyed × the damage dealt rounded up.
  int TotalPointsThisTurn() const;
  // (damage dealt × 0.01 × combo hits) rounded down.
  int TotalPointsThisTurnNewMetaMode() const;

  void AddProjectileFromIDToEquipedProjectiles(const std::string& skillID, int level);
  void AddProjectileFromSkillElementToEquippedProjectilesNewMetaMode(const std::shared_ptr<SkillElement>& element);
  void UpgradeProjectiles(const std::string& skillID, const std::shared_ptr<ProjectileConfig>& next);
  void GiveAmountOfProjectilesToPlayer(const std::string& skillID, int level, int count);
  void AddProjectileFromGroundToBackpack(Projectile& projectile);
  void AddProjectileFromConfigToHands(const std::shared_ptr<ProjectileConfig>& config);
  void RemoveProjectileFromPlayer(Projectile& projectile);
  void RemoveAndDestoryAllProjectilesFromPlayer();
  void AddSpawnedProjectileInPlay(Projectile& projectile);
  void RemoveFromSpawnedProjectileInPlay(Projectile& projectile);
  // Recalls the volley: every ball out comes back and the clones vanish.
  void ReturnProjectilesToPlayer();
  void StopProjectilesThenReturnToPlayer();
  // After `delay` seconds of game time the balls tumble off the character.
  void DropProjectilesOnDeath(float delay);
  void SetProjectilesAsCharged(bool charged);
  void IncrementDamageablesDestroyed();
  void IncrementDamageDelt(float damage) { _damageDeltThisTurn += damage; }
  void ResetProjectileDamageDelt();
  void BallsReturned();
  // The shortest time since any equipped ball hit a brick or enemy; 9999 without balls.
  float TimeSinceLastProjectileHit() const;

  // Recounts the hits of the turn.
  void FixedUpdate() override;

 private:
  Projectile* MakeBall(const std::shared_ptr<ProjectileConfig>& config);
  void Equip(Projectile& ball, bool atBottom);
  void ReorganiseProjectilesInBackpack();
  bool AddNewSkillsToBottomOfStack() const;
  engine::Routine WaitOneFrameRoutine();
  engine::Routine DropOnDeathRoutine(float delay);

  std::vector<engine::Ref<Projectile>> _equipedProjectiles;
  std::map<std::string, std::vector<engine::Ref<Projectile>>> _equippedProjectilesGroupedBySkillConfigID;
  std::vector<engine::Ref<Projectile>> _spawnedProjectilesInPlay;
  engine::Ref<Projectile> _handHeldProjectile;
  float _damageDeltThisTurn = 0;
  int _hitsThisTurn = 0;
  int _comboHitsThisTurnNewMetaMode = 0;
  int _damagablesDestroyedThisTurn = 0;
  engine::Ref<GameFlow> _gameFlow;
  engine::Ref<Character> _character;
};

}  // namespace Quenzo
