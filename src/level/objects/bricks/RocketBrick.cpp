/*
 * Turns a hit into a launch. AddDamage calls Kill, which unhooks the rockets from the model, lets
 * the base class handle the death and then starts FireRocketRoutine. That routine waits out a
 * fall, fires the rockets, polls them until the last is done and then looks at how the section
 * stands. The special routine flag stays up during the flights, and _fired blocks a second launch
 * until Init clears it.
 */
#include "level/objects/bricks/RocketBrick.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/GameFlow.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Service.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/bricks/Rocket.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

bool RocketBrick::RocketsFlying() const {
  return std::any_of(_rockets.begin(), _rockets.end(),
                     [](const engine::Ref<Rocket>& r) { return r && r->DoingRoutine(); });
}

void RocketBrick::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  _fired = false;
  engine::Transform* mount = _model ? &_model->transform() : &transform();
  for (const auto& ref : _rockets)
    if (Rocket* rocket = ref.Get()) {
      // Kill had moved the rockets off the model, so they are hung back on it. This comes before
      // Rocket::Init, whose stored pose is local to the parent.
      rocket->transform().SetParent(mount, false);
      rocket->Init();
    }
}

void RocketBrick::SetOutsideLevelSection() {
  Brick::SetOutsideLevelSection();
  ToggleActiveRocketModels(false);
}

void RocketBrick::SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) {
  Brick::SpawnIntoLevelSection(spawnMode, cell, hasSpawnEffect);
  ToggleActiveRocketModels(true);
}

// Switches the whole rocket object and not just its model; Rocket::Fire does nothing on an
// inactive one.
void RocketBrick::ToggleActiveRocketModels(bool active) {
  for (const auto& ref : _rockets)
    if (Rocket* rocket = ref.Get()) rocket->gameObject().SetActive(active);
}

float RocketBrick::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                             std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  // The amount of damage plays no part: a hit in an active section kills and reports 1, any other
  // reports 0 and changes nothing.
  auto* section = Section();
  if (!section || !section->Active()) return 0;
  Kill();
  return 1;
}

void RocketBrick::Kill() {
  if (_fired) return;
  _health = 0;
  if (auto* c = Collider()) c->SetEnabled(false);
  // The rockets leave the model the kill hides.
  for (const auto& ref : _rockets)
    if (Rocket* rocket = ref.Get()) rocket->transform().SetParent(&transform(), true);
  // Raised ahead of Brick::Kill, so a call coming back into Kill from there would stop at the
  // guard.
  _fired = true;
  // The brick's own death tells the section once; the launch starts after it, so the flag it
  // raises holds the turn until the last rocket is done.
  Brick::Kill();
  // A routine needs an active object; on an inactive brick the death stands but no rocket is
  // launched.
  if (gameObject().activeInHierarchy()) StartRoutine(FireRocketRoutine());
}

engine::Routine RocketBrick::FireRocketRoutine() {
  while (_isFallingY) co_await engine::NextFrame();
  _isNeededForComplete = false;
  SetIsDoingSpecialRoutine(true);
  if (auto* section = Section())
    for (const auto& ref : _rockets)
      if (Rocket* rocket = ref.Get()) rocket->Fire(*section);
  if (auto* vfx = _hitParticles.Get()) vfx->Play();
  // Waiting for the rockets in turn takes as long as the longest flight: with flights of 1 and 3
  // seconds the loop ends after 3. The reference is tested again each frame, so a rocket that is
  // destroyed ends its own wait.
  for (const auto& ref : _rockets)
    while (ref && ref->DoingRoutine()) co_await engine::NextFrame();
  SetIsDoingSpecialRoutine(false);

  // Looked up anew, since the section may have changed during the waits. If another one is active
  // by now, the follow-up below is not this brick's to do.
  auto* section = Section();
  if (!section || BattleSection::Active() != section) co_return;
  // The rockets may have decided the battle. A finished one sets the character running and calls
  // the balls back; an unfinished one with nothing damageable left alive inside asks for the next
  // drop; otherwise nothing more happens.
  if (section->IsBattleComplete()) {
    if (auto* controller = _playerController.Get())
      if (auto* character = controller->Character()) {
        character->EnterRunningMode();
        if (auto* projectiles = character->CharacterProjectiles()) projectiles->ReturnProjectilesToPlayer();
      }
  } else if (!section->HasAliveDamageablesInsideSection()) {
    if (auto* flow = Service<GameFlow>::Get()) flow->DropDamageablesToSection(*section);
  }
}

void RocketBrick::FinishAttackPlayerSequence() {
  // Hides the models alone and leaves the rocket objects active; Rocket::Init shows the models
  // again.
  for (const auto& ref : _rockets)
    if (Rocket* rocket = ref.Get()) rocket->SetModelActive(false);
}

void RocketBrick::DressModel(engine::GameObject& model) {
  // A crate in warning stripes with one rocket lying along its forward axis.
  BrickModelParts::Paint(model, {0.95f, 0.55f, 0.1f, 1});
  BrickModelParts::Add(model, "Stripe", engine::PrimitiveType::Box, {0, 0, 0}, {1.02f, 0.25f, 1.02f},
                       {0.1f, 0.1f, 0.1f, 1});
  auto* mount = engine::GameObject::Create("Rocket", &model.transform());
  // Below half a cell up: its contact cell is the brick's own level.
  mount->transform().SetLocalPosition({0, 0.4f, 0});
  auto* rocket = mount->AddComponent<Rocket>();
  auto* body = BrickModelParts::Add(*mount, "RocketModel", engine::PrimitiveType::Capsule, {0, 0, 0},
                                    {0.3f, 0.3f, 0.9f}, {0.85f, 0.1f, 0.1f, 1});
  // The capsule stands along its up axis: laid along forward.
  body->transform().SetLocalEulerAngles({90, 0, 0});
  // Scale works in the body's own axes: after the quarter turn its y axis runs along the flight,
  // so 0.45 sets the length and 0.3 the thickness.
  body->transform().SetLocalScale({0.3f, 0.45f, 0.3f});
  rocket->_model = body;
  // Launching, waiting and hiding all go through this list, so a rocket has to be in it to take
  // part.
  _rockets.emplace_back(rocket);
}

}  // namespace Quenzo
