/*
 * Catches balls, holds them for a moment and sends them back to the player. ProjectileHit hangs
 * the ball under the model and eases it inward, then ReleaseRoutine pauses and calls Release; Kill
 * and OnDisable cut this short through ReleaseAll. _projectilesInWeb records which balls are held,
 * so whichever path comes first lets a ball go and a later one finds nothing to do. The look is
 * picked at Init from the neighbouring level records, and its alpha then follows the health.
 */
#include "level/objects/bricks/WebBrick.h"

#include <algorithm>

#include "combat/Projectile.h"
#include "config/BrickConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "level/objects/BrickModelParts.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

// Front counts when it is the sole neighbour or when all four are there. Left with front gives the
// left look, left with right gives the shared one, and so does having no neighbour at all.
WebBrick::BrickModel WebBrick::ModelFor(bool behind, bool left, bool right, bool front) {
  if (behind && left && right && front) return BrickModel::BricksAllAroundModel;
  if (behind || left || right) {
    if (behind || (left && right)) return BrickModel::BricksBothSidesOrBehindModel;
    return left ? BrickModel::BrickOnLeftModel : BrickModel::BrickOnRightModel;
  }
  return front ? BrickModel::BrickInFrontModel : BrickModel::BricksBothSidesOrBehindModel;
}

void WebBrick::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  Brick::Init(brickData, levelSection);
  _projectilesInWeb.clear();
  CalculateModelBasedOnSurroundingBricks();
  // Full alpha again, as a reused web may still carry the fade of its last life.
  UpdateColorOnAllRenderers({1, 1, 1, 1});
  _isNeededForComplete = false;
}

void WebBrick::CalculateModelBasedOnSurroundingBricks() {
  const engine::Vector3Int at = GridPosition();
  bool behind = false, left = false, right = false, front = false;
  // The level records, not the live bricks: the look is the authored one.
  auto* section = Section();
  // Without a section or its data no neighbour is found, and ModelFor falls back to the shared
  // look.
  if (const auto* data = section ? section->GetLevelSectionData().get() : nullptr)
    for (const auto& record : data->BrickData) {
      if (record.PositionY != at.y) continue;
      // For a web at x 3, z 5, a record at x 3, z 6 gives dx 0 and dz 1, which is behind; one at x
      // 2, z 5 is on the left. Diagonal neighbours match none of the four tests.
      const int dx = record.PositionX - at.x, dz = record.PositionZ - at.z;
      behind = behind || (dx == 0 && dz == 1);
      front = front || (dx == 0 && dz == -1);
      left = left || (dx == -1 && dz == 0);
      right = right || (dx == 1 && dz == 0);
    }
  TurnOnCorrectModel(ModelFor(behind, left, right, front));
}

engine::GameObject* WebBrick::LookOf(BrickModel brickModel) const {
  switch (brickModel) {
    case BrickModel::BrickInFrontModel:
      return _brickInFrontModel.Get();
    case BrickModel::BrickOnLeftModel:
      return _brickOnLeftModel.Get();
    case BrickModel::BrickOnRightModel:
      return _brickOnRightModel.Get();
    case BrickModel::BricksAllAroundModel:
      return _bricksAllAroundModel.Get();
    case BrickModel::BricksBothSidesOrBehindModel:
      return _brickBothSidesOrBehindModel.Get();
  }
  // Reached just for a value outside the enum. TurnOnCorrectModel skips a null look, as it does
  // one that was not set.
  return nullptr;
}

void WebBrick::TurnOnCorrectModel(BrickModel brickModel) {
  _shownModel = brickModel;
  // Goes through all five looks, switching off the others as well as showing the chosen one, so no
  // earlier look stays visible.
  for (auto look : {BrickModel::BrickInFrontModel, BrickModel::BrickOnLeftModel, BrickModel::BrickOnRightModel,
                    BrickModel::BricksAllAroundModel, BrickModel::BricksBothSidesOrBehindModel})
    if (auto* go = LookOf(look)) go->SetActive(look == brickModel);
}

