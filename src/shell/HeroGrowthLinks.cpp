/*
 * Hooks a hero's stats and skills to the running game through callbacks. Each callback looks its
 * service up when it is called and keeps no pointer, so a service may come or go after the
 * linking. Where one is missing the answer is false or 0, or nothing happens.
 */
#include "shell/HeroGrowthLinks.h"

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"

namespace Quenzo {

namespace {

ProgressionService* RunningProgressionService() { return Service<ProgressionService>::Get(); }

// Caches a checkpoint only; it asks for no write to disk.
void CommitSave() {
  if (auto* progress = Service<BattleProgress>::Get()) progress->CacheSaveCheckpoint();
}

}  // namespace

void LinkHeroGrowth(Character& hero) {
  if (auto* properties = hero.CharacterProperties()) {
    properties->SetSaveHook(CommitSave);
    properties->SetOverworldQuery([] {
      auto* progression = RunningProgressionService();
      return progression && progression->IsInOverworld();
    });
  }
  // Looked up on the object itself: the hero's own lookup is filled only once it wakes.
  if (auto* properties = hero.GetComponentInChildren<CharacterProperties>(true)) {
    // The profile's record is the one the extra-ball booster raises.
    properties->SetRedeemedBallsQuery([] {
      auto* profile = Service<ProfileService>::Get();
      auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
      auto* data = info ? info->ClientPlayerData() : nullptr;
      return data ? data->PlayerGeneralData()->RedeemedExtraBallCount : 0;
    });
  }
  auto* skills = hero.GetComponent<CharacterSkills>();
  // A hero without skills keeps the property hooks set above and gets nothing more.
  if (!skills) return;
  CharacterSkills::Links links;
  links.bricksBrokenFromQuest = [] {
    auto* progression = RunningProgressionService();
    auto* quest = progression ? progression->QuestProgression() : nullptr;
    return quest ? quest->BricksBrokenFromQuest() : 0;
  };
  links.savedBricksBrokenInQuest = [] {
    auto* progression = RunningProgressionService();
    auto* data = progression ? progression->PlayerData() : nullptr;
    return data ? data->PlayerActiveQuestData()->BricksBrokenInQuest : 0;
  };
  links.cacheSaveCheckpoint = CommitSave;
  links.skillProgressChanged = [] {
    if (auto* screens = Service<FlowScreens>::Get()) screens->RefreshSkillProgress();
  };
  skills->SetLinks(std::move(links));
  // Comes after SetLinks, so that the refresh can read the quest's brick counts through the links
  // just set.
  skills->RefreshSkillUpgradeLevelProgressFromQuest();
}

}  // namespace Quenzo
