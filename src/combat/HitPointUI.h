#pragma once
#include <string>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace Quenzo {

class GameConfig;
class HitPointUIConfig;
class Hittable;

// A floating hit number over a damageable. Hits of one damage type on one target add up in
// one number; a total past what a volley could normally deal catches fire. It stands where
// its first hit put it, fades shortly after its last, and goes back to the pool.
class HitPointUI : public engine::Component {
 public:
  // ---------------------------------------------------------------- set on the object template
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::RectTransform> _textContainer;
  engine::Ref<engine::RectTransform> _scaleTransform;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::ParticleSystem> _flameVFX;
  // A dark copy of the number behind it, so it reads on light floors; may be absent.
  engine::Ref<engine::Text> _textShadow;
  // Shown with the flame (a template may have a drawn flame instead of particles).
  engine::Ref<engine::GameObject> _flameObject;

  void LateUpdate() override;
  void OnDisable() override;

  void Init(float points, Hittable& hittable, bool critical, DamageType damageType);
  void UpdateDamageableHitPoint(float points, Hittable& hittable, bool critical, DamageType damageType);
  // Starts the fade-out unless one runs; the number then goes back to the pool.
  virtual void FadeHitPointAndDespawn();
  // The player's own number, placed by its health bar.
  void ShowPlayerHitPoint(float damage, engine::Vector3 worldPos, DamageType damageType);

  bool Initiated() const { return _initiated; }
  DamageType GetDamageType() const { return _damageType; }
  float CurrentPoints() const { return _currentPoints; }
  const std::string& ShownText() const;
  bool FlameShowing() const { return _flameShowing; }
  // The material of the damage type the number wears (none on a critical number).
  const std::string& MaterialName() const { return _materialName; }
  engine::Vector3 WorldPositionTarget() const { return _worldPositionTarget; }
  Hittable* AssignedHittable() const { return _assignedHittable.Get(); }

 private:
  void Pop(bool critical);
  void UseMaterial(DamageType damageType);
  void ShowFlame();
  static float FireThreshold();
  void SetText(std::string text);
  engine::Routine FadeRoutine();
  engine::Routine PlayerHitPointRoutine(float damage, engine::Vector3 worldPos, bool punch);

  bool _initiated = false;
  DamageType _damageType = DamageType::Standard;
  engine::Vector3 _worldPositionTarget;
  engine::RoutineHandle _playerHitPointRoutine;
  engine::RoutineHandle _despawnRoutine;
  float _currentPoints = 0;
  bool _flameShowing = false;
  std::string _materialName;
  engine::Ref<Hittable> _assignedHittable;
  const GameConfig* _gameConfig = nullptr;
  const HitPointUIConfig* _hitPointUIConfig = nullptr;
};

}  // namespace Quenzo
