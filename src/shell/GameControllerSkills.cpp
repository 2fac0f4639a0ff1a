// The game controller's skill choices: offered while the hero has earned one.
#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "level/BattleSection.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterSkills.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"

namespace Quenzo {

namespace {

CharacterSkills* SkillsOf(Character* character) { return character ? character->GetPart<CharacterSkills>() : nullptr; }

// Without the service or a quest record the answer is false, so the caller skips its board test
// and the offer stands.
bool OnFinalQuestLevel() {
  auto* service = Service<ProgressionService>::Get();
  auto* quest = service ? service->QuestProgression() : nullptr;
  return quest && quest->IsInQuest() && quest->IsPlayerOnFinalQuestLevel();
}

}  // namespace

bool GameController::CanOfferNewSkillCheck() const {
  Character* character = PlayerCharacter();
  CharacterSkills* skills = SkillsOf(character);
  // A non-null skills part implies a non-null character, so that test has to come before Alive().
  if (!skills || !character->Alive() || _playerSelectingSkill) return false;
  if (!skills->HasPlayerEarnedSkillChoice()) return false;
  // The quest's last battle won: the quest is over, nothing is left to choose for.
  if (OnFinalQuestLevel()) {
    // Only a completed board withholds the choice on the final level; with no board registered it
    // is still offered.
    auto* board = Service<BattleBoard>::Get();
    if (board && board->CompleteCheck()) return false;
  }
  return true;
}

// Repeated calls start nothing new while a routine is running, so two selection screens cannot be
// opened from here at once.
void GameController::OfferEarnedSkills() {
  const GameConfig* game = ConfigFinder::Game();
  if (game && game->NewMetaMode()) return;
  if (_earnedSkillRoutine.IsRunning() || !CanOfferNewSkillCheck()) return;
  _earnedSkillRoutine = StartRoutine(EarnedNewSkillRoutine());
}

// Shows one screen per pass and asks again after each pick, so several earned choices are served
// one after another by a single run.
engine::Routine GameController::EarnedNewSkillRoutine() {
  while (CanOfferNewSkillCheck()) {
    auto* screens = Service<FlowScreens>::Get();
    // Cleared before the screen is shown: cleared afterwards, it could wipe out a pick already
    // reported, and the wait below would not end.
    _skillPicked = false;
    _playerSelectingSkill = true;
    // The callback may outlive the controller, so it holds a Ref and tests it before use.
    engine::Ref<GameController> self(this);
    if (!screens || !screens->ShowSkillSelection([self](const std::shared_ptr<SkillConfig>& skill) {
          if (self) self->SkillSelected(skill);
        })) {
      engine::Log::Warning("[GameController] No skill selection screen to offer the earned skill on");
      break;
    }
    while (!_skillPicked) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(0.5f);
    // CanOfferNewSkillCheck refuses while this is set, so it must drop before the loop condition
    // runs or a second earned choice would end the loop.
    _playerSelectingSkill = false;
  }
  // The break above leaves the flag set; without this, later offers would be refused.
  _playerSelectingSkill = false;
  co_await engine::NextFrame();
  _earnedSkillRoutine.Reset();
}

// A null skill equips nothing but still closes the screen, uses up the choice and releases the
// waiting routine.
void GameController::SkillSelected(const std::shared_ptr<SkillConfig>& skill) {
  CharacterSkills* skills = SkillsOf(PlayerCharacter());
  if (skills && skill) {
    if (skills->PlayerAlreadyHasSkill(*skill)) {
      skills->UpgradeSkill(skill);
      AnalyticsService::TrackSkillSelected(skill->UniqueID, skill->UniqueID, true,
                                           skills->GetCurrentLevelOfEquippedSkill(*skill));
    } else {
      skills->AddOrConsumeSkill(skill);
      AnalyticsService::TrackSkillSelected(skill->UniqueID, skill->UniqueID, false, 1);
    }
    engine::Log::Info("[GameController] Skill selected: " + skill->UniqueID);
  }
  if (auto* screens = Service<FlowScreens>::Get()) screens->HideSkillSelection();
  Battle::PlaySound("SelectedNewSkill");
  if (skills) {
    // Brick awards are spent before quest progress: with 2 awards left, two picks bring them to 0
    // and the third advances the progress level.
    if (skills->SkillsToAwardFromSkillBrickThisTurn() > 0)
      skills->IncrementSkillsToAwardFromSkillBrickThisTurn(-1);
    else
      skills->IncrementCurrentSkillProgressLevelInQuest();
  }
  _skillPicked = true;
}

// Raises the hero by at most one level per call and returns the new level, or 0 when nothing
// changed.
int GameController::LevelUpCharacterAfterQuest() {
  const GameConfig* game = ConfigFinder::Game();
  const PlayerConfig* player = ConfigFinder::Player();
  Character* hero = PlayerCharacter();
  CharacterProperties* properties = hero ? hero->CharacterProperties() : nullptr;
  auto* service = Service<ProgressionService>::Get();
  auto* quest = service ? service->QuestProgression() : nullptr;
  if (!game || !player || !properties || !quest || game->NewMetaMode() || game->CharacterManualLevelUpTab) return 0;
  const int level = properties->CharacterLevel();
  // With quest 3 the furthest completed, a level 3 hero rises to 4, and a level 4 hero gets 0.
  if (level >= quest->FurthestQuestCompleteNumber() + 1 || level >= player->GetMaxLevelForCharacter()) return 0;
  properties->SetCharacterToLevel(level + 1, true);
  const CharacterLevelStats stats = player->GetCharacterLevelStatsForLevel(level + 1);
  auto* finder = ConfigFinder::Instance();
  auto* abilities = finder ? finder->AllAbilitiesConfig() : nullptr;
  // The level stands even if no ability is granted. A quantity of 3 adds the ability three times,
  // passing true only for the first.
  if (auto* part = hero->GetPart<CharacterAbilities>(); part && abilities && !stats.AbilityID.empty())
    if (auto ability = abilities->GetAbilityConfigFromID(stats.AbilityID))
      for (int i = 0; i < stats.AbilityQuantity; ++i) part->AddOrConsumeAbilityToCharacter(ability.get(), i == 0);
  hero->SetHealthPercentage(1);
  Battle::PlaySound("LevelUp");
  engine::Log::Info(fmt::format("[GameController] The hero rose to level {}", level + 1));
  AnalyticsService::TrackCharacterLeveledUp(level + 1);
  return level + 1;
}

}  // namespace Quenzo
