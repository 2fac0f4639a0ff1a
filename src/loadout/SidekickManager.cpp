/*
 * Keeps the list of the character's live sidekicks and relays the character's battle events to
 * them. InitPart makes the subscriptions and holds their connections in members; the handlers then
 * pass the event on through ForEachCompanion. A granted skill level goes from SkillLevelGranted to
 * UpgradeSidekick, which destroys the skill's old sidekicks before it builds the new ones. Update
 * turns one horizontal direction that sidekicks read to place themselves, and
 * SidekicksDoingEndOfTurnAttack answers from the states the sidekicks set in their own turn-end
 * code.
 */
#include "loadout/SidekickManager.h"

#include <algorithm>

#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "loadout/Companions.h"
#include "loadout/Sidekick.h"

namespace Quenzo {

using engine::Vector3;

void SidekickManager::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  _begin = character.OnBattleBegin.Subscribe([this] { StartBattleBegin(); });
  _aim = character.OnEnteredAimingMode.Subscribe([this] { CharacterEnterAimingMode(); });
  _fired = character.OnFiredBalls.Subscribe([this] { PlayerFiredBalls(); });
  _volley = character.OnVolleyReturned.Subscribe([this] { StartTurnEndSequences(); });
  _won = character.OnBattleWon.Subscribe([this] { BattleComplete(); });
  _placed = character.OnPlaced.Subscribe([this] { CharacterTeleported(); });
}

void SidekickManager::AddActiveSidekick(Sidekick& sidekick) {
  sidekick.SetManager(this);
  _activeSidekicks.emplace_back(&sidekick);
}

void SidekickManager::UpgradeSidekick(const SidekickEquipableSkillElementConfig& next) {
  const SkillConfig* skill = next.SkillConfig();
  // Runs backwards so that an erase shifts only entries already visited. Empty references are
  // erased here too.
  for (size_t i = _activeSidekicks.size(); i-- > 0;) {
    Sidekick* s = _activeSidekicks[i].Get();
    const SkillConfig* owner = s && s->SidekickConfig() ? s->SidekickConfig()->SkillConfig() : nullptr;
    // The same skill is recognised by pointer or by equal UniqueID, so two config objects with one
    // id count as one skill.
    if (s && !(owner == skill || (owner && skill && owner->UniqueID == skill->UniqueID))) continue;
    if (s) engine::Destroy(&s->gameObject());
    _activeSidekicks.erase(_activeSidekicks.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A quantity of zero leaves the skill with no sidekicks, since the old ones are already gone.
  for (int n = 0; n < next.QuantityAtLevel; ++n) {
    engine::GameObject* go = next.EquipableSkillPrefab().Instantiate();
    Sidekick* sidekick = go ? go->GetComponent<Sidekick>() : nullptr;
    if (!sidekick) {
      engine::Log::Error("[SidekickManager] The template '" + next.EquipableSkillPrefab().name + "' makes no sidekick");
      if (go) engine::Destroy(go);
      // Further copies would come from the same template, so the loop ends; copies already made
      // stay.
      return;
    }
    // Added before Init, so the sidekick has its manager set while Init runs.
    AddActiveSidekick(*sidekick);
    sidekick->Init(next, Character());
  }
}

void SidekickManager::SkillLevelGranted(const SkillConfig& skill, int level) {
  for (const auto& element : skill.SkillElements())
    if (const auto* sidekick = element ? element->SidekickElement() : nullptr;
        sidekick && element->ItemLevel == level) {
      UpgradeSidekick(*sidekick);
      engine::Log::Info("[SidekickManager] " + skill.UniqueID + " at level " + std::to_string(level) + ": " +
                        std::to_string(_activeSidekicks.size()) + " sidekick(s)");
      // Only the first sidekick element with this level is applied.
      return;
    }
}

void SidekickManager::ClearSidekicks() {
  for (auto& s : _activeSidekicks)
    if (s) engine::Destroy(&s->gameObject());
  _activeSidekicks.clear();
}

void SidekickManager::StartBattleBegin() {
  ForEachCompanion(_activeSidekicks, [](Sidekick& s) { s.StartBattleBegin(); });
}
void SidekickManager::PlayerFiredBalls() {
  ForEachCompanion(_activeSidekicks, [](Sidekick& s) { s.PlayerFiredBalls(); });
}
void SidekickManager::StartTurnEndSequences() {
  ForEachCompanion(_activeSidekicks, [](Sidekick& s) { s.StartTurnEnd(); });
}
void SidekickManager::CharacterEnterAimingMode() {
  ForEachCompanion(_activeSidekicks, [](Sidekick& s) { s.CharacterEnterAimingMode(); });
}
void SidekickManager::BattleComplete() {
  ForEachCompanion(_activeSidekicks, [](Sidekick& s) { s.BattleComplete(); });
}

void SidekickManager::CharacterTeleported() {
  Quenzo::Character* character = Character();
  if (!character) return;
  ForEachCompanion(_activeSidekicks, [character](Sidekick& s) { s.TeleportToCharacter(*character); });
}

bool SidekickManager::SidekicksDoingEndOfTurnAttack() {
  auto* flow = Service<GameFlow>::Get();
  auto* board = Service<BattleBoard>::Get();
  if (!flow || !flow->IsGameInProgress() || !board) return false;
  // This query has a side effect: each call on a completed board forwards BattleComplete again, so
  // that handler must bear repeats.
  if (board->IsBattleComplete()) {
    BattleComplete();
    return false;
  }
  return std::any_of(_activeSidekicks.begin(), _activeSidekicks.end(), [](const engine::Ref<Sidekick>& ref) {
    const Sidekick* s = ref.Get();
    return s && s->SidekickConfig() &&
           s->SidekickConfig()->SidekickAttackType() == SidekickAttackType::EndOfTurnAttack &&
           s->SidekickState() == SidekickState::Attacking;
  });
}

// A quarter turn about the up axis: (0, 0, -1) gives (-1, 0, 0), and a zero direction stays zero.
Vector3 SidekickManager::EasedRotatorXDirection() const {
  return engine::Quaternion::AngleAxis(90, Vector3::up) * _easedRotatorZDirection;
}

void SidekickManager::Update() {
  Quenzo::Character* character = Character();
  if (!character) return;
  const Vector3 forward = character->transform().forward();
  // A zero direction has no angle to turn from, so it starts at the character's forward and swings
  // round from there.
  if (_easedRotatorZDirection.SqrMagnitude() < 1e-10f) _easedRotatorZDirection = forward;
  // Each frame covers a share of the angle still left to the character's back: at 180 degrees and
  // a 0.02 s frame, 180 * 0.02 * 2.5 turns it by 9 degrees, and later steps shrink.
  const float a = engine::SignedAngle(_easedRotatorZDirection, forward * -1.0f, Vector3::up);
  Vector3 turned = engine::Quaternion::AngleAxis(a * engine::Time::deltaTime() * cRotateSpeed, Vector3::up) *
                   _easedRotatorZDirection;
  turned.y = 0;
  // Keeps the direction at unit length on the ground plane. Zero stands for a collapsed direction,
  // which the next Update seeds again.
  _easedRotatorZDirection = turned.Magnitude() < 1e-5f ? Vector3::zero : turned.Normalized();
}

}  // namespace Quenzo
