#pragma once
#include <functional>
#include <memory>
#include <string>

#include "combat/GameFlow.h"
#include "engine/core/Routine.h"
#include "foundation/OwnedEvent.h"

namespace Quenzo {

class BattleBoard;
class Character;
class Damageable;
class DataStore;
class BattleSection;
class QuestConfig;
class SkillConfig;
namespace ClientServerShared {
struct QuestCheckpointSnapshot;
}

// What the battle's end commits: quest progression and the save checkpoint. Their service
// registers itself as `Service<BattleProgress>`; without one nothing is committed.
class BattleProgress {
 public:
  virtual ~BattleProgress() = default;
  virtual void QuestBattleComplete(BattleSection& section) = 0;
  virtual void CacheSaveCheckpoint() = 0;
  virtual void AddPointsToCurrentQuestLevelPoints(int points) = 0;
};

// The screens the flow shows: the failed screen after a death. Registered as
// `Service<FlowScreens>` by whoever draws them; without one the flow shows nothing.
class FlowScreens {
 public:
  virtual ~FlowScreens() = default;
  virtual void ShowQuestFailedScreen() = 0;
  virtual void HideQuestFailedScreen() = 0;
  // The exit gate's level-complete screen, whose continue completes the level and moves
  // on; false when there is none to show (the level controller then moves on itself).
  virtual bool ShowLevelCompleteScreen() { return false; }
  // The fast-forward badge, shown while the balls fly sped up.
  virtual void ShowFastForward(bool shown) { (void)shown; }
  // An enemy turn of a battle still going ends: the round alert and, in the new meta, the
  // turn's points, read before the turn's counters are reset.
  virtual void SectionTurnEnd(BattleSection& section) { (void)section; }
  // The quest-complete panel after the quest's last level; when it closes it asks the level
  // controller to go on (`EnterHub`). False when there is none (the flow goes on itself).
  virtual bool ShowQuestCompleteScreen() { return false; }
  // The skill choice; a pick goes to `onSelected`. False when there is none to show.
  virtual bool ShowSkillSelection(std::function<void(std::shared_ptr<SkillConfig>)> onSelected) {
    (void)onSelected;
    return false;
  }
  virtual void HideSkillSelection() {}
  // The skill bar: a brick broken fills it, a level change sets it.
  virtual void AddSkillProgress() {}
  virtual void RefreshSkillProgress() {}
  // The level-up popup for the level just reached; `onContinue` runs when it closes (at
  // once when there is none to show).
  virtual void ShowLevelUp(int level, std::function<void()> onContinue) {
    if (onContinue) onContinue();
    (void)level;
  }
};

// The flow service of the game: one component in the main scene, registered while it
// lives (as itself and as the battle's `GameFlow`). It begins and completes a section's
// battle, begins and ends each battle turn, runs the enemies' turn, raises the tick
// events, owns the time scale and keeps the game-flow counters in the key-value store.
class GameController : public GameFlow {
 public:
  static constexpr float cMaxAllowedTimeForTurn = 6.0f;

  ~GameController() override;

  OwnedEvent<GameController> OnGameBegin;
  OwnedEvent<GameController> OnTurnStarted;
  OwnedEvent<GameController> OnTurnEnded;
  // The battle-completion routine has run to its end (progress committed).
  OwnedEvent<GameController> OnBattleCompleted;
  // The boot chain's loading is complete: props and collectables go back to their start
  // (OnResetGame of the flow).

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // The save in memory reaches the disk on pause, resume and quit, unless the boot chain is
  // loading (then the records in memory are not yet the player's).
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // The player is told once when the save could not be written.
  void TellIfProgressUnsaved();

  // Reads the game-flow counters of the key-value store.
  void Init();
  // The game runs from here on.
  void BeginGame();

  bool IsGameInProgress() const override { return _isGameInProgress; }
  bool IsSectionInProgress() const { return _isSectionInProgress; }
  bool BattleTurnInProgress() const { return _battleTurnInProgress; }
  bool PlayerSelectingSkill() const override { return _playerSelectingSkill; }
  bool IsGamePaused() const override { return _isGamePaused; }
  int Level() const { return _level; }
  int FailsOnSection() const { return _failsOnSection; }
  int SectionAttempts() const { return _sectionAttempts; }
  int TotalFails() const { return _totalFails; }
  // Seconds from the last turn's begin to its end, 0 while it runs.
  float TurnTime() const { return _turnEndTime > 0 ? _turnEndTime - _turnBeginTime : 0; }
  // Set by the level flow as a game and a section's battle start and end (and by tests).
  void SetGameInProgress(bool inProgress) { _isGameInProgress = inProgress; }
  void SetSectionInProgress(bool inProgress) { _isSectionInProgress = inProgress; }

