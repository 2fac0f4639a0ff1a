/*
 * Runs the boss's body: its clips, its hovering flight, its flame and its blast on death. The
 * fight logics drive it through Hover, CustomAttack and FlameRow, and both attacks pass through
 * BattleCry, which lights the flame and hands back a wait that puts it out. Hovering is a routine
 * of its own that goes on during attacks, so the two share _hovering to choose the clip to return
 * to.
 */
#include "enemies/boss/EnemyBossBorgKing.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "config/EnemyConfig.h"
#include "enemies/actions/FlyingGlide.h"
#include "enemies/attacks/FlameBeam.h"
#include "enemies/kinds/PlainEnemy.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

namespace {

// Serves as both the clip's length and the wait in BattleCry, so the two stay in step.
constexpr float cBattleCrySeconds = 1.0f;
constexpr float cHitSeconds = 0.4f;

// Without a player or a clip of that name nothing happens, and the current clip plays on.
void PlayBossClip(engine::GameObject& go, const char* clip, float fade) {
  if (auto* player = go.GetComponent<engine::Animation>(); player && player->GetClip(clip))
    player->CrossFade(clip, fade);
}

}  // namespace

void EnemyBossBorgKing::Build(engine::GameObject& go, const std::shared_ptr<EnemyConfig>& config) {
  EnemyBodyStyle style{engine::PrimitiveType::Capsule, {0.45f, 0.6f, 0.3f, 1}, 1.1f, 1.6f, 0, false};
  // This puts the boss class on the object as its body, which the lookup after BuildStyledEnemy
  // depends on.
  style.makeBody = [](engine::GameObject& body) -> EnemyAnimated* { return body.AddComponent<EnemyBossBorgKing>(); };
  BuildStyledEnemy(go, config, style);
  auto* boss = go.GetComponent<EnemyBossBorgKing>();
  boss->_flameThrowerVFX = FlameBeam::AddTo(go, {0, 1.3f, 0.5f});
  auto* player = go.AddComponent<engine::Animation>();
  player->AddClip({"Idle", 1.0f, true, {}});
  player->AddClip({"Hit", cHitSeconds, false, {}});
  player->AddClip({"Kill", 1.0f, false, {}});
  player->AddClip({"Flying", 1.0f, true, {}});
  player->AddClip({"BattleCry", cBattleCrySeconds, false, {}});
}

float EnemyBossBorgKing::TimeSinceLastHit() const { return engine::Time::time() - _timeOfLastHit; }

void EnemyBossBorgKing::Init(const Quenzo::EnemyData& data, LevelSection* section) {
  EnemyAnimated::Init(data, section);
  // Said on every set-up, as a trace of which boss body came up; nothing is wrong.
  engine::Log::Info("Init2");
  PlayBossClip(gameObject(), "Idle", 0);
  if (auto* flame = _flameThrowerVFX.Get()) flame->Stop();
}

float EnemyBossBorgKing::AddDamage(float damageAmount, DamageType damageType,
                                   std::optional<DamageableStateParams> stateParams, bool isCriticalHit) {
  // The hit time is stamped after the base call, so anything run inside that call still measures
  // from the previous hit.
  const float taken = EnemyAnimated::AddDamage(damageAmount, damageType, stateParams, isCriticalHit);
  _timeOfLastHit = engine::Time::time();
  return taken;
}

void EnemyBossBorgKing::Stun() {
  // Hits in quick succession do not restart the clip; it plays again once cHitAnimationGap has
  // passed since the last stamped hit.
  if (TimeSinceLastHit() < cHitAnimationGap) return;
  PlayBossClip(gameObject(), "Hit", 0.1f);
}

void EnemyBossBorgKing::Kill() {
  EnemyAnimated::Kill();
  engine::Log::Info("Kill()");
  PlayBossClip(gameObject(), "Kill", 0.1f);
  // Its fall blasts what is left of the board.
  if (LevelSection* section = Section())
    section->StartAreaDamageRoutine(transform().position(), 100, 50000,
                                    Config() ? Config()->DamageType : DamageType::Standard, false, true);
}

void EnemyBossBorgKing::Hover() {
  _hovering = true;
  // The orbit is centred on wherever the boss stands at this moment, so it has to be at its own
  // cell when this is called. Calling again moves the centre and replaces the running routine.
  _hoverTarget = transform().localPosition();
  StopRoutine(_hoverRoutine);
  _hoverRoutine = StartRoutine(HoverRoutine());
}

void EnemyBossBorgKing::SendGraphEvent(const char* event) {
  // While hovering, this event makes the orbit let go of the position, so that it does not fight
  // another movement; HoverRoutine takes over again by itself.
  if (_hovering && event && std::string_view(event) == "STOP") _hoverHeld = true;
  Enemy::SendGraphEvent(event);
}

