#pragma once
#include <memory>
#include <string>
#include <vector>

#include "combat/BallContact.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class GameObject;
class Renderer;
class TextMesh;
}  // namespace engine

namespace Quenzo {

class Projectile;
class ProjectileConfig;

// A gate across the board that clones (amount above 0) or thins out (0 or below) the
// balls passing along its forward. Its settings come from its level record (the level's
// gate kind copies them in); the ball's side of passing it is Projectile's.
class MultiplicationGate : public engine::Component, public BallContact {
 public:
  // ---------------------------------------------------------------- settings
  std::shared_ptr<ProjectileConfig> _projectileConfigToSpawn;  // the clones' kind; null: the entering ball's
  int _multiplyAmount = 2;
  float _sizeMultiplierOnceCloned = 1;
  float _launchAngleMaxWidth = 90;
  bool _launchInBursts = false;
  bool _addPhysicsToBallsOnceMultiplied = false;
  float _forceOncePhysicsAdded = 30;
  bool _setTextToMultiplyAmount = true;
  std::string _customTextString = "???";
  engine::Color _color{1, 1, 1, 1};
  engine::Vector2 _size{1, 1};
  float _textPosYOffset = 1;

  // ---------------------------------------------------------------- the frame (set on the template)
  engine::Ref<engine::GameObject> _leftPost, _rightPost, _banner;
  engine::Ref<engine::Renderer> _bannerMeshRenderer;
  engine::Ref<engine::TextMesh> _text;
  engine::Ref<engine::BoxCollider> _boxCollider;

  // Applies the settings: a size multiplier of 0 is taken as 1, the fan width is held to 0..170
  // and the physics force to at least 0.1; the division count starts again; the look follows.
  void Setup();
  void SetColor();
  void SetSize();
  void SetText();
  // "x5", "+5" when the gate adds physics, "/3" for a dividing gate; the custom text when
  // the label does not show the amount.
  std::string LabelText() const;

  const std::vector<engine::Ref<Projectile>>& ProjectilesPassed() const { return _projectilesPassed; }

  // A ball along the gate's forward passes through it (the ball's side: Projectile).
  engine::Vector3 TakeBallContact(Projectile& ball, const engine::RaycastHit& hit, engine::Vector3 rayDirection,
                                  engine::Vector3 direction) override;
  // Notes the ball and launches its clones along the gate's fan of directions.
  virtual void HitMultiplicationGate(Projectile& projectileToClone);
  // The same with the direction the ball entered along (the fan is centred on it).
  void HitMultiplicationGate(Projectile& projectileToClone, engine::Vector3 direction);
  // The entering ball's own direction: the first of the fan (of the first burst in bursts).
  virtual engine::Vector3 GetFirstLaunchDirection(engine::Vector3 direction) const;
  // The fan of n directions centred on `direction`, in equal steps of the fan's width / n.
  std::vector<engine::Vector3> GetLaunchDirections(int multiplyAmount, engine::Vector3 direction) const;
  // The fans of the bursts: at most the burst limit of directions each, all of them in all.
  std::vector<std::vector<engine::Vector3>> LaunchDirectionBursts(engine::Vector3 direction) const;
  // True for every |amount|-th clone that reaches a dividing gate (the count restarts then);
  // the count runs for the gate's whole life.
  bool DivisionGateCheck();

 protected:
  void CloneProjectilesFromMultiplicationGate(Projectile& projectile, engine::Vector3 direction);
  engine::Routine CloneProjectileAndLanchInBursts(engine::Ref<Projectile> projectile,
                                                  std::shared_ptr<ProjectileConfig> kind, engine::Vector3 direction);
  // The kind the clones of `projectile` carry: the gate's, else the entering ball's.
  std::shared_ptr<ProjectileConfig> CloneKind(const Projectile& projectile) const;
  // The kind's skill id for the log, its asset name before the skill is set up.
  static std::string KindName(const ProjectileConfig* kind);
  // One clone from the pool at `position`, launched along `direction`; null without a template.
  // The template is the kind's, or `fallback`'s (the entering ball's kind) when it names none.
  Projectile* LaunchClone(const std::shared_ptr<ProjectileConfig>& kind,
                          const std::shared_ptr<ProjectileConfig>& fallback, engine::Vector3 position,
                          engine::Vector3 direction);
  int MaxBurstAmount() const;

  std::vector<engine::Ref<Projectile>> _projectilesPassed;
  int _divideProjectileCount = 0;
  bool _firstPassLogged = false;
};

}  // namespace Quenzo