  // ---------------------------------------------------------------- quest entry points
  // Quest seeds are drawn from 0 to this, inclusive.
  static constexpr int cMaxQuestSeed = 999998;
  // A quest from its first level, on a fresh seed.
  void BeginQuest(const QuestConfig& quest, std::function<void()> onComplete = {});
  engine::Routine BeginQuestRoutine(const QuestConfig& quest, std::function<void()> onComplete = {});
  // One level of a quest (a run of the one-level-per-run meta): level 1 on a fresh seed,
  // a later one on the generation state the quest's progress holds.
  void BeginQuestLevel(const QuestConfig& quest, int levelInQuest, std::function<void()> onComplete = {});
  engine::Routine BeginQuestLevelRoutine(const QuestConfig& quest, int levelInQuest,
                                         std::function<void()> onComplete = {});
  // The quest again from a reached checkpoint: the whole quest is planned on a fresh seed
  // and the checkpoint's level is built from the state the level before it left.
  void BeginQuestAtCheckpoint(const QuestConfig& quest, ClientServerShared::QuestCheckpointSnapshot checkpoint,
                              std::function<void()> onComplete = {});
  engine::Routine BeginQuestAtCheckpointRoutine(const QuestConfig& quest,
                                                ClientServerShared::QuestCheckpointSnapshot checkpoint,
                                                std::function<void()> onComplete = {});
  static int DrawQuestSeed();
  // Raised by the boot chain once loading is complete.
  void ResetGame() { RaiseResetGame(); }
  // An enemy of the board died (after its own death handling).
  void EnemyKilled(Damageable& enemy) override;

  // ---------------------------------------------------------------- battle entry points
  void SectionBattleBegin(BattleBoard& board) override;
  bool HasSectionBattleBegun(const BattleBoard& board) const override;
  void BattleTurnBegin() override;
  void BattleTurnEnd();
  // A death of a damageable that counts for the battle: the section's completion check
  // and the experience it is worth.
  void DamageableKilled(Damageable* damageable);
  // Completes the active section's battle once nothing needed for it is left alive. A
  // battle completes once: later deaths on that board complete nothing again.
  void SectionCompleteCheck();
  void ShowQuestFailedScreen() override;
  // Back from the failed screen: the character revives and the game goes on.
  void RevivePlayer(float share, bool isSuperRevive);
  void PauseGame(bool pause, float returningTimeScale);

  // ---------------------------------------------------------------- the enemies' turn
  void StartGameTurn(BattleBoard& board, int rollCount) override;
  bool GameTurnRunning() const override { return _gameTurnRoutineHandle.IsRunning(); }
  void StopGameTurnRoutineIfRunning();
  // Starts a drop-in of the waiting rows unless one runs.
  void DropDamageablesToSection(BattleSection& section);
  void DropDamageablesToSection(BattleBoard& board) override;
  engine::Routine DropDamageablesRoutine(BattleSection& section);
  void EnemyTurnBegin(BattleBoard& board) override;
  bool BricksAreDoingSpecialRoutine(const BattleBoard& board) const override;
  bool HasAliveDamageablesInsideSection(const BattleBoard& board) const override;
  bool HasAliveDamageablesOutsideSection(const BattleBoard& board) const override;

  // ---------------------------------------------------------------- skill choices
  // A choice is earned, the hero lives, none is open, and a won final battle is not over.
  bool CanOfferNewSkillCheck() const;
  // Offers choices while one is earned, one after another (classic regime only).
  void OfferEarnedSkills();
  engine::Routine EarnedNewSkillRoutine();
  // The pick of an offer the game made: upgrade or grant, then one choice is used up.
  void SkillSelected(const std::shared_ptr<SkillConfig>& skill);
  // After a completed quest (classic regime, no manual level track) the hero rises one level
  // while below the furthest completed quest + 1 and the top level: saved, the level's
  // abilities granted, full health. The level reached, or 0 when it did not rise.
  int LevelUpCharacterAfterQuest();

  // ---------------------------------------------------------------- time
  // Only the game controller writes the time scale; the engine keeps the physics step at
  // 0.02 s times it.
  void SetTimeScaleInstant(float timeScale);
  // Glides to the scale over one second; asking again for the same scale changes nothing.
  void SetTimeScale(float timeScale) override;
  float TargetTimescale() const { return _targetTimescale; }
  // Starts the clock of an enemy turn; the turn's waits give up 6 s after it.
  void MarkTurnStart();
  bool TurnStarted() const override { return _turnStarted; }
  // Seconds of game time since the current turn began.
  float TimeSinceTurnStart() const override;

 protected:
  bool _isGameInProgress = false;
  bool _isSectionInProgress = false;

 private:
  engine::Routine TickRoutine();
  engine::Routine GameTurnRoutine(engine::Ref<BattleSection> section, int rollCount);
  engine::Routine SectionBattleComplete(engine::Ref<BattleSection> section);
  enum class Wait { Bricks, Enemies, Logics, Landing };
  static bool Busy(Wait wait, const BattleSection* section);
  // The turn's cap has passed: the wait for `what` gives up (logged once a turn).
  bool CapReached(const char* what);
  void CapPassed(const char* what);
  Character* PlayerCharacter() const;
  DataStore* Store() const;

  int _tickCount = 0;
  float _targetTimescale = 1;
  bool _turnStarted = false;
  double _timeOfTurnStart = 0;
  float _turnBeginTime = 0, _turnEndTime = 0;
  bool _battleTurnInProgress = false;
  bool _playerSelectingSkill = false;
  bool _isGamePaused = false;
  bool _toldProgressUnsaved = false;
  bool _capLoggedThisTurn = false;
  int _level = 1, _failsOnSection = 0, _sectionAttempts = 0, _totalFails = 0;
  engine::RoutineHandle _gameTurnRoutineHandle;
  engine::RoutineHandle _dropBricksRoutine;
  engine::RoutineHandle _sectionBattleCompleteRoutine;
  engine::RoutineHandle _questRoutine;
  engine::RoutineHandle _earnedSkillRoutine;
  bool _skillPicked = false;
  // The board whose battle has been completed (or is being): a battle completes once.
  engine::Ref<BattleBoard> _completedBoard;
};

}  // namespace Quenzo
