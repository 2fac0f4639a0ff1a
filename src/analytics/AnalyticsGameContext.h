#pragma once
#include <optional>
#include <string>

#include "analytics/AnalyticsProperties.h"

namespace Quenzo::Analytics {

// What the analytics service reads of the running game at each event. The game registers
// one (`Service<AnalyticsGameContext>`) once its services are up; every value is none
// while its source (the quest, the loaded level, the active battle section) is absent.
class AnalyticsGameContext {
 public:
  virtual ~AnalyticsGameContext() = default;

  // ---- the super properties' sources
  virtual std::optional<std::string> FirstTimeAppVersion() const { return {}; }
  // The player character's health as a whole number (0..999999).
  virtual std::optional<float> PlayerHealth() const { return {}; }
  virtual std::optional<int> CharacterLevel() const { return {}; }
  virtual std::optional<AnalyticsEnum> GraphicsLevel() const { return {}; }
  struct Balances {
    int Soft = 0, Hard = 0, Star = 0;
  };
  virtual std::optional<Balances> Currencies() const { return {}; }
  // "True"/"False", or "false" when the progression has no quest progression object.
  virtual std::optional<std::string> InQuest() const { return {}; }
  struct MaxStats {
    int Attack = 0, Health = 0;
  };
  virtual std::optional<MaxStats> CharacterMaxStats() const { return {}; }

  // ---- the context of quest, level and battle events
  virtual std::optional<std::string> QuestID() const { return {}; }
  virtual std::optional<std::string> QuestName() const { return {}; }
  virtual std::optional<int> QuestNumber() const { return {}; }
  virtual std::optional<std::string> LevelID() const { return {}; }
  virtual std::optional<int> LevelInQuest() const { return {}; }
  virtual std::optional<int> BattleInQuest() const { return {}; }
  virtual std::optional<std::string> BattleSectionID() const { return {}; }
  // The active section's battle kind by name, "none" without a level-part configuration.
  virtual std::optional<std::string> BattleType() const { return {}; }
  virtual std::optional<std::string> LevelPart() const { return {}; }
  virtual std::optional<int> Turn() const { return {}; }
  virtual std::optional<int> CurrentHighScore() const { return {}; }
  virtual std::optional<int> Points() const { return {}; }
  virtual std::optional<int> StarsEarned() const { return {}; }
  virtual std::optional<int> AverageFPS() const { return {}; }
  // Bricks of the active section no longer alive, in percent; 100 without a section or bricks.
  virtual float PercentageOfBricksBroken() const { return 100.0f; }
  struct TurnTally {
    int Hits = 0, DamageablesDestroyed = 0;
    float Damage = 0;
  };
  virtual TurnTally ThisTurn() const { return {}; }
  virtual std::optional<float> StartingHealth() const { return {}; }
  virtual std::optional<int> RevivesDuringQuest() const { return {}; }
  virtual bool InOverworld() const { return false; }
  // The id of the furthest quest the player completed; none before the first.
  virtual std::optional<std::string> FurthestCompletedQuestID() const { return {}; }
  virtual bool IsBossLevel() const { return false; }
  // The new meta mode's current quest and level in it.
  virtual std::optional<std::string> NewMetaQuestName() const { return {}; }
  virtual std::optional<int> CurrentLevelInQuestNewMeta() const { return {}; }
  virtual bool CheckpointSystemAB() const { return false; }
};

}  // namespace Quenzo::Analytics
