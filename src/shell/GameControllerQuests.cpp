// The game controller's quest entry points: beginning a quest, one level of it, or the
// quest again from a reached checkpoint.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"
#include "level/sections/BoardEnemy.h"
#include "loadout/CharacterSkills.h"
#include "progression/CutsceneBossKilled.h"
#include "progression/CutsceneManager.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {

using namespace ClientServerShared;

namespace {

void FullHealth() {
  auto* controller = Service<PlayerController>::Get();
  if (Character* character = controller ? controller->Character() : nullptr) character->SetHealthPercentage(1);
}

QuestGenerationData FreshGeneration(int seed) {
  QuestGenerationData generation;
  generation.Seed = seed;
  return generation;
}

}  // namespace

int GameController::DrawQuestSeed() {
  // The level tools take seeds below a million; a draw over all integers made most
  // players' levels impossible to build again outside the game.
  return std::abs(engine::Random::Range(0, cMaxQuestSeed + 1));
}

void GameController::BeginQuest(const QuestConfig& quest, std::function<void()> onComplete) {
  StopRoutine(_questRoutine);
  _questRoutine = StartRoutine(BeginQuestRoutine(quest, std::move(onComplete)));
}

void GameController::BeginQuestLevel(const QuestConfig& quest, int levelInQuest, std::function<void()> onComplete) {
  StopRoutine(_questRoutine);
  _questRoutine = StartRoutine(BeginQuestLevelRoutine(quest, levelInQuest, std::move(onComplete)));
}

void GameController::BeginQuestAtCheckpoint(const QuestConfig& quest, QuestCheckpointSnapshot checkpoint,
                                            std::function<void()> onComplete) {
  StopRoutine(_questRoutine);
  _questRoutine = StartRoutine(BeginQuestAtCheckpointRoutine(quest, std::move(checkpoint), std::move(onComplete)));
}

engine::Routine GameController::BeginQuestRoutine(const QuestConfig& quest, std::function<void()> onComplete) {
  auto* progression = CurrentQuestProgression();
  auto* levels = Service<LevelController>::Get();
  if (!progression || !levels) throw std::runtime_error("No progression to begin a quest with");
  progression->QuestStarted(quest);
  FullHealth();
  // Skills are earned anew in every quest.
  if (auto* controller = Service<PlayerController>::Get(); controller && controller->Character())
    if (auto* skills = controller->Character()->GetPart<CharacterSkills>()) skills->ClearAllSkills();
  co_await engine::NextFrame();
  const QuestGenerationData generation = FreshGeneration(DrawQuestSeed());
  QuestProgressData* progress =
      (progression = CurrentQuestProgression()) ? progression->GetCurrentQuestProgression() : nullptr;
  if (progress)
    progress->QuestGenerationData = generation;
  else
    engine::Log::Error("NULL QuestProgressData");
  if ((levels = Service<LevelController>::Get()))
    co_await levels->TeleportToQuestGateRoutine(1, false, generation, nullptr);
  if (onComplete) onComplete();
}

engine::Routine GameController::BeginQuestLevelRoutine(const QuestConfig& quest, int levelInQuest,
                                                       std::function<void()> onComplete) {
  auto* progression = CurrentQuestProgression();
  auto* levels = Service<LevelController>::Get();
  if (!progression || !levels) throw std::runtime_error("No progression to begin a quest level with");
  // The home's level select begins the level from within the home: left up, its header and
  // tabs stay over the battle's screen.
  if (auto* home = Service<HomeScreen>::Get(); home && home->HomeShown()) home->HideHome();
  FullHealth();
  progression->QuestLevelStartedNewMeta(quest, levelInQuest);
  QuestProgressData* progress = progression->GetCurrentQuestProgression();
  QuestGenerationData generation;
  if (levelInQuest > 1 && progress) {
    generation = progress->QuestGenerationData;
    // A record begun by an older build counts from 0; the run's own number files its keys.
    progress->CurrentLevel = levelInQuest;
    if (!progress->QuestID) progress->QuestID = quest.ID;
  } else {
    // Level 1 begins without a record for a fresh player and after each finished quest; only
    // a later level needs the one its earlier levels left.
    if (!progress && levelInQuest > 1)
      engine::Log::Error(
          "BeginQuestLevelRoutine: QuestProgressData is NULL, Save data is in a currupt state, creating new "
          "QuestProgressData");
    auto fresh = std::make_shared<QuestProgressData>();
    // The record names its quest and level, or the teleport finds no quest to build.
    fresh->QuestID = quest.ID;
    fresh->CurrentLevel = levelInQuest;
    fresh->CurrentBattle = 1;
    generation = FreshGeneration(DrawQuestSeed());
    fresh->QuestGenerationData = generation;
    progression->SetQuestProgressData(fresh);
  }
  co_await levels->TeleportToQuestGateRoutine(levelInQuest, true, generation, nullptr);
  if (onComplete) onComplete();
}

engine::Routine GameController::BeginQuestAtCheckpointRoutine(const QuestConfig& quest,
                                                              QuestCheckpointSnapshot checkpoint,
                                                              std::function<void()> onComplete) {
  auto* levels = Service<LevelController>::Get();
  if (!levels || !CurrentQuestProgression()) throw std::runtime_error("No progression to resume a quest with");
  const int seed = DrawQuestSeed();
  int level = 0;
  QuestGenerationData generation;
  co_await levels->PlanQuestRoutine(&quest, seed, checkpoint.CheckpointNumber, &level, &generation);
  auto* progression = CurrentQuestProgression();
  if (level <= 0 || !progression || !(levels = Service<LevelController>::Get()))
    throw std::runtime_error("The quest '" + quest.ID + "' could not be planned to resume at checkpoint " +
                             std::to_string(checkpoint.CheckpointNumber));
  progression->QuestResumedFromCheckpoint(quest, checkpoint, level, 1, generation);
  FullHealth();
  if (QuestProgressData* progress = progression->GetCurrentQuestProgression())
    progress->QuestGenerationData = generation;
  auto snapshot = std::make_shared<const QuestCheckpointSnapshot>(checkpoint);
  co_await levels->TeleportToQuestGateRoutine(level, true, generation, snapshot);
  if (onComplete) onComplete();
}

void GameController::EnemyKilled(Damageable& enemy) {
  auto* board = dynamic_cast<BoardEnemy*>(&enemy);
  const EnemyConfig* config = board ? board->Config() : nullptr;
  auto* cutscenes = config && config->IsBoss ? Service<CutsceneManager>::Get() : nullptr;
  if (CutsceneBossKilled* cutscene = cutscenes ? cutscenes->GetCutsceneBossKilled() : nullptr)
    cutscene->PlayCutscene(*board, [] {});
  RaiseEnemyKilled(enemy);
}

}  // namespace Quenzo
