/*
 * Drives a vehicle with physics forces, turns collisions into damage and shows the effects.
 * MoveInDirection steers and accelerates, Update refreshes the traction flag while the vehicle is
 * occupied, and FixedUpdate uses that flag to choose between braking on the ground and righting an
 * occupied vehicle in the air. Impacts add up until they exceed the vehicle's health; then the
 * engine burns for a time before the vehicle blows up, is thrown upwards and is set undriveable.
 */
#include "level/objects/Vehicle.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Quenzo {

// ---------------------------------------------------------------- Vehicle

void Vehicle::Start() {
  if (const auto* game = ConfigFinder::Game()) _uprightTorque = game->VehicleUprightTorque;
  _rigidBody = GetComponent<engine::Rigidbody>();
  _visuals = GetComponent<Quenzo::VehicleVisual>();
}

float Vehicle::Speed() const { return _rigidBody ? _rigidBody->velocity().Magnitude() : 0.0f; }

bool Vehicle::DetectTraction() const {
  // The ray follows the vehicle's own down direction, so one lying on its roof points it at the
  // sky and gets no traction from the ground beneath.
  return engine::Physics::Raycast(transform().position(), -transform().up(), cTractionRay);
}

void Vehicle::MoveInDirection(engine::Vector3 direction) {
  if (!_drivable) return;
  const float m = direction.Magnitude();
  // No input, no heading to turn to: the vehicle keeps the one it has.
  if (m < 1e-5f) return;
  const engine::Vector3 d = direction / m;
  // The vehicle travels along its negative forward axis, so it is turned to look away from d. Its
  // present pitch is kept.
  const engine::Vector3 look = engine::Quaternion::LookRotation(-d, engine::Vector3::up).EulerAngles();
  const engine::Quaternion target = engine::Quaternion::Euler(transform().eulerAngles().x, look.y, look.z);
  // Degrees per call, not per second: a 90 degree turn with traction takes 23 calls, and without
  // it turning is half as fast.
  const float step = _hasTranction ? 4.0f : 2.0f;
  transform().SetRotation(engine::Quaternion::RotateTowards(transform().rotation(), target, step));
  engine::Rigidbody* body = _rigidBody.Get();
  // Top speed only stops further pushing; it does not slow a vehicle that is already faster.
  if (!body || !_hasTranction || Speed() >= _maxSpeed) return;
  const engine::Vector3 forward = transform().forward();
  body->AddForce({m * _acceleration * -forward.x, body->velocity().y, m * _acceleration * -forward.z},
                 engine::ForceMode::Acceleration);
}

void Vehicle::Update() {
  if (!_occupied) return;
  const float speed = Speed();
  // Compares with the previous update's speed, so _lastSpeed must be set after this. Going from
  // 0.5 to 0.8 plays the exhaust, 0.5 to 0.6 does not.
  if (auto* exhaust = _exhaustVFX.Get(); exhaust && speed <= 1 && std::abs(speed - _lastSpeed) >= 0.2f) exhaust->Play();
  _lastRotation = transform().eulerAngles();
  _lastSpeed = speed;
  _hasTranction = DetectTraction();
}

void Vehicle::FixedUpdate() {
  engine::Rigidbody* body = _rigidBody.Get();
  if (!body) return;
  const engine::Vector3 right = transform().right();
  const float sideways = engine::Dot(body->velocity(), right);
  // The mass cancels out, so each step takes off 2% of the sideways speed: at 5 sideways that is
  // 0.1.
  body->AddForce(right * (-sideways * body->mass() * 0.02f), engine::ForceMode::Impulse);
  if (_hasTranction) {
    const engine::Vector3 v = body->velocity();
    // Vertical speed is left alone, so braking does not hold up a fall.
    body->SetVelocity({v.x * (1 - _brakeDamping), v.y, v.z * (1 - _brakeDamping)});
  } else if (_occupied) {
    const engine::Quaternion q = engine::Quaternion::FromToRotation(transform().up(), engine::Vector3::up);
    // The quaternion's vector part is the turning axis scaled by the sine of half the lean, so the
    // torque is zero when upright and half of _uprightTorque at 60 degrees.
    body->AddTorque(engine::Vector3{q.x, q.y, q.z} * _uprightTorque);
  }
}

// ---------------------------------------------------------------- VehicleDamage

void VehicleDamage::Start() {
  if (!_vehicle) engine::Log::Error("No vehicle passed into VehicelDamage!");
}

