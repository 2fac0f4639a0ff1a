/*
 * Makes a figure fall over as one stiff piece. BuildEnemyRagdoll puts a capsule, a kinematic body
 * and the topple on the "Body" joint, where they wait. Once the body stops being kinematic, each
 * physics step turns it further until it lies; making it kinematic again clears the fall, so the
 * next one starts afresh.
 */
#include "enemies/kinds/EnemyRagdoll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

namespace {

constexpr float cRagdollGravity = 9.81f;
// A short pole would whip over in a blink; the figures fall as if at least this long.
constexpr float cShortestPole = 0.3f;
// The first push of a fall, radians per second.
constexpr float cFallStartSpin = 1.0f;

}  // namespace

float EnemyRagdollTopple::TiltDegrees() const {
  // Rounding can carry the dot product just past 1, where acos gives NaN.
  const float cosine = std::clamp(engine::Dot(transform().up(), engine::Vector3::up), -1.0f, 1.0f);
  return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

void EnemyRagdollTopple::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body || body->isKinematic()) {
    _falling = false;
    return;
  }
  if (!_falling) {
    // Backwards, away from the player it faced.
    engine::Vector3 back = -transform().forward();
    back.y = 0;
    // A body facing straight up or down has no level direction left, so world forward stands in.
    if (back.SqrMagnitude() < 1e-6f) back = engine::Vector3::forward;
    _axis = engine::Cross(engine::Vector3::up, back.Normalized()).Normalized();
    // At exactly upright the sine below is 0 and gravity would add no spin, hence the starting
    // tilt.
    transform().SetRotation(engine::Quaternion::AngleAxis(cStartTiltDegrees, _axis) * transform().rotation());
    _spin = cFallStartSpin;
    _falling = true;
  }
  const float tilt = TiltDegrees();
  if (tilt >= cLyingDegrees) {
    // _falling stays true, so a lying body doesn't begin a second fall.
    _spin = 0;
    body->SetAngularVelocity(engine::Vector3::zero);
    return;
  }
  const float pole = std::max(_centreHeight * transform().lossyScale().y, cShortestPole);
  // A pole of 0.5 at 30 degrees gains 9.81 / 0.5 * 0.5 = 9.81 radians per second, each second.
  _spin += cRagdollGravity / pole * std::sin(tilt * engine::Mathf::Deg2Rad) * engine::Time::fixedDeltaTime();
  body->SetAngularVelocity(_axis * _spin);
}

engine::Rigidbody* BuildEnemyRagdoll(engine::GameObject& model) {
  engine::Transform* joint = model.transform().Find("Body");
  if (!joint) return nullptr;
  engine::GameObject& pelvis = joint->gameObject();
  // The drawn parts' extent, in the joint's own units.
  bool any = false;
  engine::Vector3 lo, hi;
  for (auto* renderer : pelvis.GetComponentsInChildren<engine::Renderer>()) {
    const engine::Bounds world = renderer->bounds();
    for (engine::Vector3 corner : {world.Min(), world.Max()}) {
      const engine::Vector3 p = joint->InverseTransformPoint(corner);
      lo = any ? engine::Min(lo, p) : p;
      hi = any ? engine::Max(hi, p) : p;
      any = true;
    }
  }
  if (!any) return nullptr;
  const engine::Vector3 size = hi - lo;
  const engine::Vector3 centre = (lo + hi) * 0.5f;
  pelvis.SetLayer(engine::LayerMask::NameToLayer("CharacterRagdoll"));
  auto* capsule = pelvis.AddComponent<engine::CapsuleCollider>();
  const float radius = std::max(0.5f * std::min(size.x, size.z), 0.05f);
  capsule->SetRadius(radius);
  // A capsule can't be shorter than its two round ends.
  capsule->SetHeight(std::max(size.y, 2 * radius));
  capsule->SetCenter(centre);
  auto* body = pelvis.AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetDetectCollisions(false);
  auto* fall = pelvis.AddComponent<EnemyRagdollTopple>();
  // A centre below the joint counts as 0; the shortest pole then sets the pace.
  fall->_centreHeight = std::max(centre.y, 0.0f);
  return body;
}

}  // namespace Quenzo
