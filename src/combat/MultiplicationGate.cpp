/*
 * Turns a ball passing a gate into a fan of balls. Setup corrects the settings and lays out posts,
 * banner, collider and label. On a hit, HitMultiplicationGate spawns the clones together or burst
 * by burst, with GetLaunchDirections supplying the angles both ways. The fan's first direction is
 * reserved for the entering ball, so an amount of n adds n - 1 clones. A negative amount stands
 * for division, which DivisionGateCheck handles by counting balls.
 */
#include "combat/MultiplicationGate.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/MultiplicationGateConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {

// Null when there is no finder; the callers then use their own default values.
const MultiplicationGateConfig* GateConfig() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->MultiplicationGateConfig() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- set-up and look

void MultiplicationGate::Setup() {
  if (_sizeMultiplierOnceCloned == 0) _sizeMultiplierOnceCloned = 1;
  // With at most 170 degrees the outermost balls stay within 85 degrees of the incoming direction,
  // so none is sent backwards.
  _launchAngleMaxWidth = std::clamp(_launchAngleMaxWidth, 0.0f, 170.0f);
  _forceOncePhysicsAdded = std::max(_forceOncePhysicsAdded, 0.1f);
  // A new set-up starts the division count afresh.
  _divideProjectileCount = 0;
  SetColor();
  SetSize();
  SetText();
}

void MultiplicationGate::SetColor() {
  auto* banner = _bannerMeshRenderer.Get();
  if (!banner) return;
  engine::MaterialPropertyBlock block;
  // Reads the present block first, so properties other than the colour survive the write.
  banner->GetPropertyBlock(block);
  block.SetColor("_Color", _color);
  banner->SetPropertyBlock(block);
}

void MultiplicationGate::SetSize() {
  const float w = _size.x, h = _size.y;
  if (auto* post = _leftPost.Get()) {
    post->transform().SetLocalPosition({w / 2, 0, 0});
    post->transform().SetLocalScale({1, h, 1});
  }
  if (auto* post = _rightPost.Get()) {
    post->transform().SetLocalPosition({-w / 2, 0, 0});
    post->transform().SetLocalScale({1, h, 1});
  }
  if (auto* banner = _banner.Get()) {
    const float depth = banner->transform().localScale().z;
    banner->transform().SetLocalScale({w, h, depth});
  }
  if (auto* box = _boxCollider.Get()) {
    // The centre sits at half the height, so the box stands on the gate's origin: a height of 4
    // covers y 0 to 4.
    box->SetCenter({0, h / 2, 0});
    box->SetSize({w, h, 0.25f});
  }
  if (auto* text = _text.Get()) {
    engine::Vector3 at = text->transform().localPosition();
    at.y = h / 2 + _textPosYOffset;
    text->transform().SetLocalPosition(at);
  }
}

// An amount of 3 reads "x3", or "+3" when the clones get physics, and -2 reads "/2". The custom
// text replaces all of this when the amount is not to be shown.
std::string MultiplicationGate::LabelText() const {
  if (!_setTextToMultiplyAmount) return _customTextString;
  if (_multiplyAmount > 0) return (_addPhysicsToBallsOnceMultiplied ? "+" : "x") + std::to_string(_multiplyAmount);
  return "/" + std::to_string(std::abs(_multiplyAmount));
}

void MultiplicationGate::SetText() {
  if (auto* text = _text.Get()) text->text = LabelText();
}

// ---------------------------------------------------------------- the fan

engine::Vector3 MultiplicationGate::TakeBallContact(Projectile& ball, const engine::RaycastHit& hit,
                                                    engine::Vector3 rayDirection, engine::Vector3 direction) {
  (void)hit;
  // The ball works out the contact and its new direction; the gate only passes itself along.
  return ball.HandleMultiplicationGateCollision(rayDirection, *this, direction);
}

