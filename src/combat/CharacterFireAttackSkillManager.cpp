/*
 * Runs the character's own attacks around a volley as two routines, one before the balls and one
 * after, which walk the same list and pick the skills by the timing in their configuration. The
 * order of adding is the order of firing. References to skills that are gone stay in the list and
 * are passed over, and an upgrade swaps the configuration in place, so a skill keeps its turn.
 */
#include "combat/CharacterFireAttackSkillManager.h"

#include "combat/CharacterFireAttackSkill.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void CharacterFireAttackSkillManager::Init() {
  auto& own = transform();
  // Runs from the last child down so that a removal cannot shift the index of a child still to be
  // visited.
  for (int i = own.childCount() - 1; i >= 1; --i) engine::Destroy(&own.GetChild(i)->gameObject());
}

void CharacterFireAttackSkillManager::AddActiveCharacterFireAttackSkill(CharacterFireAttackSkill& skill) {
  _activeCharacterFireAttackSkills.emplace_back(&skill);
}

void CharacterFireAttackSkillManager::ClearEquippedSkills() { _activeCharacterFireAttackSkills.clear(); }

void CharacterFireAttackSkillManager::UpgradeCharacterFireAttackSKillToConfig(
    const std::shared_ptr<CharacterFireAttackSkillElementConfig>& next) {
  const SkillConfig* owner = next ? next->SkillConfig() : nullptr;
  if (!owner) return;
  for (const auto& ref : _activeCharacterFireAttackSkills) {
    auto* skill = ref.Get();
    const auto& current = skill ? skill->FireAttackConfig() : nullptr;
    // Skills are matched by the id of the owning skill, not by configuration object, because each
    // level may have its own object.
    if (current && current->SkillConfig() && current->SkillConfig()->UniqueID == owner->UniqueID)
      skill->SetConfig(next);
  }
}

engine::Routine CharacterFireAttackSkillManager::FirePreShotFireAttacks() {
  // A copy: a skill added or cleared while one waits changes nothing of this volley.
  const auto skills = _activeCharacterFireAttackSkills;
  for (const auto& ref : skills) {
    auto* skill = ref.Get();
    // Holds its own share of the configuration, so the wait after Fire can still read it if the
    // skill is upgraded or destroyed meanwhile.
    const auto config = skill ? skill->FireAttackConfig() : nullptr;
    if (!config || config->CharacterFireAttackTiming() != CharacterFireAttackTiming::BeforeFiringProjectiles) continue;
    skill->Fire();
    co_await engine::WaitForSeconds(config->TimeToWaitBeforeLaunchingNextAttack());
  }
}

engine::Routine CharacterFireAttackSkillManager::FirePostShotFireAttacks() {
  const auto skills = _activeCharacterFireAttackSkills;
  bool first = true;
  for (const auto& ref : skills) {
    const auto config = ref ? ref->FireAttackConfig() : nullptr;
    if (!config || config->CharacterFireAttackTiming() != CharacterFireAttackTiming::AfterFiringProjectiles) continue;
    // Only the first matching skill's delay after the balls counts. With delays of 0.5 and 0.8 and
    // gaps of 0.2, the attacks come at 0.5 and 0.7 seconds.
    if (first) co_await engine::WaitForSeconds(config->TimeToWaitAfterBallsFired());
    first = false;
    // Gone while the volley waited: it fires nothing.
    auto* skill = ref.Get();
    if (!skill) continue;
    skill->Fire();
    co_await engine::WaitForSeconds(config->TimeToWaitBeforeLaunchingNextAttack());
  }
}

}  // namespace Quenzo
