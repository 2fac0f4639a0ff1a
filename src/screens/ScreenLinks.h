#pragma once
#include <optional>
#include <string>

#include "combat/Wallet.h"
#include "config/CurrencyType.h"

namespace Quenzo {

class AbilityConfig;

// What the battle HUD reads of the player's character and asks of it. The game registers one
// as `Service<HudCharacter>` while a character plays; tests register doubles.
class HudCharacter {
 public:
  virtual ~HudCharacter() = default;
  virtual float PlayerHealth() const = 0;
  virtual int CharacterMaxHealth() const = 0;
  // Balls in the character's equipped list.
  virtual int EquippedProjectileCount() const = 0;
  virtual int TotalBallsToEquip() const = 0;
  virtual int HitsThisTurn() const = 0;
  virtual int TotalPointsThisTurnNewMetaMode() const = 0;
  virtual void ReturnProjectilesToPlayer() = 0;

  // Charge amount over the damage needed for a full charge (1 and above: full).
  virtual float ChargeAbilityPercent() const = 0;
  // Arms the charged shot and empties the charge; called only at a full charge.
  virtual void UseChargeAblity() = 0;

  // Uses left of an owned ability; none when the character does not own it.
  virtual std::optional<int> OwnedAbilityCount(const AbilityConfig& ability) const = 0;
  virtual void UseStackableAbility(const AbilityConfig& ability) = 0;
  // The ability would do something now (a rocket needs something to aim at): otherwise it
  // is neither used nor bought.
  virtual bool CanUseAbilityNow(const AbilityConfig& /*ability*/) const { return true; }
  // For the magic attack: a battle section is active and holds living enemies.
  virtual bool HasActiveSection() const = 0;
  virtual bool HasAliveEnemiesInsideSection() const = 0;
  virtual bool IsInOverworld() const = 0;
};

// The quest run as the level screens see it: the game controller, the quest progression
// and the level controller behind one narrow face, registered as `Service<QuestFlow>`.
class QuestFlow {
 public:
  virtual ~QuestFlow() = default;
  // Game controller.
  virtual bool IsGameInProgress() const = 0;
  virtual bool IsSectionInProgress() const = 0;
  virtual bool IsPaused() const = 0;
  virtual float TimeScale() const = 0;
  virtual void PauseGame(bool pause, float timeScaleToReturnTo) = 0;
  virtual void QuestAbandoned() = 0;
  virtual void QuestFailed() = 0;
  virtual void QuestFinished() = 0;
  virtual void LevelCompleted() = 0;
  virtual void RevivePlayer(float healthFraction, bool superRevive) = 0;
  // Level controller.
  virtual void TeleportToOverworldFromQuest(bool save, bool questComplete) = 0;
  virtual void TeleportToQuestGate(int levelInQuest, bool save) = 0;
  // The overworld after a quest's end; this build has none, so the game goes on from the save.
  virtual void EnterHub() {}
  // Progression.
  virtual void ResetCurrentPointsInLevel() = 0;
  virtual int QuestNumber() const = 0;
  // 1-based level of the running quest (the active quest record's current level).
  virtual int CurrentLevelInQuest() const = 0;
  virtual int TotalLevelsInQuest() const = 0;
  virtual bool IsPlayerOnFinalQuestLevel() const = 0;
  virtual bool IsBossLevel(int levelInQuest) const = 0;
  virtual int CurrentQuestLevelStars() const = 0;
  virtual int CurrentQuestLevelPoints() const = 0;
  virtual int TotalStarsForQuest() const = 0;
  virtual int FurthestQuestCompleteNumber() const = 0;
  virtual int NumberOfTimesRevivedDuringCurrentQuest() const = 0;
  virtual int CurrentOverallLevelNewMeta() const = 0;
};

}  // namespace Quenzo

namespace Quenzo {

class QuestConfig;

// A quest's checkpoints as the continue-from-checkpoint popup reads them, and the two ways
// into the quest it offers. Registered as `Service<CheckpointFlow>` by the overworld that
// opens the popup; the battle screens register `QuestCheckpointFlow`.
class CheckpointFlow {
 public:
  virtual ~CheckpointFlow() = default;
  // The number of the last checkpoint reached in the quest; 0 for none.
  virtual int CheckpointReached(const QuestConfig& quest) const = 0;
  virtual bool IsQuestComplete(const QuestConfig& quest) const = 0;
  virtual void ClearCheckpointProgressForQuest(const QuestConfig& quest) = 0;
  virtual void BeginQuest(const QuestConfig& quest) = 0;
  virtual void BeginQuestAtCheckpoint(const QuestConfig& quest, int checkpoint) = 0;
};

}  // namespace Quenzo
