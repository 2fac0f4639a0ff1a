/*
 * Provides the two fakes that analytics tests place at either end of the service: a game context
 * that supplies values and a platform that records what comes out. The platform copies the event
 * map and the current super properties at the moment of delivery, since both may change
 * afterwards. The context returns fixed values, apart from a few that it reads from public fields
 * so a test can alter them between events.
 */
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsGameContext.h"
#include "analytics/AnalyticsProperties.h"

namespace Quenzo::Analytics::testing {

// Keeps what the dispatcher hands it, in order.
class RecordingPlatform : public AnalyticsPlatform {
 public:
  // Holds the delivered map both as an address and as a copy. The address shows whether two
  // platforms received the same object, but it owns nothing, so read the contents from the copy
  // once the event has passed.
  struct Event {
    std::string name;
    const AnalyticsProperties* map = nullptr;  // the object handed over
    AnalyticsProperties copy;
    // Tells an event sent without a map from one sent with an empty map, as the copy is empty in
    // both cases.
    bool present = false;
    // The super properties as they stood at delivery; reading them through kept later would show
    // newer values.
    AnalyticsProperties superAtEvent;
  };
  void Init(std::shared_ptr<const AnalyticsConfig> config) override {
    _analyticsConfig = std::move(config);
    ++inits;
  }
  void SetNickname(const std::string& id) override { nicknames.push_back(id); }
  void TrackEvent(const std::string& name, const SharedProperties& properties) override {
    // Thrown before anything is stored, so a failed delivery leaves no entry in events.
    if (throws) throw std::runtime_error("platform down");
    // Filled by position, so the order here must follow the fields of Event.
    Event e{name, properties.get(), properties ? *properties : AnalyticsProperties(), properties != nullptr,
            kept ? *kept : AnalyticsProperties()};
    events.push_back(std::move(e));
  }
  // Keeps the address only. The map must stay alive and in place for as long as events arrive,
  // because TrackEvent reads through this pointer.
  void SetSuperProperties(const AnalyticsProperties& properties) override { kept = &properties; }

  int inits = 0;
  bool throws = false;
  const AnalyticsProperties* kept = nullptr;
  std::vector<Event> events;
  std::vector<std::string> nicknames;
};

// A game in the middle of a battle: every value is there.
class FullContext : public AnalyticsGameContext {
 public:
  std::optional<std::string> FirstTimeAppVersion() const override { return "1.18"; }
  std::optional<float> PlayerHealth() const override { return 80.0f; }
  std::optional<int> CharacterLevel() const override { return 4; }
  std::optional<AnalyticsEnum> GraphicsLevel() const override { return AnalyticsEnum{"High", 2}; }
  std::optional<Balances> Currencies() const override { return Balances{100, 25, 3}; }
  // Text and not a flag, with a capital letter, so comparisons must match "True" exactly.
  std::optional<std::string> InQuest() const override { return "True"; }
  std::optional<MaxStats> CharacterMaxStats() const override { return MaxStats{12, 100}; }
  std::optional<std::string> QuestID() const override { return "quest-1"; }
  std::optional<std::string> QuestName() const override { return "The Woods"; }
  std::optional<int> QuestNumber() const override { return 1; }
  std::optional<std::string> LevelID() const override { return "level-7"; }
  std::optional<int> LevelInQuest() const override { return 2; }
  std::optional<int> BattleInQuest() const override { return 3; }
  std::optional<std::string> BattleSectionID() const override { return section; }
  std::optional<std::string> BattleType() const override { return "Tactical"; }
  std::optional<std::string> LevelPart() const override { return "levelparts/battle-a"; }
  std::optional<int> Turn() const override { return 5; }
  std::optional<int> CurrentHighScore() const override { return 900; }
  std::optional<int> Points() const override { return 450; }
  std::optional<int> StarsEarned() const override { return 2; }
  std::optional<int> AverageFPS() const override { return 60; }
  float PercentageOfBricksBroken() const override { return 40.0f; }
  TurnTally ThisTurn() const override { return {7, 2, 31.5f}; }
  std::optional<float> StartingHealth() const override { return 100.0f; }
  std::optional<int> RevivesDuringQuest() const override { return 1; }
  bool InOverworld() const override { return overworld; }
  std::optional<std::string> FurthestCompletedQuestID() const override { return furthest; }
  bool IsBossLevel() const override { return boss; }
  std::optional<std::string> NewMetaQuestName() const override { return "Meta Quest"; }
  std::optional<int> CurrentLevelInQuestNewMeta() const override { return 6; }

  // This field and the three below are read on every call, so a change takes effect the next time
  // the context is asked. Resetting this one makes the battle section missing.
  std::optional<std::string> section = std::string("12");
  bool overworld = false;
  bool boss = false;
  // Empty until a test sets it, so the context reports no furthest completed quest by default.
  std::optional<std::string> furthest;
};

}  // namespace Quenzo::Analytics::testing
