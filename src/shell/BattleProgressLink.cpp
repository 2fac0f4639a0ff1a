/*
 * Registers one component under two service interfaces and passes battle events on to quest
 * progression. In the other direction, EquippedSkills turns the hero's active skills into save
 * records. When a service, the quest or the hero is not there, events are dropped and the skill
 * list comes back empty.
 */
#include "shell/BattleProgressLink.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/SkillConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameScenes.h"

namespace Quenzo {

// Repeats the unregistering for an object destroyed without an OnDestroy call, so both calls may
// run for the same object.
BattleProgressLink::~BattleProgressLink() { OnDestroy(); }

void BattleProgressLink::Awake() {
  Service<BattleProgress>::Register(this, true);
  Service<EquippedSkillsSource>::Register(this, true);
}

void BattleProgressLink::OnDestroy() {
  Service<BattleProgress>::Unregister(this);
  Service<EquippedSkillsSource>::Unregister(this);
}

void BattleProgressLink::QuestBattleComplete(BattleSection& /*section*/) {
  // An authored section played on its own belongs to no quest: there is nothing to count.
  if (MainScenePlaysASection()) {
    engine::Log::Info(
        "[BattleProgressLink] The section's battle is won; it belongs to no quest, so no quest counts it");
    return;
  }
  if (auto* progression = CurrentQuestProgression()) progression->QuestBattleComplete();
}

void BattleProgressLink::CacheSaveCheckpoint() {
  // The won battle reaches the disk too, so a killed game resumes after it.
  if (auto* service = Service<ProgressionService>::Get(); service && service->QuestProgression()) {
    // The checkpoint is taken before the write, so that the write can include it. With no quest
    // progression neither step runs.
    service->CacheSaveCheckpoint();
    service->SaveToDisk();
  }
}

void BattleProgressLink::AddPointsToCurrentQuestLevelPoints(int points) {
  if (auto* progression = CurrentQuestProgression()) progression->AddPointsToCurrentQuestLevelPoints(points);
}

std::vector<ClientServerShared::CharacterSkillsAndLevel> BattleProgressLink::EquippedSkills() const {
  std::vector<ClientServerShared::CharacterSkillsAndLevel> list;
  auto* controller = Service<PlayerController>::Get();
  Character* character = controller ? controller->Character() : nullptr;
  const auto* skills = character ? character->GetPart<CharacterSkills>() : nullptr;
  // An empty list can mean a hero without active skills or no hero at all; the caller cannot tell
  // the two apart.
  if (!skills) return list;
  for (const auto& active : skills->ActiveEquipableSkills()) {
    // Copied field by field into a record of its own, so later changes to the hero's skills do not
    // reach the returned list.
    ClientServerShared::CharacterSkillsAndLevel saved;
    saved.SkillConfigUniqueID = active.SkillConfigUniqueID;
    saved.SkillQuantityOwned = active.SkillQuantityOwned;
    saved.SkillLevel = active.SkillLevel;
    saved.TimeStampFirstEquipped = active.TimeStampFirstEquipped;
    list.push_back(saved);
  }
  return list;
}

}  // namespace Quenzo
