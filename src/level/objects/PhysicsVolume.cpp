/*
 * Pushes, slows and floats the bodies inside a trigger box, and separately gives single bodies a
 * random kick. The trigger callbacks only note who is inside; the forces are applied in
 * FixedUpdate, through Push. Loose bodies are kept in a list, while the player's ragdoll is one
 * flag that its pelvis sets and clears for all its bodies. Every way out for the player (exit,
 * reset, disable, destroy) ends in ReleaseRagdoll, which gives gravity back. RandomForce shares no
 * state with the volumes.
 */
#include "level/objects/PhysicsVolume.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/GameFlow.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"

namespace Quenzo {

// Bit n of the mask stands for layer n: a mask of 8 shifted by layer 3 gives 1, a match, while
// layer 2 gives 2, whose lowest bit is 0. With no player configuration nothing matches, and every
// body is treated as loose.
bool PhysicsVolume::IsInCharacterLayerMask(const engine::GameObject& object) {
  const PlayerConfig* player = ConfigFinder::Player();
  return player && ((player->CharacterLayers >> object.layer()) & 1) != 0;
}

void PhysicsVolume::Start() {
  if (auto* flow = Service<GameFlow>::Get()) flow->OnResetGame.Subscribe(*this, [this] { OnReset(); });
}

// Clearing the flag first makes repeat calls harmless: a destroy after a disable finds nothing to
// do. Gravity is switched on for each body, not put back to some earlier value.
void PhysicsVolume::ReleaseRagdoll() {
  if (!_ragdollTracked) return;
  _ragdollTracked = false;
  if (const auto* ragdoll = Service<PlayerRagdoll>::Get())
    for (engine::Rigidbody* body : ragdoll->RagdollRigidbodies())
      if (body) body->SetUseGravity(true);
}

// A body still inside is picked up again by its next OnTriggerStay.
void PhysicsVolume::OnReset() {
  ReleaseRagdoll();
  _trackedRigidbodies.clear();
}

// A volume that goes away lets go of the player: gravity switched off stays off otherwise.
void PhysicsVolume::OnDisable() { ReleaseRagdoll(); }
void PhysicsVolume::OnDestroy() { ReleaseRagdoll(); }

// Runs again and again for the same body, and also on entry, so it must add nothing twice.
void PhysicsVolume::OnTriggerStay(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  if (IsInCharacterLayerMask(other.gameObject())) {
    // Only the player's pelvis counts; other characters' bodies are left alone.
    const auto* ragdoll = Service<PlayerRagdoll>::Get();
    if (ragdoll && ragdoll->PelvisRigidbody() == body) {
      _ragdollTracked = true;
      LogFirstBody(body->gameObject());
    }
    return;
  }
  // A body with several colliders reports once for each; without this test it would be listed, and
  // pushed, several times a step.
  const bool tracked = std::any_of(_trackedRigidbodies.begin(), _trackedRigidbodies.end(),
                                   [body](const auto& ref) { return ref.Get() == body; });
  if (tracked) return;
  _trackedRigidbodies.emplace_back(body);
  LogFirstBody(body->gameObject());
}

void PhysicsVolume::LogFirstBody(const engine::GameObject& body) {
  if (_firstBodyLogged) return;
  _firstBodyLogged = true;
  engine::Log::Info(std::string("[PhysicsVolume] ") + (_isWater ? "water" : "volume") + " '" + gameObject().name() +
                    "' takes its first body '" + body.name() + "'");
}

void PhysicsVolume::OnTriggerExit(engine::Collider& other) {
  engine::Rigidbody* body = other.attachedRigidbody();
  if (!body) return;
  if (IsInCharacterLayerMask(other.gameObject())) {
    const auto* ragdoll = Service<PlayerRagdoll>::Get();
    if (ragdoll && ragdoll->PelvisRigidbody() == body) ReleaseRagdoll();
    return;
  }
  // If another collider of the same body is still inside, its next stay call lists the body again.
  std::erase_if(_trackedRigidbodies, [body](const auto& ref) { return ref.Get() == body; });
}

// Push, damping and cap are independent switches, applied in that order.
void PhysicsVolume::Push(engine::Rigidbody& body) const {
  if (_physicsMode == PhysicsMode::LinearForce) {
    if (_spaceMode == SpaceMode::World) {
      body.AddForce(_forceDirection);
    } else {
      // The three local parts add up to the force direction turned with the volume, so rotating
      // the volume turns its push.
      body.AddForce(transform().right() * _forceDirection.x);
      body.AddForce(transform().up() * _forceDirection.y);
      body.AddForce(transform().forward() * _forceDirection.z);
    }
  } else if (_physicsMode == PhysicsMode::RadialForce) {
    const engine::Vector3 centre = _radialCentre ? _radialCentre->position() : transform().position();
    const engine::Vector3 away = body.position() - centre;
    // A body right at the centre has no direction away from it and gets no push, which avoids
    // dividing by a length near zero.
    const engine::Vector3 d = away.Magnitude() < 0.00001f ? engine::Vector3::zero : away.Normalized();
    body.AddForce(d * _forceSpeed);
  }
  if (_addDamping) {
    const engine::Vector3 v = body.velocity();
    // Each axis loses its fraction every step: at 0.1, a speed of 10 goes to 9, then 8.1.
    body.SetVelocity({v.x * (1 - _positionDamping.x), v.y * (1 - _positionDamping.y), v.z * (1 - _positionDamping.z)});
  }
  // Shortens the velocity to the cap and keeps its direction; it comes after damping, so a body
  // damped below the cap is left alone.
  if (_useMaxExitSpeed && body.velocity().Magnitude() > _maxExitSpeed)
    body.SetVelocity(body.velocity().Normalized() * _maxExitSpeed);
}

void PhysicsVolume::FixedUpdate() {
  // Drops bodies destroyed while inside, for which no exit call can be counted on.
  std::erase_if(_trackedRigidbodies, [](const auto& ref) { return !ref; });
  if (const auto* ragdoll = Service<PlayerRagdoll>::Get(); ragdoll && _ragdollTracked) {
    const std::vector<engine::Rigidbody*> bodies = ragdoll->RagdollRigidbodies();
    // Repeated every step while the pelvis is inside, so a body that joins the ragdoll later loses
    // its gravity too.
    if (_turnOffGravity)
      for (engine::Rigidbody* body : bodies)
        if (body) body->SetUseGravity(false);
    for (engine::Rigidbody* body : bodies)
      if (body) Push(*body);
  }
  for (const auto& ref : _trackedRigidbodies) {
    engine::Rigidbody* body = ref.Get();
    if (!body) continue;
    // A loose body keeps its gravity flag and floats on the opposite force.
    if (_turnOffGravity) body->AddForce(-engine::Physics::gravity(), engine::ForceMode::Acceleration);
    Push(*body);
  }
}

// Each call moves the state on and scrambles a copy of it. The 24 bits kept run from 0 to
// 16777215; divided by 8388608, less 1, they give -1 up to just under 1, with 8388608 giving 0.
float RandomForce::Draw() {
  // splitmix64: small, and good enough for a kick.
  std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The top 24 bits, exact in a float.
  return static_cast<float>(z >> 40) / static_cast<float>(1 << 23) - 1.0f;
}

// Draws points in a cube and throws away those outside the sphere, so no direction is favoured:
// (0.9, 0.9, 0.1) has a squared length of 1.63 and is drawn again. About half the tries succeed.
engine::Vector3 RandomForce::InsideUnitSphere() {
  for (;;) {
    const float x = Draw(), y = Draw(), z = Draw();
    const engine::Vector3 v{x, y, z};
    if (v.SqrMagnitude() <= 1.0f) return v;
  }
}

void RandomForce::OnEnable() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  // Seeded on the first enable only; later ones carry on the stream, so they give new kicks
  // instead of repeating the first.
  if (!_seeded) {
    _seeded = true;
    std::uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a of the name
    for (const unsigned char c : gameObject().name()) hash = (hash ^ c) * 0x100000001B3ull;
    // The instance id goes into the upper half, so objects that share a name still get different
    // streams.
    _state = hash ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(gameObject().GetInstanceID())) << 32);
  }
  const engine::Vector3 r = InsideUnitSphere();
  // The kick never points down: a drawn height of -0.4 becomes 0, while 0.4 becomes 40.
  const engine::Vector3 kick{100 * r.x, 100 * std::clamp(r.y, 0.0f, 1.0f), 100 * r.z};
  const engine::Vector3 spin = InsideUnitSphere() * 150;
  body->AddForce(kick, engine::ForceMode::Acceleration);
  body->AddTorque(spin, engine::ForceMode::Acceleration);
  if (_kickLogged) return;
  _kickLogged = true;
  engine::Log::Info(fmt::format("[RandomForce] '{}' takes its first kick ({:.1f}, {:.1f}, {:.1f}) and spin {:.1f}",
                                gameObject().name(), kick.x, kick.y, kick.z, spin.Magnitude()));
}

}  // namespace Quenzo
