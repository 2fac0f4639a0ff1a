/*
 * Decides where the player begins once the save data is loaded, and puts the character there. Run
 * first repairs quest state that the configs or the save can no longer back up, then takes one of
 * three paths: restore the saved level, go to the overworld, or start the first quest. All three
 * work on the shared save data in place. Where a home screen exists, the overworld and first-quest
 * paths stop there and leave the quest for later; without one they begin it directly through the
 * game controller.
 */
#include "shell/boot/PlayerSetup.h"

#include <fmt/format.h>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "loadout/CharacterSkills.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/SaveDataMigrator.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {

using namespace ClientServerShared;
using engine::Log;

namespace {

// Null when no played section has this ID; null entries in the list are skipped.
LevelSection* SectionWithId(PlayedLevel& level, const std::string& id) {
  for (LevelSection* section : level.PlayedSections())
    if (section && section->UniqueID() == id) return section;
  return nullptr;
}

// Lowest means the smallest z cell, not height. On a tie the earlier section stays: z values 4,
// -2, -2 give the second one. Null when the level has no sections.
LevelSection* LowestSection(PlayedLevel& level) {
  LevelSection* lowest = nullptr;
  for (LevelSection* section : level.PlayedSections())
    if (section && (!lowest || section->WorldCell().z < lowest->WorldCell().z)) lowest = section;
  return lowest;
}

}  // namespace

// The flag is taken by reference and written after waits, so the caller's variable has to outlive
// the routine. It is only ever set to true, by RestoreLevel, and is otherwise left as it was.
engine::Routine PlayerSetup::Run(bool& saveWhenLoadingComplete) {
  if (!_playerData) throw std::runtime_error("No save data to set the player up from");
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  if (quests) quests->PostLoad();
  auto& general = *_playerData->PlayerGeneralData();
  auto* game = ConfigFinder::Game();
  const bool newMeta = game && game->NewMetaMode();
  // Quest numbers count from 1 and indices from 0: quest 3 is viewed at index 2.
  if (newMeta) general.QuestViewingIndex = general.CurrentQuestNumber - 1;
  // Comes ahead of the branches below, so the keys are in order before RestoreLevel asks the
  // progression for the current level.
  if (auto* progression = CurrentQuestProgression()) progression->RenumberLevelKeysCountedFromZero();

  if (MainScenePlaysASection()) {
    // The authored section is this run's only battle: a quest level built as well would
    // stand in the same place.
    Log::Info("[LoadingController] An authored battle section plays on its own: no quest begins");
    co_return;
  }
  if (general.HasStartedGame) {
    Log::Info("[LoadingController] Player has started game");
    if (newMeta && quests) {
      // A quest may now have fewer levels than the save expects: level 12 of a quest with 10
      // becomes level 10. A lower number is left alone.
      if (auto* quest = quests->GetQuestConfigFromIndex(general.CurrentQuestNumber - 1))
        general.CurrentQuestLevelNumber = std::min(general.CurrentQuestLevelNumber, quest->TotalLevelsInQuest());
    }
    // A missing quest list counts like a missing quest. InQuest is cleared even when there is no
    // progression to clear, so that RestoreLevel is not entered for a quest it cannot look up.
    if (general.InQuest && (!quests || !quests->GetQuestConfigFromID(general.LastStartedQuestID.value_or("")))) {
      if (auto* progression = CurrentQuestProgression()) progression->ClearActiveQuestProgression();
      general.InQuest = false;
      Log::Error("Clearing quest progression as quest player is on can not be found");
    }
    if (general.InQuest && !_playerData->PlayerActiveQuestData()->QuestProgressData) {
      // The quest's own part was lost (unreadable, kept aside): nothing to rebuild it from.
      if (auto* progression = CurrentQuestProgression()) progression->ClearActiveQuestProgression();
      general.InQuest = false;
      Log::Error("[LoadingController] The save is in a quest but holds no progress of it; the quest starts over");
    }
    // Tested again because both repairs above may have cleared it; such a player goes to the
    // overworld instead.
    if (general.InQuest)
      co_await RestoreLevel(saveWhenLoadingComplete);
    else
      co_await GoToOverworld();
  } else {
    co_await StartFirstQuest();
  }
}

