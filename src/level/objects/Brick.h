#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/Hittable.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace Quenzo {

class BrickConfig;
class BrickData;
class GameConfig;
class LevelSection;
class ParticleSystemWrapper;
class PrefabsConfig;
class ShieldAbility;
class WorldText;

enum class BrickState { Normal = 0, Blocked = 1, Transparent = 2 };

// The grid brick of a section: it takes hits, rolls toward the player each enemy turn,
// attacks the player from the attack zone and dies.
class Brick : public Hittable {
 public:
  static constexpr const char* cDropInTweenID = "DropInTween";
  // Its kill earns one more skill choice this turn.
  static constexpr const char* cSkillBrickID = "skill-brick";

  // Template fields.
  std::shared_ptr<Quenzo::BrickConfig> _brickConfig;
  bool _isRemoveableOnComplete = false;
  engine::Ref<engine::GameObject> _model;
  std::vector<engine::Ref<engine::GameObject>> _damageModels;
  engine::Ref<ParticleSystemWrapper> _breakVFX;
  engine::Ref<WorldText> _healthText;
  engine::Ref<engine::Collider> _boundsCollider;
  engine::Ref<engine::GameObject> _killedContainer;
  engine::Ref<engine::GameObject> _attackTrailRenderer;
  bool _overrideBoundsCollider = false;
  bool _usesCustomShapeBounds = false;
  std::vector<engine::Ref<engine::Transform>> _customBrickBoundsPositions;
  bool _forceRefreshBoundsInt = false;

  Quenzo::BrickState _brickState = Quenzo::BrickState::Normal;

  int BrickHealthLevel() const { return _brickHealthLevel; }
  const std::shared_ptr<Quenzo::BrickConfig>& BrickConfig() const { return _brickConfig; }
  bool IsRemoveableOnComplete() const { return _isRemoveableOnComplete; }
  engine::GameObject* Model() const { return _model.Get(); }
  bool ForceNotRolling() const { return _forceNotRolling; }
  WorldText* HealthText() const { return _healthText.Get(); }
  engine::Collider* BoundsCollider() const override { return _boundsCollider.Get(); }
  bool OverrideBoundsCollider() const override { return _overrideBoundsCollider; }
  bool UsesCustomShapeBounds() const { return _usesCustomShapeBounds; }
  const std::vector<engine::BoundsInt>& CustomBrickBounds() const { return _customBrickBounds; }
  int RollCount() const { return _rollCount; }
  Quenzo::BrickState BrickState() const { return _brickState; }
  const std::string& ID() const;
  bool IsEnviromentBrick() const;
  const engine::MaterialPropertyBlock& PropertyBlock() const { return _propBlock; }

  // ---- what the board asks of a brick
  std::vector<engine::BoundsInt> Footprint() const override {
    return _usesCustomShapeBounds ? _customBrickBounds : Hittable::Footprint();
  }
  // The nearest world cell of its footprint, when nearer than its position.
  engine::Vector3 NearestPointTo(engine::Vector3 centre, engine::Vector3Int boardWorldCell) const override;
  // Its collider's size in cells (1 × 1 × 1 without one).
  std::optional<engine::Vector3Int> RoomToEnter() const override;
  int StackHeight() const override { return _damageableBounds.size.y; }
  engine::GameObject* SpawnModel() const override { return _model.Get(); }
  // Passed over when the board looks for its nearest target.
  virtual bool SkippedAsNearestTarget() const { return false; }

