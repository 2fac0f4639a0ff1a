/*
 * Moves a pickup between a physics body that tumbles, a kinematic one at rest and a scripted
 * flight into the player. Init and Bounce make the body dynamic and can start a routine that waits
 * for it to slow down before making it kinematic. A magnet's trigger, or a direct call to
 * CollectByMagnet, ends that wait and hands the pickup to PlayerResources, normally after the
 * flight. _canCollect gates the collection.
 */
#include "level/objects/WorldResource.h"

#include <algorithm>
#include <cmath>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"
#include "level/objects/PickupLabels.h"
#include "level/objects/PlayerResources.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

engine::Rigidbody* WorldResource::Rigidboy() const { return GetComponent<engine::Rigidbody>(); }

void WorldResource::Init(std::shared_ptr<ResourceConfig> resourceConfig, bool canCollect, bool transparent) {
  _resourceConfig = std::move(resourceConfig);
  _canCollect = canCollect;
  if (auto* labels = Service<PickupLabels>::Get()) _resourceWorldUI = labels->ShowLabel(*this);
  if (transparent) SetTransparent(true);
  if (auto* body = Rigidboy()) {
    body->SetIsKinematic(false);
    body->SetDetectCollisions(true);
    auto* finder = ConfigFinder::Instance();
    const GameConfig* config = finder ? finder->GameConfig() : nullptr;
    // A missing configuration counts as not collecting instantly, so the settling wait runs then
    // too.
    RestartSettling(!(config && config->InstantlyCollectResource));
  }
}

void WorldResource::Scatter() {
  if (auto* body = Rigidboy()) {
    body->SetVelocity(engine::Random::insideUnitSphere() * 5.0f);
    body->SetAngularVelocity(engine::Random::insideUnitSphere() * 5.0f);
  }
}

void WorldResource::RestartSettling(bool start) {
  // Stopping first keeps a single settling wait alive; RestartSettling(false) is just a stop.
  StopRoutine(_makeKinematicOnceSettledRoutine);
  if (start && gameObject().activeInHierarchy())
    _makeKinematicOnceSettledRoutine = StartRoutine(MakeKinemacticOnceSettledRoutine());
}

engine::Routine WorldResource::MakeKinemacticOnceSettledRoutine() {
  // Without this delay a body that has not gained speed yet would pass the check below at once and
  // freeze in place.
  co_await engine::WaitForSeconds(0.5f);
  while (true) {
    const engine::Rigidbody* body = Rigidboy();
    if (!body || body->velocity().Magnitude() <= 0.01f) break;
    co_await engine::NextFrame();
  }
  MakeKinematic();
}

void WorldResource::Bounce() {
  auto* finder = ConfigFinder::Instance();
  const GameConfig* config = finder ? finder->GameConfig() : nullptr;
  if (!config || !config->BounceWorldResourceOnBattleComplete) return;
  engine::Rigidbody* body = Rigidboy();
  if (!body) return;
  StopRoutine(_makeKinematicOnceSettledRoutine);
  // A settled pickup was left kinematic, so it becomes a dynamic body again before the impulse.
  body->SetIsKinematic(false);
  body->SetDetectCollisions(true);
  body->AddForce(engine::Vector3::up * 3.0f, engine::ForceMode::Impulse);
  body->SetAngularVelocity(engine::Random::insideUnitSphere() * 3.0f);
  RestartSettling(true);
}

void WorldResource::OnDestroy() {
  if (engine::GameObject* label = _resourceWorldUI.Get()) engine::Destroy(label);
}

void WorldResource::SetLevelSection(LevelSection& section) { _levelSection = &section; }

void WorldResource::MakeKinematic() {
  if (auto* body = Rigidboy()) {
    body->SetDetectCollisions(true);
    body->SetIsKinematic(true);
  }
}

void WorldResource::OnTriggerStay(engine::Collider& other) {
  if (!_canCollect) return;
  if (other.gameObject().layer() != engine::LayerMask::NameToLayer("CharacterMagnet")) return;
  CollectByMagnet();
}

void WorldResource::CollectByMagnet() {
  if (!_canCollect) return;
  // Cleared first: a pickup is collected once, whichever magnet reached it.
  _canCollect = false;
  // A settling wait left running could reach MakeKinematic during the flight and switch collision
  // detection back on.
  StopRoutine(_makeKinematicOnceSettledRoutine);
  if (auto* body = Rigidboy()) {
    body->SetIsKinematic(true);
    body->SetDetectCollisions(false);
  }
  // The flight needs an active object to run its routine; an inactive pickup is credited at once
  // instead.
  if (gameObject().activeInHierarchy())
    StartRoutine(FlyToPlayerRoutine());
  else if (auto* bag = Service<PlayerResources>::Get())
    bag->CollectWorldResource(*this);
}

engine::Routine WorldResource::FlyToPlayerRoutine() {
  auto* finder = ConfigFinder::Instance();
  const GameConfig* config = finder ? finder->GameConfig() : nullptr;
  // The lower bound gives even a zero setting one frame of flight.
  const float duration = std::max(0.01f, config ? config->FloorResourceCollecionSpeed : 0.5f);
  const engine::Vector3 start = transform().position();
  for (float elapsed = 0; elapsed < duration;) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    // The character is looked up again each frame, so the flight follows a moving player. If there
    // is none, the loop ends and the pickup is credited from where it is.
    auto* controller = Service<PlayerController>::Get();
    Character* character = controller ? controller->Character() : nullptr;
    if (!character) break;
    const float k = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // Starts slowly and speeds up: at half the time k is 0.5 and the pickup has covered 1 - cos(45
    // degrees), about 0.29 of the way; at k = 1 it arrives.
    const float eased = 1 - std::cos(k * engine::Mathf::PI * 0.5f);
    transform().SetPosition(start + (character->transform().position() - start) * eased);
  }
  // Whoever's magnet took it, the loot is the player's: a sidekick's catch is not lost.
  if (auto* bag = Service<PlayerResources>::Get())
    bag->CollectWorldResource(*this);
  else
    engine::Destroy(&gameObject());
}

}  // namespace Quenzo