// Marks the player as being in the overworld and picks the next quest. With a home screen the
// player waits there; without one the flag is taken back and the quest begins at once.
engine::Routine PlayerSetup::GoToOverworld() {
  auto& general = *_playerData->PlayerGeneralData();
  general.InOverworld = true;
  auto* game = ConfigFinder::Game();
  if (game && game->NewMetaMode()) general.CharacterHealth = 100;
  Log::Info("[LoadingController] Player is in the overworld");
  // Without an overworld to wait in, a player who finished or left a quest would stand
  // still for ever.
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  auto* progression = CurrentQuestProgression();
  const QuestConfig* next = nullptr;
  // Takes the first quest in list order that is not complete: with 1 and 2 done it is 3. With all
  // of them done it falls back to the first in the list, so finished players still have something
  // to play. Without a progression no quest counts as complete.
  if (quests) {
    for (const auto& quest : quests->QuestConfigs)
      if (quest && (!progression || !progression->IsQuestComplete(quest.get()))) {
        next = quest.get();
        break;
      }
    if (!next && !quests->QuestConfigs.empty()) next = quests->QuestConfigs.front().get();
  }
  if (!next) {
    Log::Error("[LoadingController] No quest to begin from the overworld");
    co_return;
  }
  // The new meta mode has already set its fixed health above, so only the other mode takes the
  // level 1 value from the player config.
  if (auto* player = ConfigFinder::Player(); player && !(game && game->NewMetaMode()))
    general.CharacterHealth = static_cast<float>(player->GetCharacterLevelStatsForLevel(1).Health);
  if (auto* home = Service<HomeScreen>::Get()) {
    Log::Info("[LoadingController] The player waits at home");
    home->ShowHome(false);
    co_return;
  }
  // Has to be undone before the quest begins, since no overworld is shown on this path.
  general.InOverworld = false;
  Log::Info(fmt::format("[LoadingController] No overworld yet: quest {0} begins", next->QuestNumber()));
  co_await BeginQuestRoutine(*next);
}

// Rebuilds the saved level and brings the character back into it. The order matters: generate the
// level, hand the saved counts to the progression, enter the level, place the character, return
// the balls and then the skills, and clear the snapshot last. The character may be absent; the
// level is then restored without the placing and the loadout.
engine::Routine PlayerSetup::RestoreLevel(bool& saveWhenLoadingComplete) {
  auto& general = *_playerData->PlayerGeneralData();
  auto& active = *_playerData->PlayerActiveQuestData();
  auto* progression = CurrentQuestProgression();
  auto* levels = Service<LevelController>::Get();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  auto* quest = quests ? quests->GetQuestConfigFromID(general.LastStartedQuestID.value_or("")) : nullptr;
  if (!progression || !levels || !active.QuestProgressData || !quest)
    throw std::runtime_error("The saved quest level cannot be restored without its services and progress");
  auto* game = ConfigFinder::Game();
  const int levelInQuest =
      game && game->NewMetaMode() ? progression->CurrentLevelInQuestNewMeta() : progression->CurrentLevelInQuest();
  auto progress = active.QuestProgressData;
  // A snapshot with no sections rebuilds the level as new: battles the save counts as won
  // would be fought and counted again.
  const bool emptySnapshot = !progress->LevelSnapshot || progress->LevelSnapshot->SectionObjectsData.empty();
  if (emptySnapshot && progress->BattlesCompleteInLevel > 0) {
    Log::Error(fmt::format(
        "[LoadingController] The save counts {0} battle(s) won in level {1} but holds no snapshot of it; the level "
        "starts over and counts from 0",
        progress->BattlesCompleteInLevel, progress->CurrentLevel));
    // Takes this level's wins back out of the quest's running count: 7 battles with 2 won here
    // becomes 5. The max keeps a save with inconsistent counts from going below 0.
    progress->CurrentBattle = std::max(0, progress->CurrentBattle - progress->BattlesCompleteInLevel);
    progress->BattlesCompleteInLevel = 0;
  }
  // The routine hands its result back through this pointer, which stays null if no level was made.
  PlayedLevel* level = nullptr;
  co_await levels->GenerateLevelRoutine(quest, levelInQuest, nullptr, progress->LevelSnapshot,
                                        progress->QuestGenerationData, &level);
  if (!level) throw std::runtime_error("The saved quest level could not be generated");

  const std::string generated = level->PartsHash();
  // A save without a hash compares as an empty string, so it takes the mismatch path below unless
  // the generated hash is empty too.
  const std::string saved = progress->SavedGeneratedPartsHash.value_or("");
  // The progression learns of the level first, then receives the saved points and broken bricks,
  // and all of it is in place before the level is entered.
  progression->QuestLevelGenerated(*level);
  progression->SetCurrentQuestLevelPoints(active.CurrentPointsThisLevelAttempt);
  progression->AddBricksBrokenFromQuest(active.BricksBrokenInQuest);
  levels->LevelEntered(*level);

  Character* character = PlayerCharacter();
  if (emptySnapshot && generated == saved) {
    // A level starting over starts at its start: the saved place may lie past battles that
    // are to be fought again.
    if (LevelSection* section = LowestSection(*level); section && character) {
      const engine::Vector3Int cell = section->WorldCell();
      character->transform().SetPosition({static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.z)});
    }
    Log::Info("[LoadingController] Placed character at lowest position");
  } else if (generated == saved) {
    // Equal hashes mean the layout is the saved one, so the offset within the section still holds:
    // cell (10, 24) with offset (1.5, -2) gives (11.5, 0, 22). If the section is not found, the
    // character stays where it is.
    if (LevelSection* section = SectionWithId(*level, active.CurrentLevelSectionID.value_or(""))) {
      const engine::Vector3Int cell = section->WorldCell();
      if (character) {
        character->transform().SetPosition({static_cast<float>(cell.x) + active.CharacterLocalPositionInSectionX, 0.0f,
                                            static_cast<float>(cell.z) + active.CharacterLocalPositionInSectionZ});
        character->transform().SetEulerAngles({0.0f, active.CharacterAngle, 0.0f});
      }
    }
    Log::Info("[LoadingController] Placed character at loaded position");
  } else {
    Log::Error(
        fmt::format("Generated and saved parts hash do not match, attempting to place player at location of "
                    "last battle completed. \n Generated = {0} \n Saved = {1}",
                    generated, saved));
    // Battles are indexed from 0, so after 3 completed ones the last is index 2. With none
    // completed the lookup is skipped and the lowest section is used.
    const int completed = progress->LevelSnapshot ? progress->LevelSnapshot->CompletedBattlesCount() : 0;
    LevelSection* section = completed > 0 ? LevelController::GetSectionForBattle(*level, completed - 1) : nullptr;
    if (!section) {
      Log::Error("Battle could not be found, placing character at lowest section");
      section = LowestSection(*level);
      Log::Info("[LoadingController] Placed character at lowest position");
    } else {
      Log::Info("[LoadingController] Placed character at found battle position");
    }
    // Uses the cell alone: the saved offset and angle belong to a section of the layout that no
    // longer matches.
    if (section && character) {
      const engine::Vector3Int cell = section->WorldCell();
      character->transform().SetPosition({static_cast<float>(cell.x), 0.0f, static_cast<float>(cell.z)});
    }
    AnalyticsService::TrackSavedLevelHashMismatch(saved, generated);
    // Asks for a save once loading is done; this branch is the only one that does so.
    saveWhenLoadingComplete = true;
  }
  // The balls carried at the checkpoint, picked-up ones too, instead of the starting set.
  auto* balls = character ? character->CharacterProjectiles() : nullptr;
  // An empty list leaves the starting set in place. Otherwise that set is removed first, or the
  // saved balls would be added on top of it.
  if (balls && !active.EquipedProjectiles.empty()) {
    balls->RemoveAndDestoryAllProjectilesFromPlayer();
    for (const auto& ball : active.EquipedProjectiles)
      balls->AddProjectileFromIDToEquipedProjectiles(ball.UniqueID.value_or(""), ball.CurrentLevel);
  }
  // The skills held at the commit, with their sidekicks and guides; their balls came back above.
  if (auto* skills = character ? character->GetPart<CharacterSkills>() : nullptr) {
    // Unlike the balls, an empty list of skills is passed on as well.
    std::vector<Quenzo::CharacterSkillsAndLevel> held;
    for (const auto& record : active.ActiveEquipableSkills)
      held.push_back({record.SkillConfigUniqueID.value_or(""), record.SkillQuantityOwned, record.SkillLevel,
                      record.TimeStampFirstEquipped});
    // The second argument repeats the condition under which the balls were restored above, so the
    // two have to change together.
    skills->SetSkillsFromList(held, balls && !active.EquipedProjectiles.empty());
  }
  // A hero saved fallen comes back fallen: the failed screen, not a fresh life.
  if (character && (character->Health() <= 0 || general.CharacterHealth <= 0)) character->Kill();
  // Cleared only now because the level generation and the count of completed battles above both
  // read it.
  if (progress->LevelSnapshot) progress->LevelSnapshot->Clear();
}

