#pragma once
#include "engine/core/Routine.h"
#include "level/objects/Brick.h"

namespace Quenzo {

// A treasure brick. Balls wear it down and bounce off it at every hit, also while it opens;
// at zero health it opens its lid, scatters 8 to 24 runes for the player and only then breaks.
class Chest : public Brick {
 public:
  enum class ChestTypeEnum { Coins = 0, Key = 1, Gems = 2 };

  // Template fields; the type and values are editor settings no behaviour reads.
  ChestTypeEnum _chestType = ChestTypeEnum::Coins;
  engine::Ref<engine::Transform> _lidTransform;
  engine::Ref<engine::ParticleSystem> _openParticles;
  engine::Ref<engine::ParticleSystem> _dissapearParticles;
  int _minValue = 20;
  int _maxValue = 60;

  static constexpr int cMinRunes = 8;
  static constexpr int cMaxRunes = 24;

  bool IsOpen() const { return _open; }
  // How many runes the last opening dropped.
  int RunesDropped() const { return _runesDropped; }

  // The brick's life with the configuration's full health (no health level applies).
  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void CloseChestInstant();
  // Pops while closed and alive.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  // The first opens the chest; the brick's own kill comes at the end of the opening.
  void Kill() override;
  void OpenChest();
  void GiveContents();
  bool LetsBallPassWhenBroken() const override { return false; }
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  // Never sets the mega bomb off: whole, it sends it on along world forward; broken, on
  // along its way.
  MegaBombCourse SteerMegaBomb(Projectile& bomb, engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                               engine::Vector3 direction) override;
  void DressModel(engine::GameObject& model) override;

 private:
  engine::Routine GiveContentsRoutine();

  bool _open = false;
  int _runesDropped = 0;
};

}  // namespace Quenzo
