#include "loadout/AbilityEffects.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "combat/AimingGuide.h"
#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/Hittable.h"
#include "combat/ShieldAbility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

void ShieldAbilityRaiser::Update() {
  auto* shield = GetComponent<ShieldAbility>();
  Character* character = _character.Get();
  if (!shield || !character) return;
  auto& pieces = shield->_activeShieldAbilityPiecesInSection;
  if (_targets.size() != pieces.size()) _targets.assign(pieces.size(), 0.0f);
  AimingGuide* guide = character->AimingGuide();
  // The arrow, or the held bomb's line; a guide without either counts as shown.
  const bool hasParts = guide && (guide->_arrowContainer || guide->_heldLineRenderer);
  const bool guideShown = !hasParts || (guide->_arrowContainer && guide->_arrowContainer->activeSelf()) ||
                          (guide->_heldLineRenderer && guide->_heldLineRenderer->gameObject().activeSelf());
  if (character->GetCharacterMode() == CharacterMode::Aiming && guideShown && !character->IsFiringBalls()) {
    const engine::Vector3 aim = character->AimDirection().Normalized();
    for (size_t i = 0; i < pieces.size(); ++i) {
      if (!pieces[i]) continue;
      const engine::Vector3 toPiece =
          (pieces[i]->transform().position() - character->transform().position()).Normalized();
      _targets[i] = std::fabs(toPiece.x - aim.x) <= cAimTolerance ? cRaisedHeight : 0.0f;
    }
  } else if (character->IsFiringBalls()) {
    _waitingForCharacterToFire = true;
  } else if (_waitingForCharacterToFire) {
    _waitingForCharacterToFire = false;
    std::fill(_targets.begin(), _targets.end(), 0.0f);
  }
  const float step = cSpeed * engine::Time::deltaTime();
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (!pieces[i]) continue;
    engine::Transform& t = pieces[i]->transform();
    engine::Vector3 p = t.localPosition();
    if (p.y == _targets[i]) continue;
    p.y = p.y < _targets[i] ? std::min(_targets[i], p.y + step) : std::max(_targets[i], p.y - step);
    t.SetLocalPosition(p);
  }
}

}  // namespace Quenzo

namespace Quenzo::AbilityEffects {

using engine::Vector3;

std::vector<Hittable*> AliveDamageablesInside(const BattleBoard& board) {
  const engine::Vector2Int size = board.GridSize();
  const engine::Vector3Int cell = board.WorldCell();
  const Vector3 centre(static_cast<float>(cell.x) + static_cast<float>(size.x) * 0.5f, 0,
                       static_cast<float>(cell.z) + static_cast<float>(size.y) * 0.5f);
  // Far enough to reach every corner and every stacked brick.
  const float radius = static_cast<float>(size.x + size.y) + 16.0f;
  return board.GetAliveDamageablesInRadius(centre, radius);
}

std::vector<engine::Ref<Hittable>> AliveEnemiesInside(const BattleBoard& board) {
  std::vector<engine::Ref<Hittable>> enemies;
  for (Hittable* hittable : AliveDamageablesInside(board))
    if (hittable && hittable->TakesSpecialEnemyDamage()) enemies.emplace_back(hittable);
  return enemies;
}

int UseRocketInLevelSection(BattleBoard& board, int rows) {
  std::vector<Hittable*> alive = AliveDamageablesInside(board);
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
    if (row >= nearestRow && row < nearestRow + std::max(1, rows)) inRows.emplace_back(hittable);
  }
  int destroyed = 0;
  for (auto& target : inRows) {
    Hittable* hittable = target.Get();
    if (!hittable || !hittable->Alive()) continue;
    hittable->Kill();
    ++destroyed;
  }
  return destroyed;
}

namespace {

std::shared_ptr<engine::Material> ShieldMaterial() {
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
  if (layer >= 0) go->SetLayer(layer);
  auto* collider = go->AddComponent<engine::BoxCollider>();
  collider->SetCenter({0, 0.5f, 0});
  collider->SetSize({1, 1, 0.3f});
  auto* models = engine::GameObject::Create("Models", &go->transform());
  models->transform().SetLocalPosition({0, 0.5f, 0});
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
  DestroyShield(shield);
  if (!shield) {
    auto* go = engine::GameObject::Create("ShieldAbility", &board.transform());
    shield = go->AddComponent<ShieldAbility>();
    go->AddComponent<ShieldAbilityRaiser>();
  } else if (shield->transform().parent() != &board.transform()) {
    shield->transform().SetParent(&board.transform(), true);
  }
  const engine::Vector3Int cell = board.WorldCell();
  float z = 0;
  if (AimingTrigger* line = board.AimingLine()) {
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
    if (!piece) continue;
    piece->Kill();
    engine::Destroy(&piece->gameObject());
  }
  shield->_activeShieldAbilityPiecesInSection.clear();
}

int ShieldPieceHealth(int characterMaxHealth, int diminisher) { return characterMaxHealth / std::max(1, diminisher); }

}  // namespace Quenzo::AbilityEffects
