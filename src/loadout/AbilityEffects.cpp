/*
 * Carries out the rocket and shield abilities on a battle board and supplies target lists to other
 * abilities. Target searches start from one radius query around the middle of the board, then
 * narrow by row or by the kind of damage taken. Lists kept while things are being killed hold
 * Refs, which are resolved again before use. The shield object is reused between uses, with its
 * pieces cleared and rebuilt each time.
 */
#include "loadout/AbilityEffects.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Hittable.h"
#include "combat/ShieldAbility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Quenzo::AbilityEffects {

using engine::Vector3;

std::vector<Hittable*> AliveDamageablesInside(const BattleBoard& board) {
  const engine::Vector2Int size = board.GridSize();
  const engine::Vector3Int cell = board.WorldCell();
  // The middle of the board in world space: a board of 8 by 10 at cell 0, 0 gives 4, 0, 5. The
  // radius below is then 34, while a corner is only about 6.4 away on the ground.
  const Vector3 centre(static_cast<float>(cell.x) + static_cast<float>(size.x) * 0.5f, 0,
                       static_cast<float>(cell.z) + static_cast<float>(size.y) * 0.5f);
  // Far enough to reach every corner and every stacked brick.
  const float radius = static_cast<float>(size.x + size.y) + 16.0f;
  return board.GetAliveDamageablesInRadius(centre, radius);
}

std::vector<engine::Ref<Hittable>> AliveEnemiesInside(const BattleBoard& board) {
  std::vector<engine::Ref<Hittable>> enemies;
  // Returned as Refs because the caller may hold the list across frames, during which a target can
  // go away.
  for (Hittable* hittable : AliveDamageablesInside(board))
    if (hittable && hittable->TakesSpecialEnemyDamage()) enemies.emplace_back(hittable);
  return enemies;
}

int UseRocketInLevelSection(BattleBoard& board, int rows) {
  std::vector<Hittable*> alive = AliveDamageablesInside(board);
  // INT_MAX stands for no target found and is tested before any row arithmetic.
  int nearestRow = INT_MAX;
  for (Hittable* hittable : alive)
    if (hittable) nearestRow = std::min(nearestRow, hittable->GridPosition().z);
  if (nearestRow == INT_MAX) {
    engine::Log::Error("[RocketAbility] Doesn't seem to be a damageable to aim for!");
    return 0;
  }
  // Taken first: a kill lets what stood above fall into the row.
  std::vector<engine::Ref<Hittable>> inRows;
  for (Hittable* hittable : alive) {
    if (!hittable) continue;
    const int row = hittable->GridPosition().z;
    // With the nearest row at 3 and rows at 2, this takes rows 3 and 4. A count of 0 or less still
    // clears one row.
    if (row >= nearestRow && row < nearestRow + std::max(1, rows)) inRows.emplace_back(hittable);
  }
  int destroyed = 0;
  for (auto& target : inRows) {
    Hittable* hittable = target.Get();
    // An earlier kill in this loop may already have finished this target, so it is neither killed
    // nor counted twice.
    if (!hittable || !hittable->Alive()) continue;
    hittable->Kill();
    ++destroyed;
  }
  return destroyed;
}

namespace {

std::shared_ptr<engine::Material> ShieldMaterial() {
  // Made on the first call and shared by every piece, so a change to it shows on all of them.
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>(nullptr, "ShieldPiece");
    m->SetColor(engine::Color{0.35f, 0.7f, 1.0f, 0.8f});
    return m;
  }();
  return material;
}

ShieldAbilityPiece* MakePiece(engine::Transform& parent, Vector3 position, float health) {
  auto* go = engine::GameObject::Create("ShieldAbilityPiece", &parent);
  go->transform().SetPosition(position);
  const int layer = engine::LayerMask::NameToLayer("Shield");
  // A negative layer means the name was not found; the piece then keeps the layer it was created
  // with.
  if (layer >= 0) go->SetLayer(layer);
  auto* collider = go->AddComponent<engine::BoxCollider>();
  // Raised by half its height so that the box stands on the piece's origin.
  collider->SetCenter({0, 0.5f, 0});
  collider->SetSize({1, 1, 0.3f});
  auto* models = engine::GameObject::Create("Models", &go->transform());
  models->transform().SetLocalPosition({0, 0.5f, 0});
  // Slightly narrower than the collider, which leaves a visible gap of 0.05 between pieces while
  // the colliders still meet.
  models->transform().SetLocalScale({0.95f, 1, 0.3f});
  models->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  models->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ShieldMaterial());
  auto* piece = go->AddComponent<ShieldAbilityPiece>();
  piece->_health = health;
  return piece;
}

}  // namespace

ShieldAbility* AddShieldToLevelSection(BattleBoard& board, ShieldAbility* shield, float pieceHealth) {
  board.MakeActive();
  // Old pieces go before new ones are added, otherwise the list would hold both walls. A null
  // shield is accepted.
  DestroyShield(shield);
  if (!shield) {
    auto* go = engine::GameObject::Create("ShieldAbility", &board.transform());
    shield = go->AddComponent<ShieldAbility>();
  } else if (shield->transform().parent() != &board.transform()) {
    shield->transform().SetParent(&board.transform(), true);
  }
  const engine::Vector3Int cell = board.WorldCell();
  float z = 0;
  if (AimingTrigger* line = board.AimingLine()) {
    // The fraction is dropped before the depth is added: a line at 3.7 with a depth of 2 puts the
    // wall at 5.
    z = std::trunc(line->LineZPosition()) + static_cast<float>(line->AimingTriggerBounds().size.z);
  } else {
    engine::Log::Warning("[ShieldAbility] The board has no aiming line; the shield stands at its front row");
    z = static_cast<float>(cell.z);
  }
  const Vector3 at(static_cast<float>(cell.x), static_cast<float>(cell.y), z);
  shield->transform().SetPosition(at);
  const int width = board.GridSize().x;
  for (int i = 0; i < width; ++i)
    shield->_activeShieldAbilityPiecesInSection.emplace_back(
        MakePiece(shield->transform(), at + Vector3(static_cast<float>(i), 0, 0), pieceHealth));
  return shield;
}

void DestroyShield(ShieldAbility* shield) {
  if (!shield) return;
  for (auto& piece : shield->_activeShieldAbilityPiecesInSection) {
    // A piece that has already gone leaves an empty entry, which is skipped. The shield object
    // itself stays for the next use.
    if (!piece) continue;
    piece->Kill();
    engine::Destroy(&piece->gameObject());
  }
  shield->_activeShieldAbilityPiecesInSection.clear();
}

// A max health of 99 over 5 gives 19, and one below the diminisher gives 0. The lower bound also
// prevents division by zero.
int ShieldPieceHealth(int characterMaxHealth, int diminisher) { return characterMaxHealth / std::max(1, diminisher); }

}  // namespace Quenzo::AbilityEffects
