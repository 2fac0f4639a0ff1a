/*
 * Follows the character and, when the turn ends, strikes random bricks with lightning.
 * StartTurnEnd sets the Attacking state and starts LightningRoutine, which flies over the board,
 * spins, picks its bricks and hits them one after another. While that state holds, FixedUpdate
 * sets no follow target, leaving the movement to the routine. The routine returns the state to
 * following as it finishes.
 */
#include "loadout/sidekicks/ZeusHeadSidekick.h"

#include <algorithm>
#include <memory>

#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/Hittable.h"
#include "config/EquipableSkillElementConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "loadout/AbilityEffects.h"

namespace Quenzo {

using engine::Vector3;

void ZeusHeadSidekick::FollowPlayer() {
  FollowTo(FollowingAim());
  RotateToFaceVelocity(0.1f);
}

void ZeusHeadSidekick::FixedUpdate() {
  UpdateTargetOffsetBasedOnIndex();
  if (_sidekickState == SidekickState::FollowingPlayer) FollowPlayer();
  Sidekick::FixedUpdate();
}

// Draws among living damageables that do not take special enemy damage. A negative count gives an
// empty list, and a count above the number of bricks gives all of them in random order.
std::vector<Hittable*> ZeusHeadSidekick::GetRandomBricks(const BattleBoard& board, int count) {
  std::vector<Hittable*> bricks;
  for (Hittable* h : AbilityEffects::AliveDamageablesInside(board))
    if (h && h->Alive() && !h->TakesSpecialEnemyDamage()) bricks.push_back(h);
  // A partial shuffle: the first `count` are a random draw without repeats.
  const int take = std::min(std::max(count, 0), static_cast<int>(bricks.size()));
  // Each pick comes from the part not yet drawn: with 5 bricks and a count of 2, index 0 swaps
  // with one of 0 to 4, then index 1 with one of 1 to 4. This relies on Range excluding its upper
  // bound.
  for (int i = 0; i < take; ++i)
    std::swap(bricks[static_cast<size_t>(i)],
              bricks[static_cast<size_t>(engine::Random::Range(i, static_cast<int>(bricks.size())))]);
  bricks.resize(static_cast<size_t>(take));
  return bricks;
}

void ZeusHeadSidekick::StartTurnEnd() {
  // With no active board the state stays as it was and no routine starts.
  if (!ActiveBoard()) return;
  engine::Log::Info("Start Turn end");
  _sidekickState = SidekickState::Attacking;
  // Two routines at once would both move the head and strike twice.
  StopRoutine(_attack);
  _attack = StartRoutine(LightningRoutine());
}

namespace {

// A brief bright bolt from the sky down to the point.
void Bolt(Vector3 at) {
  // Built on the first bolt and shared by later ones.
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>(nullptr, "LightningBolt");
    m->SetColor(engine::Color{1, 1, 0.55f, 1});
    return m;
  }();
  auto* go = engine::GameObject::Create("LightningBolt");
  // The box is centred 3 above the point and 6 tall, so its lower end touches the point.
  go->transform().SetPosition(at + Vector3(0, 3, 0));
  go->transform().SetLocalScale(Vector3(0.12f, 6, 0.12f));
  go->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  engine::Destroy(go, 0.25f);
}

}  // namespace

engine::Routine ZeusHeadSidekick::LightningRoutine() {
  BattleBoard* board = ActiveBoard();
  // The board may be destroyed while the routine is suspended, so after the waits it is reached
  // through this reference and not the raw pointer.
  engine::Ref<BattleBoard> boardRef(board);
  if (board) {
    const engine::Vector2Int size = board->GridSize();
    const engine::Vector3Int cell = board->WorldCell();
    // Half of size minus one finds the middle of the grid: a 7 by 9 board at cell (0, 0) gives x 3
    // and z 4, and the added 2 makes z 6.
    const Vector3 destination(static_cast<float>(cell.x) + static_cast<float>(size.x - 1) * 0.5f, 6,
                              static_cast<float>(cell.z) + static_cast<float>(size.y - 1) * 0.5f + 2);
    engine::Log::Info("(" + std::to_string(destination.x) + ", " + std::to_string(destination.y) + ", " +
                      std::to_string(destination.z) + ")");
    const Vector3 from = transform().position();
    for (float t = 0; t < cMoveSeconds;) {
      t += engine::Time::deltaTime();
      // The clamp makes the last step land exactly on the destination, even when a long frame
      // overshoots the time.
      const float k = engine::Evaluate(engine::Ease::OutQuad, std::min(1.0f, t / cMoveSeconds));
      transform().SetPosition(engine::Lerp(from, destination, k));
      co_await engine::NextFrame();
    }
    engine::Log::Info("Start Attack");
    const engine::Quaternion start = transform().rotation();
    for (float t = 0; t < cSpinSeconds;) {
      t += engine::Time::deltaTime();
      const float k = engine::Evaluate(engine::Ease::InOutQuint, std::min(1.0f, t / cSpinSeconds));
      // Turns from the starting rotation each frame instead of adding small turns, so rounding
      // does not build up.
      transform().SetRotation(engine::Quaternion::AngleAxis(cSpinDegrees * k, Vector3::up) * start);
      co_await engine::NextFrame();
    }
  }
  // Held as references because bricks can be destroyed during the waits that follow.
  std::vector<engine::Ref<Hittable>> chosen;
  if (auto* b = boardRef.Get())
    for (Hittable* h : GetRandomBricks(*b, amountOfBricksToAttack)) chosen.emplace_back(h);
  engine::Log::Info("Attakc bricks with lightning");
  co_await engine::WaitForSeconds(0.4f + 0.2f);
  // Rolled once, so the bolts of one attack share the same damage and critical result.
  const auto [damage, critical] = ClassicDamage(_config ? _config->DamageMultiplier : 5.0f);
  const DamageType type = _config ? _config->DamageType : DamageType::Standard;
  for (auto& ref : chosen) {
    Hittable* brick = ref.Get();
    // A brick that died meanwhile is skipped with no replacement and no delay.
    if (!brick || !brick->Alive()) continue;
    Bolt(brick->transform().position());
    brick->AddDamage(damage, type, std::nullopt, critical);
    co_await engine::WaitForSeconds(delayBetweenLightningStrikes);
  }
  co_await engine::WaitForSeconds(0.2f);
  // Reached even when no brick was struck, so the attack does not stay open.
  _sidekickState = SidekickState::FollowingPlayer;
  _attack.Reset();
}

}  // namespace Quenzo
