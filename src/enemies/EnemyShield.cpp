/*
 * Runs a breakable shield whose boards fly off as its health falls. Init sets the health and
 * shuffles the front boards, AddDamage throws those whose threshold was passed, and Kill throws
 * the back ones. A board's kinematic flag marks it as still attached, and thrown boards are listed
 * so that OnDestroy can remove them.
 */
#include "enemies/EnemyShield.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "level/objects/BrickServices.h"

namespace Quenzo {

namespace {
// Front board i comes off below these fractions of the shield's health.
constexpr float cBoardThresholds[] = {0.75f, 0.5f, 0.25f};
}  // namespace

void EnemyShield::Awake() {
  _shieldColliders.clear();
  for (auto* collider : gameObject().GetComponentsInChildren<EnemyShieldCollider>(true)) {
    collider->Init(*this);
    _shieldColliders.emplace_back(collider);
  }
}

void EnemyShield::Init(float health) {
  Hittable::Init(nullptr);
  if (auto* model = _modelContainer.Get()) _initialModelScale = model->transform().localScale();
  SetHealth(health, static_cast<int>(health));
  // Which board flies off first differs from shield to shield.
  const int count = static_cast<int>(_frontBoards.size());
  // Swapping each slot with itself or a later one shuffles the boards in place.
  for (int i = 0; i < count; ++i) std::swap(_frontBoards[i], _frontBoards[engine::Random::Range(i, count)]);
  EnableShieldCollision(true);
}

void EnemyShield::EnableShieldCollision(bool enable) {
  for (const auto& collider : _shieldColliders)
    if (auto* c = collider.Get()) c->gameObject().SetActive(enable);
}

float EnemyShield::AddDamage(float damageAmount, DamageType damageType,
                             std::optional<DamageableStateParams> stateParams, bool isCriticalHit) {
  const float dealt = Damageable::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
  if (auto* model = _modelContainer.Get()) {
    // Ends the previous bounce before starting anew. Scaling from the stored size keeps quick hits
    // from adding up, as 0.95 * 0.95 would.
    engine::Tween::KillTweensOf(&model->transform());
    model->transform().SetLocalScale(_initialModelScale * 0.95f);
    engine::Tween::Scale(model->transform(), _initialModelScale, 0.3f).SetEase(engine::Ease::OutElastic);
  }
  if (auto* markers = Service<HitMarkers>::Get())
    markers->ShowHitMarker(*this, damageAmount, isCriticalHit, damageType);
  const float fraction = StartingHealth() > 0 ? Health() / static_cast<float>(StartingHealth()) : 0.0f;
  for (std::size_t i = 0; i < std::size(cBoardThresholds) && i < _frontBoards.size(); ++i) {
    auto* board = _frontBoards[i].Get();
    // One heavy hit can throw several boards: 40 of 100 health is below 0.75 and 0.5, so boards 0
    // and 1 go. The kinematic test skips boards already thrown.
    if (fraction >= cBoardThresholds[i] || !board || !board->isKinematic()) continue;
    PopOff(*board);
    if (i == 0)
      if (auto* strap = _frontStrap.Get()) strap->SetActive(false);
  }
  return dealt;
}

void EnemyShield::Kill() {
  Hittable::Kill();
  for (const auto& ref : _backBoards)
    if (auto* board = ref.Get(); board && board->isKinematic()) PopOff(*board);
  if (auto* strap = _backStrap.Get()) strap->SetActive(false);
}

void EnemyShield::OnDestroy() {
  Hittable::OnDestroy();
  // Thrown boards left the shield's object; they go with it. The others go as its children.
  for (const auto& ref : _thrownBoards)
    if (auto* board = ref.Get()) engine::Destroy(&board->gameObject());
  _thrownBoards.clear();
}

// Detaches the board before physics takes over, so the shield's transform no longer carries it
// along.
void EnemyShield::PopOff(engine::Rigidbody& board) {
  board.transform().SetParent(nullptr, true);
  _thrownBoards.emplace_back(&board);
  board.SetIsKinematic(false);
  board.SetAngularVelocity(engine::Random::onUnitSphere() * 3.0f);
  board.SetVelocity((transform().right() + engine::Vector3::up) * 3.0f);
  StartRoutine(HideBoardRoutine(engine::Ref<engine::Rigidbody>(&board)));
}

// The board may be destroyed during the wait or the tween, so the Ref is checked after both. It is
// hidden here; destroying it is left to OnDestroy.
engine::Routine EnemyShield::HideBoardRoutine(engine::Ref<engine::Rigidbody> board) {
  co_await engine::WaitForSeconds(cBoardLifeSeconds);
  if (auto* b = board.Get()) {
    engine::Tween::Scale(b->transform(), engine::Vector3::zero, 0.3f).OnComplete([board] {
      if (auto* gone = board.Get()) gone->gameObject().SetActive(false);
    });
  }
}

}  // namespace Quenzo
