#pragma once
#include "analytics/AnalyticsGameContext.h"
#include "analytics/AnalyticsPlatformPlayfab.h"
#include "analytics/MonetizationService.h"
#include "engine/core/Component.h"

namespace Quenzo {

// What the analytics service reads of the running game: the quest, the loaded level, the
// battle being fought, the character, the balances and the settings, each asked at the
// moment of the event. Registered while it lives (with the flow counters the backend keeps,
// and the game clock's focus times for the interstitial rule).
class AnalyticsGameContextLink : public engine::Component,
                                 public Analytics::AnalyticsGameContext,
                                 public Analytics::AnalyticsStatisticsSource,
                                 public AdSessionClock {
 public:
  ~AnalyticsGameContextLink() override;
  void Awake() override;
  void OnDestroy() override;

  std::optional<std::string> FirstTimeAppVersion() const override;
  std::optional<float> PlayerHealth() const override;
  std::optional<int> CharacterLevel() const override;
  std::optional<Analytics::AnalyticsEnum> GraphicsLevel() const override;
  std::optional<Balances> Currencies() const override;
  std::optional<std::string> InQuest() const override;
  std::optional<MaxStats> CharacterMaxStats() const override;

  std::optional<std::string> QuestID() const override;
  std::optional<std::string> QuestName() const override;
  std::optional<int> QuestNumber() const override;
  std::optional<std::string> LevelID() const override;
  std::optional<int> LevelInQuest() const override;
  std::optional<int> BattleInQuest() const override;
  std::optional<std::string> BattleSectionID() const override;
  std::optional<std::string> BattleType() const override;
  std::optional<std::string> LevelPart() const override;
  std::optional<int> Turn() const override;
  std::optional<int> CurrentHighScore() const override;
  std::optional<int> Points() const override;
  std::optional<int> StarsEarned() const override;
  std::optional<int> AverageFPS() const override;
  float PercentageOfBricksBroken() const override;
  TurnTally ThisTurn() const override;
  std::optional<float> StartingHealth() const override;
  std::optional<int> RevivesDuringQuest() const override;
  bool InOverworld() const override;
  std::optional<std::string> FurthestCompletedQuestID() const override;
  bool IsBossLevel() const override;
  std::optional<std::string> NewMetaQuestName() const override;
  std::optional<int> CurrentLevelInQuestNewMeta() const override;
  bool CheckpointSystemAB() const override;

  int Level() const override;
  int SectionAttempts() const override;
  int TotalFails() const override;

  double NowSeconds() const override;
  double TimeAtEndGameSession() const override;
  double TimeAtResumeGameSession() const override;
};

}  // namespace Quenzo