int MultiplicationGate::MaxBurstAmount() const {
  const auto* config = GateConfig();
  // Never below 1: with a limit of 0, LaunchDirectionBursts would take nothing from the remainder
  // and loop forever.
  return std::max(1, config ? config->MaxBurstAmount : 10);
}

std::vector<engine::Vector3> MultiplicationGate::GetLaunchDirections(int multiplyAmount,
                                                                     engine::Vector3 direction) const {
  std::vector<engine::Vector3> out;
  if (multiplyAmount < 1) return out;
  const float n = static_cast<float>(multiplyAmount);
  const float w = _launchAngleMaxWidth;
  out.reserve(static_cast<size_t>(multiplyAmount));
  for (int i = 0; i < multiplyAmount; ++i) {
    // Cuts the width into n equal slices and aims at the middle of each. A width of 90 with 3
    // balls gives -30, 0 and 30 degrees; a single ball gets 0 and flies straight on.
    const float angle = w / n * static_cast<float>(i) + w / (2 * n) - w / 2;
    out.push_back(engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * direction);
  }
  return out;
}

std::vector<std::vector<engine::Vector3>> MultiplicationGate::LaunchDirectionBursts(engine::Vector3 direction) const {
  std::vector<std::vector<engine::Vector3>> bursts;
  const int limit = MaxBurstAmount();
  // An amount of 25 with a limit of 10 gives bursts of 10, 10 and 5, each spread over the full
  // width. Zero or a negative amount gives no bursts.
  for (int remaining = _multiplyAmount; remaining > 0;) {
    const int k = std::min(remaining, limit);
    bursts.push_back(GetLaunchDirections(k, direction));
    remaining -= k;
  }
  return bursts;
}

engine::Vector3 MultiplicationGate::GetFirstLaunchDirection(engine::Vector3 direction) const {
  // Has to use the size of the first burst, because the angles depend on how many balls share the
  // fan. This is the direction that the clone loops leave out.
  const int k = _launchInBursts ? std::min(MaxBurstAmount(), _multiplyAmount) : _multiplyAmount;
  // A gate that does not multiply leaves the direction alone; its fan would be empty and have no
  // front.
  if (k < 1) return direction;
  return GetLaunchDirections(k, direction).front();
}

