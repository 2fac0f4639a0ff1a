/*
 * Turns the first hit on the block into a timed leap and slam that hurts a random share of the
 * other bricks. AddDamage and Kill both lead to one routine, which raises the block, flips its
 * model, brings it down, damages the bricks and only then runs the base class's death. The
 * special-routine flag stays set from the leap until that death.
 */
#include "level/objects/bricks/BrickPow.h"

#include <cmath>

#include "combat/BattleServices.h"
#include "combat/GameFlow.h"
#include "config/BrickConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/objects/BrickModelParts.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

int BrickPow::SlamCount(int candidates, float share) {
  if (candidates <= 4) return std::max(candidates, 0);
  // Above 4 candidates the share is rounded down, so with a share of 0.5, 5 candidates give 2 and
  // 10 give 5, while 4 candidates give all 4.
  return std::clamp(static_cast<int>(std::floor(share * static_cast<float>(candidates))), 0, candidates);
}

float BrickPow::AddDamage(float /*damageAmount*/, DamageType /*damageType*/,
                          std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  if (_brickState == Quenzo::BrickState::Normal) Kill();
  return 0;
}

void BrickPow::Kill() {
  // Further hits during the leap end here, so the slam can't be started twice.
  if (_killPowBlockRoutine.IsRunning() || !gameObject().activeInHierarchy()) return;
  _killPowBlockRoutine = StartRoutine(KillPowBlockRoutine());
}

engine::Routine BrickPow::KillPowBlockRoutine() {
  SetIsDoingSpecialRoutine(true);
  Battle::PlaySound("PowRise");
  engine::GameObject* model = _model.Get();
  // The rise is not awaited. flipSpeed plus timeWaitingAtTop must cover jumpduration, because the
  // slam measures its drop from the height reached by then; the defaults give 0.5 s against 0.35
  // s.
  engine::Tween::MoveY(transform(), transform().localPosition().y + jumpheight, jumpduration)
      .SetEase(engine::Ease::OutQuint);
  if (model) {
    auto flip =
        engine::Tween::LocalRotate(model->transform(), rotateToVector, flipSpeed, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::OutQuint);
    co_await flip;
  }
  co_await engine::WaitForSeconds(timeWaitingAtTop);

  engine::Tween::MoveY(transform(), transform().position().y - jumpheight, slamDownSpeed)
      .SetEase(engine::Ease::InQuint);
  Battle::PlaySound("PowDescent");
  auto spin = engine::Tween::BlendableRotateBy(transform(), {0, 720, 0}, slamDownSpeed, engine::Space::World)
                  .SetEase(engine::Ease::OutQuint);
  co_await spin;

  Battle::PlaySound("PowExplode");
  DamageBricks();
  Brick::Kill();
  SetIsDoingSpecialRoutine(false);
  engine::CameraShake::ShakeAllCameras();
  DropInIfBoardEmpty();
}

void BrickPow::DamageBricks() {
  auto* section = Section();
  auto* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return;
  // A copy: a candidate's death changes the board's lists.
  std::vector<engine::Ref<Brick>> candidates;
  // Leaves out the pow itself, dead bricks and special ones; a brick without a configuration
  // counts as ordinary.
  for (const auto& ref : bricks->BricksInsideSection())
    if (Brick* b = ref.Get(); b && b != this && b->Alive() && !(b->_brickConfig && b->_brickConfig->IsSpecial))
      candidates.emplace_back(b);
  // The engine's random source, which the game seeds: a slam plays the same on a replay.
  for (int n = static_cast<int>(candidates.size()); n > 1; --n)
    std::swap(candidates[static_cast<std::size_t>(engine::Random::Range(0, n))],
              candidates[static_cast<std::size_t>(n - 1)]);
  // The list is shuffled by now, so its first k entries are a random pick without repeats.
  const int k = SlamCount(static_cast<int>(candidates.size()), _percentageOfBlocksToDamage);
  for (int i = 0; i < k; ++i) {
    Brick* target = candidates[static_cast<std::size_t>(i)].Get();
    // Damage to one target can have side effects on the next, so each is checked again just before
    // its turn.
    if (!target || !target->Alive()) continue;
    const float health = target->Health();
    // The damage is drawn around the target's current health: a brick at 40 takes between 30 and
    // 60, so some targets survive the slam.
    target->AddDamage(engine::Random::Range(0.75f * health, 1.5f * health), DamageType::Standard, std::nullopt, false);
  }
}

void BrickPow::DropInIfBoardEmpty() {
  auto* section = Section();
  if (section && BattleSection::Active() == section && !section->HasAliveDamageablesInsideSection())
    if (auto* flow = Service<GameFlow>::Get()) flow->DropDamageablesToSection(*section);
}

void BrickPow::DressModel(engine::GameObject& model) {
  BrickModelParts::Paint(model, {0.15f, 0.35f, 0.95f, 1});
  // A bold star on the face towards the player.
  BrickModelParts::Add(model, "Badge", engine::PrimitiveType::Box, {0, 0, -0.52f}, {0.55f, 0.55f, 0.05f},
                       {1, 0.95f, 0.2f, 1});
  // The second square sits 0.01 further forward, so the two faces don't share a plane, and its 45
  // degree turn makes the star's other points.
  auto* turned = BrickModelParts::Add(model, "BadgeTurned", engine::PrimitiveType::Box, {0, 0, -0.53f},
                                      {0.55f, 0.55f, 0.05f}, {1, 0.95f, 0.2f, 1});
  turned->transform().SetLocalEulerAngles({0, 0, 45});
}

}  // namespace Quenzo
