#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "combat/RendererAndColor.h"
#include "config/DamageKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "foundation/OwnedEvent.h"

namespace engine {
class ParticleSystem;
}

namespace Quenzo {

class DamageableStates;
class PlayerConfig;
class PlayerController;

// The health base of everything in a battle that can be hurt: bricks and enemies (through
// Hittable), the character and the sidekicks. Health runs from the starting health down to
// 0; the damageable is alive while it is above 0. It also carries the timed status states.
class Damageable : public engine::Component {
 public:
  // Raised by every death, after the damageable's own handling; the game controller
  // listens for the battle's completion and the experience.
  inline static OwnedEvent<Damageable, Damageable&> OnAnyKilled;

  Damageable();
  ~Damageable() override;

  // A death the battle counts (completion check, experience); a character's does not.
  virtual bool CountsForBattle() const { return true; }
  // The experience the player earns for this death.
  virtual int ExperienceWorth(const PlayerConfig& player) const;

  float HealthMultiplier() const { return _healthMultiplier; }
  const std::vector<Quenzo::RendererAndColor>& RendererAndColor() const { return _rendererAndColor; }
  std::vector<Quenzo::RendererAndColor>& RendererAndColor() { return _rendererAndColor; }
  int StartingHealth() const { return _startingHealth; }
  float Health() const { return _health; }
  bool IsFullHealth() const { return _health >= static_cast<float>(_startingHealth); }
  bool Alive() const { return _health > 0; }
  bool IsInflictable() const { return _isInflictable; }
  DamageableStates* DamagebleStates() const { return _damageableStates.get(); }
  // A fraction; 1 is full health.
  float HealthPercent() const { return _health / static_cast<float>(_startingHealth); }
  bool IsTargetedForAttack() const { return _isTargetedForAttack; }
  float TimeSinceLastTakeDamage() const;
  engine::BoundsInt DamageableBounds() const { return _damageableBounds; }

  // Finds the player controller and starts a fresh set of status states (a pooled damageable
  // begins every life with none in force). Subclasses call it from their own.
  virtual void Init();
  // Returns the health actually removed. A given state is inflicted even by 0 damage.
  virtual float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                          bool isCriticalHit);
  virtual void StateChanged() {}
  // Stops the status states listening to the game controller's ticks.
  virtual void Despawn();
  void OnDestroy() override;
  virtual void SetAsTargetedForAttack(bool targeted) { _isTargetedForAttack = targeted; }
  virtual void Squash() {}
  virtual void Kill();
  virtual void Removed();
  // Never above the starting health; works on a dead damageable too.
  virtual void Heal(float healAmount);
  virtual void HealthChangedEditor() {}

  // Object templates, level data and tests.
  void SetHealOnceVFX(engine::ParticleSystem* vfx);
  // The health a placement gives it (after Init).
  void SetHealth(float health, int startingHealth) {
    _health = health;
    _startingHealth = startingHealth;
  }
  void SetInflictable(bool inflictable) { _isInflictable = inflictable; }

 protected:
  float _healthMultiplier = 1;
  std::vector<Quenzo::RendererAndColor> _rendererAndColor;
  int _startingHealth = 5;
  float _health = 5;
  bool _isInflictable = true;
  std::unique_ptr<DamageableStates> _damageableStates;
  bool _isTargetedForAttack = false;
  float _timeOfLastTakeDamage = 0;
  engine::BoundsInt _damageableBounds;
  engine::Ref<engine::ParticleSystem> _healOnceVFX;
  engine::Ref<PlayerController> _playerController;

 private:
  // The states an Init replaced, kept until the next Init so that a tick running on them
  // when the bearer is re-initialised finishes safely.
  std::unique_ptr<DamageableStates> _retiredStates;
};

}  // namespace Quenzo