bool MultiplicationGate::DivisionGateCheck() {
  // For an amount of -3 the answers run false, false, true and then start over. An amount of 0
  // counts as 1, so each ball gets true.
  const int every = std::max(1, std::abs(_multiplyAmount));
  if (++_divideProjectileCount >= every) {
    _divideProjectileCount = 0;
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- clones

void MultiplicationGate::HitMultiplicationGate(Projectile& projectileToClone) {
  // Without a given direction the fan opens around the way the ball is facing.
  HitMultiplicationGate(projectileToClone, projectileToClone.transform().forward());
}

void MultiplicationGate::HitMultiplicationGate(Projectile& projectileToClone, engine::Vector3 direction) {
  _projectilesPassed.emplace_back(&projectileToClone);
  if (!_firstPassLogged) {
    // Once a gate: enough for a played log to show which gates the volleys went through.
    _firstPassLogged = true;
    const auto kind = CloneKind(projectileToClone);
    engine::Log::Info("[MultiplicationGate] '" + LabelText() + "' gate multiplies its first ball into " +
                      std::to_string(_multiplyAmount) + (_launchInBursts ? " in bursts" : "") + " of '" +
                      KindName(kind.get()) + "'" + (_addPhysicsToBallsOnceMultiplied ? " with physics" : ""));
  }
  const auto* config = GateConfig();
  const float punch = config ? config->MultiplicationGateCollisionPunch : 0.1f;
  // Finishes a punch still under way, so the next one starts from the resting scale and quick hits
  // do not distort the gate.
  engine::Tween::CompleteTweensOf(&transform());
  engine::Tween::PunchScale(transform(), engine::Vector3::one * punch, 0.1f, 1, 1.0f);
  // Bursts outlast this call, so the routine gets a reference it can test and a clone kind settled
  // now, while the ball surely exists.
  if (_launchInBursts)
    StartRoutine(CloneProjectileAndLanchInBursts(engine::Ref<Projectile>(&projectileToClone),
                                                 CloneKind(projectileToClone), direction));
  else
    CloneProjectilesFromMultiplicationGate(projectileToClone, direction);
}

std::string MultiplicationGate::KindName(const ProjectileConfig* kind) {
  if (!kind) return "?";
  return kind->SkillConfig() ? kind->SkillConfig()->UniqueID : kind->name();
}

// A kind set on the gate wins over the entering ball's own.
std::shared_ptr<ProjectileConfig> MultiplicationGate::CloneKind(const Projectile& projectile) const {
  return _projectileConfigToSpawn ? _projectileConfigToSpawn : projectile.ProjectilesConfigShared();
}

Projectile* MultiplicationGate::LaunchClone(const std::shared_ptr<ProjectileConfig>& kind,
                                            const std::shared_ptr<ProjectileConfig>& fallback, engine::Vector3 position,
                                            engine::Vector3 direction) {
  // A kind without a template borrows the fallback's, yet the clone is still configured as that
  // kind below.
  const ProjectileConfig* withTemplate = kind && !kind->Prefab.empty() ? kind.get() : fallback.get();
  if (!withTemplate || withTemplate->Prefab.empty()) {
    engine::Log::Error("[MultiplicationGate] No ball template to clone on '" + gameObject().name() + "'");
    return nullptr;
  }
  auto* go = engine::ObjectPool::Instance().Spawn(withTemplate->Prefab.name, position,
                                                  engine::Quaternion::LookRotation(direction));
  auto* clone = go ? go->GetComponent<Projectile>() : nullptr;
  if (!clone) return nullptr;
  clone->SetProjectileConfig(kind ? kind : fallback);
  clone->InitFromMultiplicationGate(direction, *this);
  return clone;
}

void MultiplicationGate::CloneProjectilesFromMultiplicationGate(Projectile& projectile, engine::Vector3 direction) {
  const auto kind = CloneKind(projectile);
  const auto& own = projectile.ProjectilesConfigShared();
  const auto fan = GetLaunchDirections(_multiplyAmount, direction);
  const engine::Vector3 from = projectile.transform().position();
  // Starts at 1 because the entering ball takes direction 0: an amount of 3 spawns 2 clones. Each
  // begins 0.15 along its own direction, so they do not all start on one point.
  for (size_t i = 1; i < fan.size(); ++i) LaunchClone(kind, own, from + fan[i] * 0.15f, fan[i]);
}

engine::Routine MultiplicationGate::CloneProjectileAndLanchInBursts(engine::Ref<Projectile> projectile,
                                                                    std::shared_ptr<ProjectileConfig> kind,
                                                                    engine::Vector3 direction) {
  // Taken before the first wait, so the fallback remains available after the ball has gone.
  const auto own = projectile ? projectile->ProjectilesConfigShared() : nullptr;
  const auto* config = GateConfig();
  const float delay = config ? config->BurstDelay : 0.1f;
  // The gate's position stands in when the ball is already gone at the start.
  engine::Vector3 from = projectile ? projectile->transform().position() : transform().position();
  bool first = true;
  for (const auto& burst : LaunchDirectionBursts(direction)) {
    // The entering ball reads afresh at each burst; once it is gone the last place stands.
    if (auto* ball = projectile.Get()) from = ball->transform().position();
    // The first burst's first direction is the entering ball's own; later bursts send all.
    for (size_t i = first ? 1 : 0; i < burst.size(); ++i) LaunchClone(kind, own, from + burst[i] * 0.15f, burst[i]);
    first = false;
    // The first burst leaves at once and the delay spaces the later ones. An amount of 25 with a
    // limit of 10 spawns 9, 10 and 5 clones.
    co_await engine::WaitForSeconds(delay);
  }
}

}  // namespace Quenzo
