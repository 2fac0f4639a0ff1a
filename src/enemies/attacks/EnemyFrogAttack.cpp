/*
 * Turns the enemy to the player's character, sends the tongue out and deals the damage a frame
 * later, without waiting for the tongue to arrive. The target passed in is not used;
 * PlayerCharacter() supplies it. The tongue's two tweens are not awaited, so the routine ends
 * before the tongue is back.
 */
#include "enemies/attacks/EnemyFrogAttack.h"

#include "combat/Character.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
constexpr float cFrogAttackClipSeconds = 0.6f;
}

// Gives 0 without an enemy. In the new meta the base is 3, so a difficulty of 1.5 makes 4.5.
float EnemyFrogAttack::FrogDamage() const {
  const Enemy* enemy = OwnEnemy();
  if (!enemy) return 0;
  // The ally's critical flag is dropped.
  const ThrowDamage damage = ThrowDamageFor(*enemy, 3);
  return damage.baseDamage * damage.multiplier;
}

engine::Routine EnemyFrogAttack::AttackRoutine(engine::Ref<Damageable> /*target*/) {
  Enemy* enemy = OwnEnemy();
  engine::Ref<Character> character(PlayerCharacter());
  if (!enemy || !character) co_return;
  engine::Transform& body = enemy->transform();
  engine::Vector3 flat = character->transform().position() - body.position();
  flat.y = 0;
  // When both stand on one spot there is no direction to look in, so the turn is skipped.
  if (flat.SqrMagnitude() > 1e-10f) {
    engine::Tween turn =
        engine::Tween::Rotate(body, engine::Quaternion::LookRotation(flat).EulerAngles(), cTurnSeconds);
    co_await turn;
  }
  // Either may have gone or died during the turn.
  if (!character || !enemy->Alive()) co_return;
  const float clip = ClipLength(enemy->gameObject(), "Attack", cFrogAttackClipSeconds);
  if (auto* player = enemy->GetComponent<engine::Animation>(); player && player->GetClip("Attack"))
    player->CrossFade("Attack", 0.1f);
  // Aims half a unit above the character's origin. A 0.6 s clip gives the tongue 0.6 / 2.5 = 0.24
  // s to get there.
  if (engine::Transform* tongue = _frogTongueBoneTransform.Get())
    engine::Tween::Move(*tongue, character->transform().position() + engine::Vector3(0, 0.5f, 0), clip / 2.5f);
  co_await engine::NextFrame();
  if (character && character->Alive())
    character->AddDamage(FrogDamage(), enemy->Config() ? enemy->Config()->DamageType : DamageType::Standard,
                         std::nullopt, false);
  // The delay lets the way out finish first: with a 0.6 s clip that takes 0.24 s, and the way back
  // starts after 0.25 s.
  if (engine::Transform* tongue = _frogTongueBoneTransform.Get())
    engine::Tween::LocalMove(*tongue, engine::Vector3::zero, clip / 2.5f).SetDelay(0.25f);
  co_await engine::NextFrame();
}

}  // namespace Quenzo

namespace Quenzo {

void EnemyFrogAttack::AddTo(engine::GameObject& go, const EnemyConfig* /*config*/) {
  auto* attack = go.AddComponent<EnemyFrogAttack>();
  auto* tongue = engine::GameObject::Create("Tongue", &go.transform());
  tongue->transform().SetLocalPosition({0, 0.5f, 0.3f});
  attack->_frogTongueBoneTransform = &tongue->transform();
  // An animation player already on the object is used, and one is added only when there is none.
  auto* player = go.GetComponent<engine::Animation>();
  if (!player) player = go.AddComponent<engine::Animation>();
  player->AddClip({"Attack", 0.6f, false, {}});
}

}  // namespace Quenzo