float WebBrick::AddDamage(float damageAmount, DamageType /*damageType*/,
                          std::optional<DamageableStateParams> /*stateParams*/, bool /*isCriticalHit*/) {
  if (!Alive()) return 0;
  if (auto* model = _model.Get()) {
    const float scale = _brickConfig ? _brickConfig->DamageTakenScale : 0.8f;
    // The running tween is ended first, and both scales start from the initial one, so quick hits
    // do not shrink the model further and further.
    engine::Tween::KillTweensOf(&model->transform());
    model->transform().SetLocalScale(_modelInitialScale * scale);
    engine::Tween::Scale(model->transform(), _modelInitialScale, 0.4f).SetEase(engine::Ease::OutElastic);
  }
  // Reports the health really lost: a hit of 5 on a health of 3 returns 3, leaves 0 and leads to
  // Kill.
  float taken = 0;
  if (_health > 0) {
    const float before = _health;
    _health = std::max(_health - damageAmount, 0.0f);
    ReduceAlphaWithHealth();
    taken = std::min(damageAmount, before);
  }
  // Stands outside the block above, so a live web whose health is already 0 still dies at its next
  // hit, with 0 reported.
  if (_health <= 0) Kill();
  return taken;
}

void WebBrick::ReduceAlphaWithHealth() {
  // A starting health under 1 would divide by zero: such a web reads as whole while alive.
  const float ratio = _startingHealth >= 1 ? std::clamp(_health / static_cast<float>(_startingHealth), 0.0f, 1.0f)
                                           : (_health > 0 ? 1.0f : 0.0f);
  // Maps the ratio 0 to 1 onto alpha 0.5 to 1: a health of 3 out of 4 gives 0.875, and a nearly
  // broken web stays half visible.
  UpdateColorOnAllRenderers({1, 1, 1, ratio * 0.5f + 0.5f});
}

void WebBrick::ProjectileHit(Projectile& projectile) {
  engine::Ref<Projectile> ball(&projectile);
  // A ball striking again while held gets no second entry. Release erases one entry per call, so a
  // double would let the ball be sent back twice.
  if (std::find(_projectilesInWeb.begin(), _projectilesInWeb.end(), ball) == _projectilesInWeb.end())
    _projectilesInWeb.push_back(ball);
  engine::Transform* holder = _model ? &_model->transform() : &transform();
  projectile.transform().SetParent(holder, true);
  // One unit further along the ball's own forward axis. With the 0.2 seconds here and the pause in
  // ReleaseRoutine, a ball is held for about 0.275 seconds.
  const engine::Vector3 target = projectile.transform().position() + projectile.transform().forward();
  engine::Ref<WebBrick> self(this);
  engine::Tween::Move(projectile.transform(), target, 0.2f).SetEase(engine::Ease::OutSine).OnComplete([self, ball] {
    // The web or the ball may be gone when the move ends, and an inactive web cannot run the
    // routine.
    if (auto* web = self.Get(); web && ball && web->gameObject().activeInHierarchy())
      web->StartRoutine(web->ReleaseRoutine(ball));
  });
}

// The reference is taken by value because the routine goes on after its caller has returned.
engine::Routine WebBrick::ReleaseRoutine(engine::Ref<Projectile> projectile) {
  co_await engine::WaitForSeconds(0.075f);
  Release(projectile);
}

void WebBrick::Release(const engine::Ref<Projectile>& projectile) {
  const auto it = std::find(_projectilesInWeb.begin(), _projectilesInWeb.end(), projectile);
  // A ball that ReleaseAll let go during the pause is no longer listed, so the late routine stops
  // here and does not send it back again.
  if (it == _projectilesInWeb.end()) return;
  // The entry goes before the ball is looked at, so that of a destroyed ball is removed as well.
  _projectilesInWeb.erase(it);
  Projectile* ball = projectile.Get();
  if (!ball) return;
  // The move into the web is ended first, as it would pull against the return. The ball is then
  // unhooked in place and made collectable before it sets off.
  engine::Tween::KillTweensOf(&ball->transform());
  ball->transform().SetParent(nullptr, true);
  ball->SetIfProjectileCanCollect(true);
  ball->ReturnToPlayer();
}