// Prepares a save that has not started the game: level 1 health, the app version and the migration
// marks, then the first quest. The quest list is checked before the home screen is looked up, so
// an empty list throws on both paths.
engine::Routine PlayerSetup::StartFirstQuest() {
  auto& general = *_playerData->PlayerGeneralData();
  if (auto* player = ConfigFinder::Player())
    general.CharacterHealth = static_cast<float>(player->GetCharacterLevelStatsForLevel(1).Health);
  general.FirstTimeAppVersion = engine::Application::version();
  // Nothing of this save is older than the build that made it.
  SaveDataMigrator::MarkMigrationsDoneForNewSave();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  // The empty test has to precede front(), which is undefined on an empty list.
  if (!quests || quests->QuestConfigs.empty() || !quests->QuestConfigs.front())
    throw std::runtime_error("No first quest to start");
  if (auto* home = Service<HomeScreen>::Get()) {
    // The first quest waits on the home's play page; the save is written once it is entered.
    Log::Info("[LoadingController] Player has not started game before, the home shows the first quest");
    general.InOverworld = true;
    home->ShowHome(false);
    co_return;
  }
  Log::Info("[LoadingController] Player has not started game before, start the first quest");
  co_await BeginQuestRoutine(*quests->QuestConfigs.front());
}

// The shared last step of the paths that begin a quest directly. The quest is held by reference
// across the wait, so it has to stay alive until the routine ends. Unlike the home screen, the
// game controller is required, and its absence throws.
engine::Routine PlayerSetup::BeginQuestRoutine(const QuestConfig& quest) {
  auto* controller = Service<GameController>::Get();
  if (!controller) throw std::runtime_error("No game controller to begin a quest with");
  co_await controller->BeginQuestRoutine(quest);
}

}  // namespace Quenzo