  // ---- life (5.101)
  virtual void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection);
  // A kind with record fields of its own (BrickKinds) puts them into the record of this brick.
  virtual void RecordKindFields(BrickData& /*record*/) const {}
  // Called once by a template made in code, after `_model` is set: the kind adds the parts
  // and colours its look needs (a lid, markers, rockets) under the model.
  virtual void DressModel(engine::GameObject& /*model*/) {}
  int GetMaxHealth() const;
  static int HealthMultiplierFromHealthType(int healthLevel);
  // Design tools: the factor level generation turns into the record's health.
  void SetHealthMultiplier(float multiplier) { _healthMultiplier = multiplier; }
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Heal(float amount) override;
  void Kill() override;
  void Squash() override { Kill(); }
  void Removed() override { Hittable::Removed(); }
  void Despawn() override;
  void Despawn(float delay);
  void InstantKill();
  void ReviveToFullHealth();
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  void SetAsMarkedForKill(int bounceCount, engine::Vector3 markedDirection) override {
    Hittable::SetAsMarkedForKill(bounceCount, markedDirection);
  }
  virtual void ChangeBrickState(Quenzo::BrickState brickState);
  virtual void PutInBlockedBrickState();
  virtual void FinishAttackPlayerSequence() {}
  virtual void PostRoll() {}
  virtual void PreBrickRoll() {}
  virtual void OnSectionComplete() {}
  virtual void ActivateBrick() {}
  virtual void DeActivateBrick();

  // ---- grid, rolling, entry and attack (5.102)
  void CalculateBrickBoundsInt();
  virtual void RefreshBounds() { CalculateBrickBoundsInt(); }
  void SetOverridenBoundsColliderActiveState(bool active) override;
  engine::BoundsInt GetRolledBrickBoundsInt(int rollCount) const;
  std::vector<engine::BoundsInt> GetRolledCustomBoundsInt(int rollCount);
  virtual void RollBrick(int rollCount);
  void CheckIfRollingIntoEnemy();
  std::vector<Hittable*> GetHittablesFromRolledBounds(int rollCount);
  engine::Routine CrushHittablesInFutureRolledBounds(int rollCount, float delay);
  void DecreaseYLevel() override;
  void OutOfBoundsCheck();
  // Joins the section's waiting rows.
  void SetOutsideLevelSection() override;
  // Put down by a carrier: flies to the landing cell and settles there.
  void FallTo(engine::Vector3Int cell) override;
  void LandOnBoard(engine::Vector3Int cell) override;
  bool CountsAsHit() const override;
  bool IsBoardBrick() const override { return true; }
  bool AcceptsBallStates() const override { return _brickState != Quenzo::BrickState::Blocked; }
  void SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) override;
  virtual void AttackPlayer();
  void StopRollAndAttackRoutines();
  bool IsRolling() const { return _rollRoutine.IsRunning(); }
  bool IsAttackingPlayer() const { return _attackPlayerRoutine.IsRunning(); }
  void Update() override;

  // ---- visuals (5.105)
  engine::Color GetTrueColor() const;
  void SetTrueColor();
  void UpdateColorOnAllRenderers(engine::Color colour);
  void UpdateColorOnRenderer(engine::Renderer& renderer, engine::Color colour);
  void UpdateTextureOnRenderer(engine::Renderer& renderer, const std::shared_ptr<engine::Texture>& texture);
  void FlashColor(engine::Color colour);
  void FlashWhite() { FlashColor({1, 1, 1, 1}); }
  void RepeatedFlashColor(engine::Color colour, int repetitions, float delay);
  engine::Routine RepeatedFlashColorRoutine(engine::Color colour, int repetitions, float delay);
  void UpdateHealthTextValue(float health);
  void UpdateHealthTextValueAnimated(float from, float to);
  void SetHealthTextAlpha(float alpha);
  void FadeInOutTextAlpha(float alpha, float time, float delay);
  void SetDamageModel();
  virtual void PlayBreakVFX();
  void AnimateScaleIn();
  void ResetPropertyBlocks();
  // The index of the damage model shown, -1 without damage models.
  int DamageModelIndex() const { return _damageModelIndex; }

 protected:
  // The section this brick stands on, or none.
  Quenzo::LevelSection* Section() const;
  engine::Routine RollRoutine(int rollCount);
  engine::Routine AttackPlayerRoutine();
  engine::Routine DealAreaDamageRoutine(DamageType damageType);
  // The configured resource, and by chance a gem (not in the new meta), for the player.
  void DropLoot();
  void KillShieldPiecesAt(ShieldAbility& shield, engine::Vector3Int cell);
  // A roll that ends on this local cell strikes the player: the cell is in the line's attack
  // zone, or nearer the player than the playable rows.
  bool RollEndStrikesFrom(engine::Vector3Int cell) const;
  engine::Routine RefreshBoundsAfterFrame();
  engine::Routine DespawnAfter(float delay);
  void PutInTransparentBrickState();
  void ReturnToNormalBrickState();
  void Landing(bool afterDrop);
  engine::Vector3 BoundsReference() const;
  engine::Collider* GridCollider() const;
  std::string TweenIdOf(const char* suffix) const;

  int _brickHealthLevel = 0;
  bool _forceNotRolling = false;
  std::vector<engine::BoundsInt> _customBrickBounds;
  int _rollCount = 0;
  engine::BoundsInt _futureBrickBounds;
  std::vector<engine::BoundsInt> _futureCustomBrickBounds;
  engine::RoutineHandle _rollRoutine;
  engine::RoutineHandle _attackPlayerRoutine;
  engine::Color _initialHealthTextColor{1, 1, 1, 1};
  engine::Ref<engine::GameObject> _blockedBrickModel;
  engine::MaterialPropertyBlock _propBlock;
  engine::Vector3 _initialHealthForward, _healthTextOffsetToBrick, _initialHealthPosition;
  engine::Vector3 _modelInitialScale{1, 1, 1}, _modelInitialPosition;
  PrefabsConfig* _prefabsConfig = nullptr;
  GameConfig* _gameConfig = nullptr;
  bool _everInitialized = false;
  int _damageModelIndex = -1;
};

}  // namespace Quenzo
