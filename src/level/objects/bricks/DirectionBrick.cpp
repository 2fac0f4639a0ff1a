/*
 * Turns the brick's own facing into an exit direction and gives that same direction to ordinary
 * balls and to the mega bomb, both starting again from the brick's centre. The facing is read from
 * the transform at each call, so a turned brick sends balls its new way at once. Only the ordinary
 * ball's path looks at the Blocked state.
 */
#include "level/objects/bricks/DirectionBrick.h"

#include "combat/BounceRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/BrickModelParts.h"

namespace Quenzo {

engine::Vector3 DirectionBrick::DirectionNormalized() const {
  engine::Vector3 d = transform().forward();
  // Forward (0, 0, 1) plus right (1, 0, 0) gives (1, 0, 1), about 1.41 long, which normalises to
  // the diagonal (0.71, 0, 0.71).
  if (_directionType == DirectionType::Angled) d += transform().right();
  if (d.Magnitude() <= 0.00001f) return engine::Vector3::zero;
  return d.Normalized();
}

void DirectionBrick::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                                   engine::Vector3 hitDirection, engine::Vector3 normal, bool /*isAimingTrigger*/) {
  record.MadeBounce = true;
  if (_brickState == Quenzo::BrickState::Blocked) {
    record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
    return;
  }
  record.BounceDirection = DirectionNormalized();
  // The path goes on from the centre and not from the point of contact, so the exit line is the
  // same wherever the ball touched.
  record.UseNewRayStart = true;
  record.NewRayStart = transform().position();
  record.ExplodeBomb = false;
}

MegaBombCourse DirectionBrick::SteerMegaBomb(Projectile& /*bomb*/, engine::Vector3 /*rayDirection*/,
                                             const engine::RaycastHit& /*hit*/, engine::Vector3 /*direction*/) {
  return {false, DirectionNormalized(), transform().position()};
}

void DirectionBrick::DressModel(engine::GameObject& model) {
  BrickModelParts::Paint(model, {0.2f, 0.75f, 0.95f, 1});
  // A bar on top along the way the brick sends balls, with a knob at its head.
  const bool angled = _directionType == DirectionType::Angled;
  auto* arrow = BrickModelParts::Add(model, "Arrow", engine::PrimitiveType::Box, {0, 0.55f, 0}, {0.18f, 0.1f, 0.8f},
                                     {1, 1, 1, 1});
  if (angled) arrow->transform().SetLocalEulerAngles({0, 45, 0});
  // The bar is 0.8 long, so its end lies 0.4 from the middle; turned by 45 degrees that is 0.4 *
  // 0.71, about 0.28 on both x and z.
  const engine::Vector3 head = angled ? engine::Vector3(0.28f, 0.58f, 0.28f) : engine::Vector3(0, 0.58f, 0.4f);
  BrickModelParts::Add(model, "ArrowHead", engine::PrimitiveType::Sphere, head, {0.28f, 0.16f, 0.28f}, {1, 1, 1, 1});
}

}  // namespace Quenzo