void WebBrick::ReleaseAll() {
  // Loops over a copy, because Release erases from the list, which would invalidate both the loop
  // and the reference passed in.
  const auto held = _projectilesInWeb;
  for (const auto& ball : held) Release(ball);
  _projectilesInWeb.clear();
}

void WebBrick::Kill() {
  // The balls hang under the model the kill hides: they are let go first.
  ReleaseAll();
  Brick::Kill();
}

void WebBrick::OnSectionComplete() {
  if (auto* model = _model.Get()) model->SetActive(false);
  if (auto* c = Collider()) c->SetEnabled(false);
  SetIsDoingSpecialRoutine(false);
  // Balls still in the web are let go on this path too, through the ReleaseAll in Kill.
  if (Alive()) Kill();
}

void WebBrick::OnDisable() {
  // A move that ends on an inactive web starts no release, so the balls are let go here instead of
  // staying hung under it.
  ReleaseAll();
  Brick::OnDisable();
}

void WebBrick::DressModel(engine::GameObject& model) {
  // The model's own box is not drawn; the strands of the shown look are.
  for (auto* renderer : model.GetComponents<engine::MeshRenderer>()) renderer->SetEnabled(false);
  const engine::Color silk{0.92f, 0.92f, 0.97f, 1};
  // The looks are children of the model, so they shrink with it at a hit and vanish when it is
  // hidden.
  auto look = [&](const char* name) { return engine::GameObject::Create(name, &model.transform()); };
  auto strand = [&](engine::GameObject& parent, engine::Vector3 at, engine::Vector3 size, float yaw = 0) {
    auto* s = BrickModelParts::Add(parent, "Strand", engine::PrimitiveType::Box, at, size, silk);
    s->transform().SetLocalEulerAngles({0, yaw, 0});
  };
  auto* front = look("BrickInFront");
  strand(*front, {0, 0, 0.42f}, {1, 0.9f, 0.06f});
  strand(*front, {0, 0, 0}, {0.06f, 0.9f, 0.9f}, 0);
  auto* left = look("BrickOnLeft");
  strand(*left, {-0.42f, 0, 0}, {0.06f, 0.9f, 1});
  strand(*left, {0, 0, 0}, {1.2f, 0.06f, 0.06f}, 45);
  auto* right = look("BrickOnRight");
  strand(*right, {0.42f, 0, 0}, {0.06f, 0.9f, 1});
  strand(*right, {0, 0, 0}, {1.2f, 0.06f, 0.06f}, -45);
  auto* sides = look("BricksBothSidesOrBehind");
  strand(*sides, {0, 0, 0}, {1, 0.9f, 0.06f});
  strand(*sides, {0, 0, 0}, {1.3f, 0.06f, 0.06f}, 45);
  strand(*sides, {0, 0, 0}, {1.3f, 0.06f, 0.06f}, -45);
  auto* around = look("BricksAllAround");
  strand(*around, {0, 0, 0}, {1, 0.9f, 0.06f});
  strand(*around, {0, 0, 0}, {0.06f, 0.9f, 1});
  strand(*around, {0, 0, 0}, {1.3f, 0.06f, 0.06f}, 45);
  strand(*around, {0, 0, 0}, {1.3f, 0.06f, 0.06f}, -45);
  _brickInFrontModel = front;
  _brickOnLeftModel = left;
  _brickOnRightModel = right;
  _brickBothSidesOrBehindModel = sides;
  _bricksAllAroundModel = around;
  // Comes after the references are set, because LookOf reads them. It leaves one look showing
  // until Init picks by the neighbours.
  TurnOnCorrectModel(BrickModel::BricksBothSidesOrBehindModel);
}

}  // namespace Quenzo
