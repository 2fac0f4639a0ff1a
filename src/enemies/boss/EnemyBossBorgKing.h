#pragma once
#include <functional>

#include "enemies/Enemy.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyConfig;
class FlameBeam;

// The first boss: it takes no part in the enemy turn; its battle's section logic makes it
// hover, breathe fire along a row and cry out. Its death blasts everything around it.
class EnemyBossBorgKing : public EnemyAnimated {
 public:
  static constexpr float cHitAnimationGap = 0.3f;
  // The flame row's sweep runs at this share of the row per second.
  static constexpr float cFlameRowSpeed = 0.5f;

  engine::Ref<FlameBeam> _flameThrowerVFX;
  bool _hovering = false;
  engine::Vector3 _hoverTarget;
  engine::Vector3 _facingTarget{0, 0, -1};
  float _timeOfLastHit = 0;

  // The boss's object: the kind's body with its flame and clips.
  static void Build(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config);

  float TimeSinceLastHit() const;
  engine::Vector3 FacingTarget() const { return _facingTarget; }
  bool Hovering() const { return _hovering; }

  void Init(const Quenzo::EnemyData& data, LevelSection* section) override;
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Kill() override;
  // Its turn comes only through CustomAttack.
  void EnemyTurnStart() override {}
  // A hit animates only when it comes at least 0.3 s after the one before; the boss is
  // never stunned.
  void Stun() override;

  void SetNotNeededKillForComplete() { _isNeededForComplete = false; }
  void Hover();
  // Stopped for its entrance ("STOP"), a hovering boss leaves its hover to the entrance until
  // it is back over its cell; then it eases into the hover again.
  void SendGraphEvent(const char* event) override;
  bool HoverHeld() const { return _hoverHeld; }
  // The turn start an ordinary enemy gets, then the battle cry, holding the turn.
  void CustomAttack();
  // Flame and cry; the wait ends with the cry's clip.
  engine::WaitUntil BattleCry();
  // Cries out, then sweeps the flame along the row `localZ` from x 0 to `width` in 2 s of
  // game time, reporting each column the flame reaches, every one from 0, once, in order.
  engine::Routine FlameRow(int localZ, int width, std::function<void(int)> flamePositionCallback);
  void AimFireAtLocation(engine::Vector3 target);
  void ResetAimDirection() { _facingTarget = {0, 0, -1}; }

 private:
  engine::Routine HoverRoutine();
  engine::Routine AttackRoutine();
  // The hover eases back in over this long after an entrance.
  static constexpr float cHoverBlendSeconds = 1.0f;
  engine::RoutineHandle _hoverRoutine;
  bool _hoverHeld = false;
  float _battleCryEndsAt = 0;
};

}  // namespace Quenzo
