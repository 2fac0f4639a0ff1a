/*
 * Replaces a brick's death with an opening that pays out runes. Kill only opens the chest: the lid
 * swings up, then a routine drops the runes, shrinks the model and calls Brick::Kill for the real
 * death. _open marks this stretch, so further kills do nothing until Init closes the chest again.
 */
#include "level/objects/bricks/Chest.h"

#include "combat/BattleServices.h"
#include "combat/BounceRule.h"
#include "combat/Projectile.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/objects/BrickModelParts.h"
#include "level/objects/Dropper.h"

namespace Quenzo {

void Chest::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  CloseChestInstant();
  const int full = _brickConfig ? _brickConfig->MaxHealth : 25;
  // Runs after Brick::Init, so the configured maximum, or 25 without a configuration, is the
  // health that counts.
  SetHealth(static_cast<float>(full), full);
  UpdateHealthTextValue(_health);
  // A count left from an earlier use would make GiveContents drop fewer runes or none.
  _runesDropped = 0;
}

void Chest::CloseChestInstant() {
  _open = false;
  if (auto* lid = _lidTransform.Get()) lid->SetLocalRotation(engine::Quaternion::identity);
}

float Chest::AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                       bool isCriticalHit) {
  const float taken = Brick::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
  // The hit that opens the chest gets no bump, as the model is about to be shrunk by the contents
  // routine.
  if (_health > 0 && !_open)
    if (auto* model = _model.Get()) {
      engine::Tween::KillTweensOf(&model->transform());
      model->transform().SetLocalScale(engine::Vector3::one * 0.8f);
      engine::Tween::Scale(model->transform(), engine::Vector3::one, 0.4f).SetEase(engine::Ease::OutElastic);
    }
  return taken;
}

void Chest::Kill() {
  if (_open) return;
  OpenChest();
}

void Chest::OpenChest() {
  // Set before anything else happens, so a second Kill during the opening returns early and the
  // contents are given once.
  _open = true;
  _health = 0;
  Battle::PlaySound("OpenChest");
  if (auto* vfx = _openParticles.Get()) vfx->Play();
  engine::Ref<Chest> self(this);
  // Shared by both cases below: run when the lid has finished turning, or at once if there is no
  // lid. The Ref covers a chest that goes away in between.
  auto start = [self] {
    if (auto* chest = self.Get(); chest && chest->gameObject().activeInHierarchy())
      chest->StartRoutine(chest->GiveContentsRoutine());
  };
  if (auto* lid = _lidTransform.Get())
    engine::Tween::LocalRotate(*lid, {-66, 0, 0}, 0.4f).SetEase(engine::Ease::OutBounce).OnComplete(start);
  else
    start();
}

engine::Routine Chest::GiveContentsRoutine() {
  co_await engine::WaitForSeconds(0.5f);
  GiveContents();
  co_await engine::WaitForSeconds(2);
  if (auto* model = _model.Get()) {
    auto shrink = engine::Tween::Scale(model->transform(), engine::Vector3::zero, 0.15f).SetEase(engine::Ease::InBack);
    co_await shrink;
  }
  if (auto* vfx = _openParticles.Get()) {
    vfx->Stop();
    vfx->Clear();
  }
  if (auto* vfx = _dissapearParticles.Get()) vfx->Play();
  Brick::Kill();
  // The shrink left the model at zero scale; without this it would stay invisible if the chest
  // were used again.
  if (auto* model = _model.Get()) model->transform().SetLocalScale(_modelInitialScale);
}

void Chest::GiveContents() {
  auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  auto* dropper = Service<Dropper>::Get();
  const auto rune = spawnables ? spawnables->RuneResourceConfig : nullptr;
  // A fresh bound before each drop: the count settles between 8 and 24.
  int k = engine::Random::Range(cMinRunes, cMaxRunes + 1);
  // With 12 runes dropped, a new bound of 11 ends the loop and one of 15 allows another drop. It
  // can't end below the minimum, and at the maximum it must end.
  while (_runesDropped < k) {
    if (dropper && rune)
      dropper->SpawnAndDropWorldResourceIntendedForPlayer(rune, transform().position(), true, true, 2);
    // Counts even when there is no dropper or rune configuration, so the loop still ends.
    ++_runesDropped;
    k = engine::Random::Range(cMinRunes, cMaxRunes + 1);
  }
}

void Chest::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                          engine::Vector3 hitDirection, engine::Vector3 normal, bool /*isAimingTrigger*/) {
  record.MadeBounce = true;
  // The bounce depends on the incoming direction and the surface normal alone; the projectile and
  // the hit position play no part.
  record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
}

MegaBombCourse Chest::SteerMegaBomb(Projectile& bomb, engine::Vector3 /*rayDirection*/,
                                    const engine::RaycastHit& /*hit*/, engine::Vector3 /*direction*/) {
  // A living chest answers with a zero direction; otherwise the bomb keeps its own.
  return {false, Alive() ? engine::Vector3::zero : bomb.Direction(), std::nullopt};
}

void Chest::DressModel(engine::GameObject& model) {
  BrickModelParts::Paint(model, {0.55f, 0.33f, 0.12f, 1});
  // The lid hinges on the back edge of the top.
  auto* hinge = engine::GameObject::Create("LidHinge", &model.transform());
  // The hinge sits at z 0.5 and the lid at -0.5 from it, which centres the lid over the chest. Its
  // centre is 0.08 up and it is 0.16 thick, so its underside rests on the top at 0.5.
  hinge->transform().SetLocalPosition({0, 0.5f, 0.5f});
  BrickModelParts::Add(*hinge, "Lid", engine::PrimitiveType::Box, {0, 0.08f, -0.5f}, {1.04f, 0.16f, 1.04f},
                       {0.95f, 0.75f, 0.15f, 1});
  BrickModelParts::Add(model, "Lock", engine::PrimitiveType::Box, {0, 0.25f, -0.52f}, {0.2f, 0.25f, 0.06f},
                       {0.95f, 0.8f, 0.2f, 1});
  // Opening and closing turn the hinge, not the lid box, so the lid swings about the back edge; no
  // rotation means closed.
  _lidTransform = &hinge->transform();
}

}  // namespace Quenzo
