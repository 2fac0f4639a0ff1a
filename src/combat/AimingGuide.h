#pragma once
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "combat/BounceData.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

namespace Quenzo {

class AimingTrigger;
class Character;
class GameConfig;
class Hittable;
class Projectile;

// One ray of the preview: where the ball's centre touches and where it goes next.
struct AimRayInfo {
  engine::RaycastHit Hit;
  engine::Vector3 HitPosition;
  engine::Vector3 BounceDirection;
  float RayLength = 0;
  bool ReturnedToStart = false;
};

// The bounce preview while the character aims: an arrow at its feet and a line along the
// first ball's path. It casts the ball's sphere and asks the same bounce question of the
// hittables that the moving ball asks, and marks what its first rays touch.
class AimingGuide : public engine::Component {
 public:
  enum class AimingMode { StandardProjectiles = 0, HeldAbility = 1 };
  static constexpr int cSphereCastBufferSize = 32;
  static constexpr float cMaxRayDistance = 50;

  // Set on the object template.
  engine::Ref<engine::GameObject> _arrowContainer;
  engine::Ref<engine::GameObject> _standardBounceHit;
  engine::Ref<engine::GameObject> _heldBounceHit;
  engine::Ref<engine::Transform> _arrowTip;
  engine::Ref<engine::LineRenderer> _standardLineRenderer;
  engine::Ref<engine::LineRenderer> _standardRendererBounce;
  engine::Ref<engine::LineRenderer> _heldLineRenderer;

  void Awake() override;
  void Init(Character& character);

  AimingMode CurrentAimingMode() const { return _currentAimingMode; }
  void SetAimingMode(AimingMode mode) { _currentAimingMode = mode; }
  int LineGuideSegementCount() const { return _lineGuideSegementCount; }
  // Grows the segment count, capped by the abilities catalogue.
  void AddSegmentToLineGuide(int segments);
  void ResetAimingGuideSegmentCount();
  // Hides the arrow, both lines and both markers.
  void ResetAimingGuide();
  // Draws this frame's preview for the aim direction.
  void Aim(engine::Vector3 direction, AimingTrigger* trigger, const std::vector<Projectile*>& projectiles);
  // The normalised direction of the last preview drawn; its first ray starts at the guide.
  engine::Vector3 LastAimDirection() const { return _lastAimDirection; }
  // The first surface along the ray that would stop the ball, or none.
  std::optional<AimRayInfo> CalculateRay(const std::vector<Projectile*>& projectiles, engine::Vector3 origin,
                                         engine::Vector3 direction, AimingTrigger* trigger,
                                         const std::set<Hittable*>& ignored, bool hitBricks, int bounceCount);
  void CalculateBounceHit(engine::Vector3 position, engine::Vector3 direction);
  // The segment a direction-changing brick at `position` sends the ball along.
  void CalculateChangeInDirection(engine::Vector3 position, engine::Vector3 direction);

 private:
  void CreateAimingGuide(std::optional<AimRayInfo> ray, const std::vector<Projectile*>& projectiles,
                         AimingTrigger* trigger, bool bombLine);
  void DrawBounceSegment(engine::Vector3 from, engine::Vector3 origin, engine::Vector3 direction);
  float Radius() const;

  std::array<engine::RaycastHit, cSphereCastBufferSize> _sphereCastBuffer{};
  int _lineGuideSegementCount = 1;
  AimingMode _currentAimingMode = AimingMode::StandardProjectiles;
  engine::Ref<Character> _character;
  BounceData _bounceData;
  std::vector<engine::Vector3> _points;
  engine::Vector3 _lastAimDirection;
};

}  // namespace Quenzo
