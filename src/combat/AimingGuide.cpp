/*
 * Draws the aiming preview by casting a sphere of the ball's radius from the guide and following
 * it from surface to surface. Aim chooses the standard or the held-ability visuals, puts the
 * line's first point in _points and casts the first ray. CreateAimingGuide then adds a point per
 * ray, casts the next one and gives the points to the line renderer. CalculateRay also marks
 * hittables it reaches, so drawing a preview changes their state. The cast buffer, bounce data and
 * points are members reused between calls, so their contents last only until the next one.
 */
#include "combat/AimingGuide.h"

#include <algorithm>

#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/Hittable.h"
#include "combat/Projectile.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

namespace Quenzo {

namespace {

// A reference that does not resolve is skipped, so a template may leave out a visual.
void Show(const engine::Ref<engine::GameObject>& go, bool show) {
  if (auto* g = go.Get()) g->SetActive(show);
}

void Show(const engine::Ref<engine::LineRenderer>& line, bool show) {
  if (auto* l = line.Get()) l->gameObject().SetActive(show);
}

// The rigidbody's object is asked before the collider's own, so one Hittable beside the body
// answers for the colliders attached to it.
Hittable* HittableOf(const engine::RaycastHit& hit) {
  if (auto* body = hit.rigidbody())
    if (auto* h = body->GetComponent<Hittable>()) return h;
  return hit.collider ? hit.collider->GetComponent<Hittable>() : nullptr;
}

}  // namespace

void AimingGuide::Awake() {
  Show(_standardLineRenderer, false);
  Show(_standardRendererBounce, false);
  Show(_heldLineRenderer, false);
  Show(_standardBounceHit, false);
  Show(_heldBounceHit, false);
  ResetAimingGuideSegmentCount();
}

void AimingGuide::Init(Character& character) { _character = &character; }

float AimingGuide::Radius() const {
  auto* game = ConfigFinder::Game();
  return game ? game->ProjectileRadius : 0.75f;
}

void AimingGuide::AddSegmentToLineGuide(int segments) {
  // Without an abilities catalogue the cap equals the requested sum and limits nothing. With 3
  // segments, 4 more and a maximum of 5, the result is 5.
  int cap = _lineGuideSegementCount + segments;
  if (auto* finder = ConfigFinder::Instance())
    if (auto* abilities = finder->AllAbilitiesConfig()) cap = abilities->LineGuideMaxSegments;
  _lineGuideSegementCount = std::min(_lineGuideSegementCount + segments, cap);
}

void AimingGuide::ResetAimingGuideSegmentCount() {
  auto* game = ConfigFinder::Game();
  _lineGuideSegementCount = game ? game->DefaultSegementsInLineGuide : 1;
}

void AimingGuide::ResetAimingGuide() {
  Show(_arrowContainer, false);
  Show(_standardLineRenderer, false);
  Show(_heldLineRenderer, false);
  Show(_standardBounceHit, false);
  Show(_heldBounceHit, false);
}

void AimingGuide::Aim(engine::Vector3 direction, AimingTrigger* trigger, const std::vector<Projectile*>& projectiles) {
  // A zero direction gives no rotation to look along, so the arrow keeps its last one.
  if (auto* arrow = _arrowContainer.Get(); arrow && direction.SqrMagnitude() > 0)
    arrow->transform().SetRotation(engine::Quaternion::LookRotation(direction));
  _points.clear();

  const bool bomb = _currentAimingMode == AimingMode::HeldAbility;
  if (bomb) {
    auto* character = _character.Get();
    auto* held = character ? character->HeldProjectileTransform() : nullptr;
    _points.push_back(held ? held->position() : transform().position());
    Show(_arrowContainer, false);
    Show(_heldLineRenderer, true);
    Show(_heldBounceHit, false);
    Show(_standardLineRenderer, false);
    Show(_standardBounceHit, false);
  } else {
    auto* tip = _arrowTip.Get();
    _points.push_back(tip ? tip->position() : transform().position());
    Show(_arrowContainer, true);
    Show(_standardLineRenderer, true);
    Show(_standardBounceHit, false);
    Show(_heldLineRenderer, false);
    Show(_heldBounceHit, false);
  }

  const engine::Vector3 dir = direction.Normalized();
  _lastAimDirection = dir;
  // The rays start at the guide itself, while the drawn line starts at the arrow tip or the held
  // projectile, so its first stretch need not run exactly along the cast.
  const engine::Vector3 origin = transform().position();
  auto* game = ConfigFinder::Game();
  // The held-ability line stops at bricks whatever the game configuration says.
  const bool hitBricks = bomb || (game && game->AimingGuideHitBricks);
  CreateAimingGuide(CalculateRay(projectiles, origin, dir, trigger, {}, hitBricks, 0), projectiles, trigger, bomb);
}

void AimingGuide::CreateAimingGuide(std::optional<AimRayInfo> ray, const std::vector<Projectile*>& projectiles,
                                    AimingTrigger* trigger, bool bombLine) {
  auto* game = ConfigFinder::Game();
  const bool hitBricks = bombLine || (game && game->AimingGuideHitBricks);
  auto& marker = bombLine ? _heldBounceHit : _standardBounceHit;
  auto& line = bombLine ? _heldLineRenderer : _standardLineRenderer;
  for (int i = 0;; ++i) {
    const int segments = bombLine ? (game ? game->SegmentsInBombAbilityLineGuide : 1) : _lineGuideSegementCount;
    // The loop ends at the segment limit or at the first ray that found nothing to bounce off, so
    // an open last stretch adds no point.
    if (i >= segments || !ray) break;
    const engine::Vector3 p = ray->HitPosition;
    if (i == 0)
      if (auto* m = marker.Get()) {
        m->SetActive(true);
        m->transform().SetPosition(p);
      }
    _points.push_back(p);
    const engine::Vector3 d = ray->BounceDirection.Normalized();
    // Aim has already cast with count 0, so the standard line goes on with 1, 2, 3 and the bomb
    // line with 0, 1, 2. CalculateRay marks hittables only up to count 1, which gives the bomb
    // line one more marking ray. The ray cast in the last pass is not drawn but can still mark.
    ray = CalculateRay(projectiles, p, d, trigger, {}, hitBricks, bombLine ? i : i + 1);
  }
  if (auto* l = line.Get()) {
    const float width = game ? (bombLine ? game->BombAbilityAimingGuideWidth : game->StandardAimingGuideWidth) : 1.0f;
    l->startWidth = l->endWidth = width;
    l->SetPositions(_points);
  }
}

std::optional<AimRayInfo> AimingGuide::CalculateRay(const std::vector<Projectile*>& projectiles, engine::Vector3 origin,
                                                    engine::Vector3 direction, AimingTrigger* /*trigger*/,
                                                    const std::set<Hittable*>& /*ignored*/, bool hitBricks,
                                                    int bounceCount) {
  const float radius = Radius();
  // Entries left from an earlier cast must sort behind the new hits, or the first count entries
  // would not be this cast's. 9999 lies far beyond the 50 units a ray can reach.
  for (auto& entry : _sphereCastBuffer) entry.distance = 9999;
  auto* game = ConfigFinder::Game();
  const int mask = game ? game->AimingRayLayerMask : engine::Physics::AllLayers;
  const int count = engine::Physics::SphereCastNonAlloc(origin, radius, direction, _sphereCastBuffer, cMaxRayDistance,
                                                        mask, engine::QueryTriggerInteraction::Ignore);
  std::stable_sort(_sphereCastBuffer.begin(), _sphereCastBuffer.end(),
                   [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.distance < b.distance; });

  const engine::Vector3 d = direction.Normalized();
  for (int i = 0; i < count; ++i) {
    const engine::RaycastHit& hit = _sphereCastBuffer[i];
    // A cast that starts inside a collider reports it at the zero point.
    if (hit.point.SqrMagnitude() < 1e-10f) continue;
    // Skips surfaces that face away from the travel. Moving along (0, 0, 1), a normal of (0, 0, 1)
    // gives 1 and is passed over, while (0, 0, -1) gives -1 and counts.
    if (engine::Dot(d, hit.normal.Normalized()) > 0) continue;
    Hittable* hittable = HittableOf(hit);
    if (!hittable) {
      // Anything without a Hittable stops the ball. The position is the ball's centre, one radius
      // off the contact: with radius 0.75, contact at x = 5 and normal (-1, 0, 0), the centre is
      // at x = 4.25.
      return AimRayInfo{hit, hit.point + hit.normal * radius, BounceRule::ReflectOffHorizontal(d, hit.normal),
                        hit.distance, false};
    }
    // Marking comes before the bounce test, so hittables that the line passes through are marked
    // as well, nearest first, until one stops the ray. One already marked this frame is left as it
    // is.
    if (bounceCount <= 1 && hittable->FrameOfLastMarkedForKill() != engine::Time::frameCount())
      hittable->SetAsMarkedForKill(bounceCount, direction);
    // The bounce question needs a ball to ask it for, and the first in the list stands for them
    // all. Without one the ray passes through hittables and stops only at other surfaces.
    if (!hitBricks || projectiles.empty() || !projectiles.front()) continue;
    // Clears the answer of the previous hittable, whose MadeBounce could otherwise be read as this
    // one's.
    _bounceData.Reset();
    hittable->GetBounceData(_bounceData, *projectiles.front(), hit.point, direction, hit.normal, true);
    if (!_bounceData.MadeBounce) continue;
    return AimRayInfo{hit, hit.point + hit.normal * radius, _bounceData.BounceDirection, hit.distance, false};
  }
  return std::nullopt;
}

void AimingGuide::DrawBounceSegment(engine::Vector3 from, engine::Vector3 origin, engine::Vector3 direction) {
  auto* line = _standardRendererBounce.Get();
  if (!line) return;
  const float radius = Radius();
  auto* game = ConfigFinder::Game();
  const int mask = game ? game->AimingRayLayerMask : engine::Physics::AllLayers;
  const float length = game ? game->AimingBounceCalcuationLength : 5.0f;
  engine::RaycastHit hit;
  // A hit ends the segment at the contact point itself, not at the ball's centre as in
  // CalculateRay. A miss ends it 5 units along the direction, whatever length the cast had.
  const engine::Vector3 to =
      engine::Physics::SphereCast(origin, radius, direction, hit, length, mask, engine::QueryTriggerInteraction::Ignore)
          ? hit.point
          : origin + direction * 5.0f;
  line->gameObject().SetActive(true);
  line->SetPositions({from, to});
}

void AimingGuide::CalculateBounceHit(engine::Vector3 position, engine::Vector3 direction) {
  // The line is drawn from the ball's leading edge, one radius ahead, while the cast still starts
  // at its centre.
  DrawBounceSegment(position + direction * Radius(), position, direction);
}

void AimingGuide::CalculateChangeInDirection(engine::Vector3 position, engine::Vector3 direction) {
  DrawBounceSegment(position, position, direction);
}

}  // namespace Quenzo