engine::Routine EnemyBossBorgKing::HoverRoutine() {
  PlayBossClip(gameObject(), "Flying", 0.1f);
  // At 1 the boss follows the orbit from the first frame; the value drops to 0 after a hold, to
  // ease back in.
  float blend = 1;
  while (_hovering) {
    const engine::Vector3 at = transform().localPosition();
    if (_hoverHeld) {
      // Back over its cell: the entrance's glide has brought it home.
      const float dx = at.x - _hoverTarget.x, dz = at.z - _hoverTarget.z;
      // Height is left out, so the boss counts as home when it is above or below the cell.
      if (dx * dx + dz * dz < FlyingGlide::cArrivalDistance * FlyingGlide::cArrivalDistance) {
        _hoverHeld = false;
        blend = 0;
      }
    }
    if (!_hoverHeld) {
      const float t = engine::Time::time();
      // Sideways and depth swing together, by up to 2 and 1, in about 12.6 seconds; height swings
      // by up to 0.5 at twice that rate.
      const engine::Vector3 orbit =
          _hoverTarget + engine::Vector3(2 * std::sin(t / 2), 0.5f * std::sin(t), std::sin(t / 2));
      transform().SetLocalPosition(blend >= 1 ? orbit : engine::Lerp(at, orbit, blend));
      blend = std::min(1.0f, blend + engine::Time::deltaTime() / cHoverBlendSeconds);
    }
    co_await engine::NextFrame();
  }
}

void EnemyBossBorgKing::CustomAttack() {
  Enemy::EnemyTurnStart();
  StartRoutine(AttackRoutine());
}

engine::Routine EnemyBossBorgKing::AttackRoutine() {
  SetIsDoingSpecialRoutine(true);
  co_await BattleCry();
  SetIsDoingSpecialRoutine(false);
}

// Flame and clip start at the call itself, but their ending sits inside the returned condition, so
// the caller has to wait on it for the flame to go out.
engine::WaitUntil EnemyBossBorgKing::BattleCry() {
  engine::Ref<FlameBeam> flame = _flameThrowerVFX;
  if (flame) {
    flame->Play();
    flame->PointAt(transform().position() + transform().forward() * 2 + engine::Vector3(0, -1, 0));
  }
  PlayBossClip(gameObject(), "BattleCry", 0.1f);
  const float ends = engine::Time::time() + cBattleCrySeconds;
  _battleCryEndsAt = ends;
  engine::Ref<EnemyBossBorgKing> self(this);
  return engine::WaitUntil([self, flame, ends] {
    // If the boss is gone the wait ends at once instead of holding up its caller.
    if (!self) return true;
    if (engine::Time::time() < ends) return false;
    PlayBossClip(self->gameObject(), self->_hovering ? "Flying" : "Idle", 1.0f);
    // A later cry keeps its own flame.
    if (flame && self->_battleCryEndsAt <= ends) flame->Stop();
    return true;
  });
}

void EnemyBossBorgKing::AimFireAtLocation(engine::Vector3 target) {
  // Height is dropped after normalising, so the result can be shorter than 1: an offset of (3, -4,
  // 0) gives (0.6, 0, 0).
  engine::Vector3 d = (target - transform().position()).Normalized();
  d.y = 0;
  _facingTarget = d;
}

engine::Routine EnemyBossBorgKing::FlameRow(int localZ, int width, std::function<void(int)> flamePositionCallback) {
  co_await BattleCry();
  engine::Ref<FlameBeam> flame = _flameThrowerVFX;
  // The end of the cry has put the flame out, so it is lit again for the sweep.
  if (flame) flame->Play();
  // Every column the sweep reaches is reported, however far one frame carries it.
  int reported = -1;
  float t = 0;
  while (true) {
    t += engine::Time::deltaTime() * cFlameRowSpeed;
    // The clamp makes the last step land exactly on the full width, so the callback receives the
    // width itself as a final column: 0 to 8 for a width of 8.
    const float c = std::clamp(t, 0.0f, 1.0f);
    const engine::Vector3 local(static_cast<float>(width) * c, 0, static_cast<float>(localZ));
    const engine::Transform* space = transform().parent();
    const engine::Vector3 world = space ? space->TransformPoint(local) : local;
    const int column = static_cast<int>(std::floor(local.x));
    // With a width of 8, a step of t from 0.2 to 0.45 moves x from 1.6 to 3.6, and columns 2 and 3
    // are both reported in that frame.
    while (reported < column) {
      ++reported;
      if (flamePositionCallback) flamePositionCallback(reported);
    }
    if (flame) flame->PointAt(world);
    AimFireAtLocation(world);
    co_await engine::NextFrame();
    // Checked after the frame has passed, so the flame is seen at the far end before it stops.
    if (t >= 1) break;
  }
  if (flame) flame->Stop();
  ResetAimDirection();
}

}  // namespace Quenzo