bool VehicleDamage::MaxDamageReached() const {
  const Quenzo::Vehicle* vehicle = _vehicle.Get();
  return vehicle && _damageTaken > static_cast<float>(vehicle->Health());
}

void VehicleDamage::OnCollisionEnter(const engine::Collision& collision) {
  TakeImpact(collision.relativeVelocity.Magnitude());
}

void VehicleDamage::TakeImpact(float relativeSpeed) {
  // Once the limit is passed further hits are ignored, so they cannot start a second explosion
  // routine. With health 100, two hits of 60 (if above the minimum) make 60, then 120, and start
  // the fire; a total of exactly 100 would not.
  if (relativeSpeed <= cMinimumImpactSpeed || MaxDamageReached()) return;
  _damageTaken += relativeSpeed;
  if (MaxDamageReached()) _burning = StartRoutine(ExplodeRoutine());
}

void VehicleDamage::Reset() {
  _exploded = false;
  _damageTaken = 0;
}

engine::Routine VehicleDamage::ExplodeRoutine() {
  if (auto* visuals = _vehicle ? _vehicle->VehicleVisual() : nullptr) visuals->ShowEngineFire(true);
  co_await engine::WaitForSeconds(cBurnSeconds);
  _burning.Reset();
  Explode();
}

void VehicleDamage::Explode() {
  _exploded = true;
  Quenzo::Vehicle* vehicle = _vehicle.Get();
  if (!vehicle) return;
  if (auto* visuals = vehicle->VehicleVisual()) visuals->Explode();
  vehicle->SetDriveable(false);
  if (engine::Rigidbody* body = vehicle->RigidBody()) {
    // Acceleration mode leaves the mass out, so light and heavy vehicles are thrown alike.
    body->AddForce(engine::Vector3::up * cThrow, engine::ForceMode::Acceleration);
    body->AddTorque(engine::Random::insideUnitSphere() * cThrow, engine::ForceMode::Acceleration);
  }
}

// ---------------------------------------------------------------- VehicleVisual

namespace {

const PrefabsConfig* Prefabs() {
  const auto* finder = ConfigFinder::Instance();
  return finder ? finder->PrefabsConfig() : nullptr;
}

engine::GameObject* Make(engine::TemplateRef PrefabsConfig::*which, engine::Transform& parent) {
  const PrefabsConfig* prefabs = Prefabs();
  if (!prefabs || (prefabs->*which).empty() || !engine::Templates::Exists((prefabs->*which).name)) return nullptr;
  engine::GameObject* go = (prefabs->*which).Instantiate(&parent);
  if (go) {
    go->transform().SetLocalPosition(engine::Vector3::zero);
    go->transform().SetLocalRotation(engine::Quaternion::identity);
  }
  return go;
}

}  // namespace

bool VehicleVisual::FieldsValid() const {
  if (!_vehicleBody) {
    engine::Log::Error("No vehicle body passed in!");
    return false;
  }
  return true;
}

void VehicleVisual::Start() {
  if (!FieldsValid()) {
    engine::Log::Error("INVALID FIELDS IN VEHICLE VISUALS!");
    return;
  }
  for (const auto& tire : _tires)
    if (engine::Transform* t = tire.Get()) Make(&PrefabsConfig::TireTrackPrefab, *t);
}

void VehicleVisual::ShowEngineFire(bool showing) {
  // The fire is made on its first showing and reused afterwards; hiding one that was never made
  // does nothing.
  if (showing && !_engineFire) {
    engine::Transform* at = _enginePosition ? _enginePosition.Get() : &transform();
    // Without the configuration's effect a plain one burns in its place.
    engine::GameObject* fire = Make(&PrefabsConfig::EngineFirePrefab, *at);
    if (!fire) fire = engine::GameObject::Create("EngineFire", at);
    _engineFire = fire->GetComponent<engine::ParticleSystem>();
    if (!_engineFire) _engineFire = fire->AddComponent<engine::ParticleSystem>();
  }
  engine::ParticleSystem* fire = _engineFire.Get();
  if (!fire) return;
  if (showing)
    fire->Play();
  else
    fire->Stop();
}

bool VehicleVisual::EngineFireShowing() const { return _engineFire && _engineFire->isPlaying(); }

void VehicleVisual::Explode() {
  engine::Transform* body = _vehicleBody.Get();
  if (!body) return;
  if (engine::GameObject* blast = Make(&PrefabsConfig::VehicleExplode, *body))
    if (auto* effect = blast->GetComponent<engine::ParticleSystem>()) effect->Play();
}

}  // namespace Quenzo
