#pragma once
// Moves the player between the overworld and the quest levels, and answers which level is
// active. One component in the main scene, registered while it lives (as itself, as the
// progression's `ActiveLevelSource` and as the level objects' `LevelLoadingState`).
#include <functional>
#include <memory>

#include "data/SaveRecordsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "level/objects/ActionVolume.h"
#include "progression/PlayedLevel.h"
#include "progression/TeleportGateTrigger.h"

namespace Quenzo {

class QuestConfig;
class TeleportGate;

class LevelController : public engine::Component,
                        public ActiveLevelSource,
                        public TeleportGateActions,
                        public LevelLoadingState {
 public:
  // Builds a quest level and hands back the level it made (null when it could not). The
  // level loader answers this; the boot chain hands it over with the loader.
  using LevelGenerator = std::function<engine::Routine(
      const QuestConfig* quest, int levelInQuest, std::shared_ptr<const ClientServerShared::QuestCheckpointSnapshot>,
      std::shared_ptr<const ClientServerShared::LevelSnapshotData>, const ClientServerShared::QuestGenerationData&,
      PlayedLevel** made)>;

  // Builds a whole quest from a seed without making any level, and answers the 1-based
  // level holding the checkpoint and the generation data that level is built again from
  // (level 0 when it could not). The level loader answers this too.
  using QuestPlanner = std::function<engine::Routine(const QuestConfig* quest, int seed, int checkpointNumber,
                                                     int* level, ClientServerShared::QuestGenerationData* generation)>;

  // The character appears this far in front of the gate it enters through.
  static constexpr float cAppearInFrontOfGate = 2.0f;
  // Longest run through a gate before the character is put at its spot.
  static constexpr float cMaxGateRunTime = 5.0f;

  ~LevelController() override;
  void Awake() override;
  void OnDestroy() override;

  // The level the level loader holds; null outside a quest level.
  PlayedLevel* ActiveLevel() const { return _activeLevel; }
  PlayedLevel* ActivePlayedLevel() const override { return _activeLevel; }
  // True while a teleport runs.
  bool IsLoading() const override { return _isLoading; }

  // Disposes a running level teleport and starts a new one (no checkpoint).
  void TeleportToQuestGate(int levelInQuest, bool save, const ClientServerShared::QuestGenerationData& generationData);
  engine::Routine TeleportToQuestGateRoutine(
      int levelInQuest, bool save, ClientServerShared::QuestGenerationData generationData,
      std::shared_ptr<const ClientServerShared::QuestCheckpointSnapshot> checkpointSnapshot);
  void TeleportToOverworldFromQuest(const QuestConfig* questConfig, bool save, bool questComplete);
  void AwaitTransitionAndTeleportToOverworldFromQuest(const QuestConfig* questConfig, bool save, bool questComplete);
  // Seconds between leaving a quest and the game going on, when no screen holds it.
  static constexpr float cHubDelay = 1.0f;
  // Where the player goes after a quest: the home screen when there is one; without it the
  // game starts again from the save, as a new launch would (the boot chain then begins the
  // quest the player is on).
  void EnterHub();

  void SetLevelGenerator(LevelGenerator generator) { _levelGenerator = std::move(generator); }
  bool HasLevelGenerator() const { return static_cast<bool>(_levelGenerator); }
  void SetQuestPlanner(QuestPlanner planner) { _questPlanner = std::move(planner); }
  // The planner's answer; level 0 (logged) without a level loader.
  engine::Routine PlanQuestRoutine(const QuestConfig* quest, int seed, int checkpointNumber, int* level,
                                   ClientServerShared::QuestGenerationData* generation);
  // Shows or hides the level loader's level.
  void SetLevelShown(std::function<void(bool)> show) { _showLevel = std::move(show); }
  // A level that is going away stops being the active one.
  void ForgetLevel(const PlayedLevel* level) {
    if (_activeLevel == level) _activeLevel = nullptr;
  }
  // Builds a level through the level loader and makes it the active one; `made` is null
  // when no level could be built (logged).
  engine::Routine GenerateLevelRoutine(
      const QuestConfig* quest, int levelInQuest,
      std::shared_ptr<const ClientServerShared::QuestCheckpointSnapshot> checkpointSnapshot,
      std::shared_ptr<const ClientServerShared::LevelSnapshotData> levelSnapshot,
      ClientServerShared::QuestGenerationData generationData, PlayedLevel** made);
  // The character has entered the level (a teleport or the resume at start-up).
  void LevelEntered(PlayedLevel& level);
  // The section of the battle at this index among the level's battle sections, clamped.
  static LevelSection* GetSectionForBattle(PlayedLevel& level, int battleIndex);

  // The exit gate: the level is complete; the next level, or the quest's end.
  void ExitGateEntered(TeleportGateTrigger& gate) override;
  // The entrance gate offers to leave the quest; that offer is the screens' to make.
  void EntranceGateEntered(TeleportGateTrigger& gate) override;
  // Completes the active level and moves on: the next level's entrance, or the quest's end
  // and the overworld.
  void CompleteLevelAndContinue();
  // The level-completed step alone: quest progression completes the active level and
  // `OnLevelCompleted` is raised. False (logged) outside a quest level or when the level
  // was completed already.
  bool LevelCompleted();
  // After a completed level: the quest's end (the quest finished, then the overworld) or
  // the next level's entrance, both saving.
  void ContinueAfterLevel(bool questFinished);

  // Raised when the character has entered a quest level, when a level is complete (its
  // quest, its number in the quest) and when the character has left for the overworld
  // (the quest complete or not).
  engine::Event<PlayedLevel&> OnLevelEntered;
  engine::Event<const QuestConfig&, int> OnLevelCompleted;
  engine::Event<bool> OnTeleportedToOverworld;

 private:
  engine::Routine TeleportToOverworldFromQuestRoutine(const QuestConfig* questConfig, bool save, bool questComplete);
  engine::Routine TeleportToOverworldSteps(const QuestConfig* questConfig, bool save, bool questComplete);
  engine::Routine TeleportToQuestGateSteps(
      int levelInQuest, bool save, ClientServerShared::QuestGenerationData generationData,
      std::shared_ptr<const ClientServerShared::QuestCheckpointSnapshot> checkpointSnapshot);
  // New meta: the hero's stats, skills and balls anew from the equipped cards.
  void RefreshHeroFromEquippedCards();
  // Runs a teleport nobody waits on; its failure was said and ends here.
  engine::Routine SubscribedTeleport(engine::Routine teleport);

  // Puts the character outside the gate, runs it in, then saves when asked.
  engine::Routine EnterThroughGateRoutine(LevelGate* gate, bool save);
  // Hands the character back to the player, walking it out of the gate it was walked into.
  void WalkBackFromGate();

  bool _isLoading = false;
  bool _completingLevel = false;
  // The active level has been completed; a level entered clears it.
  bool _levelCompleted = false;
  // The exit gate was walked into in this level (its screen shows once).
  bool _exitTaken = false;
  bool _enteringHub = false;
  // The quest the player last left was complete (the home celebrates it).
  bool _lastLeftQuestComplete = false;
  engine::RoutineHandle _teleportToOverworldObservable;
  engine::RoutineHandle _teleportToLevelObservable;
  PlayedLevel* _activeLevel = nullptr;
  LevelGenerator _levelGenerator;
  QuestPlanner _questPlanner;
  std::function<void(bool)> _showLevel;
};

}  // namespace Quenzo
