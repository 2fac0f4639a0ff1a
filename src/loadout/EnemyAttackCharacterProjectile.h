#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Hittable;

// A projectile that flies an arc from where it is made to one target and strikes it. The
// character's magic-attack damage by default; sidekicks give their own damage and hear
// when it is done.
class EnemyAttackCharacterProjectile : public engine::Component {
 public:
  static constexpr float cScaleInSeconds = 1.0f;

  bool IsDoingRoutine() const { return _isDoingRoutine; }
  bool Done() const { return _done; }

  // Scales in over a second, then flies at `attackSpeed` with the arc `attackHeight` high.
  void InitialiseAndAttack(Hittable& enemy, float attackSpeed, float attackHeight);
  // Flies at once (scaling in over `scaleInSeconds` meanwhile) and deals `damage`;
  // `onDone` runs once whatever happens to the target.
  void AttackWithDamage(Hittable& target, float damage, bool critical, float attackSpeed, float attackHeight,
                        float scaleInSeconds, std::function<void()> onDone);

  // The point of the arc at t (clamped to 0..1): the straight line raised by
  // height × sin(t × π).
  static engine::Vector3 ArcPoint(engine::Vector3 start, engine::Vector3 end, float t, float height);

  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void StartFlight();
  void Strike();
  void Finish();

  engine::Ref<Hittable> _enemyToAttack;
  engine::Vector3 _start, _lastTargetPosition, _fullScale{1, 1, 1};
  float _speed = 1, _height = 0, _t = 0, _duration = 0, _scaleTime = 0, _scaleSeconds = 0;
  float _damage = 0;
  bool _critical = false, _flying = false, _isDoingRoutine = false, _done = false;
  std::function<void()> _onDone;
};

}  // namespace Quenzo
