/*
 * Forwards each brick report to the service or character part that keeps the count, looked up
 * afresh on every call; a report with no receiver is dropped.
 */
#include "shell/BrickKillTally.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"

namespace Quenzo {

// Unregisters here as well as in OnDestroy, so the service does not keep a pointer to a destroyed
// tally.
BrickKillTally::~BrickKillTally() { Service<BrickKillCounters>::Unregister(this); }

void BrickKillTally::Awake() { Service<BrickKillCounters>::Register(this, true); }

void BrickKillTally::OnDestroy() { Service<BrickKillCounters>::Unregister(this); }

void BrickKillTally::AddBricksBrokenFromQuest(int amount) {
  auto* service = Service<ProgressionService>::Get();
  if (auto* quest = service ? service->QuestProgression() : nullptr) quest->AddBricksBrokenFromQuest(amount);
}

// The amount is ignored: each call passes on one step of skill progress, whatever number it
// carries.
void BrickKillTally::AddSkillProgress(int /*amount*/) {
  if (auto* screens = Service<FlowScreens>::Get()) screens->AddSkillProgress();
}

void BrickKillTally::IncrementSkillsToAwardFromSkillBrickThisTurn(int amount) {
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  if (auto* skills = hero ? hero->GetPart<CharacterSkills>() : nullptr)
    skills->IncrementSkillsToAwardFromSkillBrickThisTurn(amount);
}

}  // namespace Quenzo
