#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

struct AnalyticsEvent;  // analytics/AnalyticsEvent.h

// The analytics service. No analytics platform is reachable from this build, so every
// event is kept in the service's own record (bounded), where tests and the developer
// tools read it. Registered while it lives.
class AnalyticsService : public engine::Component {
 public:
  // Oldest events are dropped past this many, so a long session cannot grow the record.
  static constexpr std::size_t cMaxRecordedEvents = 4096;

  AnalyticsService();
  ~AnalyticsService() override;
  void Awake() override;
  void OnDestroy() override;

  // Sends one event through the registered service; nothing when there is none (tests and
  // tools that run without analytics).
  static void Send(const std::string& name);
  static void Send(const std::string& name, nlohmann::ordered_json properties);

  void SendEvent(const std::string& name);
  void SendEvent(const std::string& name, nlohmann::ordered_json properties);
  const std::vector<AnalyticsEvent>& RecordedEvents() const { return _recorded; }
  // The recorded events of that name, oldest first.
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
  void ClearRecordedEvents();

  // Loading, quests and the save (each sends through the registered service, if any).
  static void TrackLoadStart();
  static void TrackLoadEnd(float loadTime);
  static void TrackLevelLoadStart();
  static void TrackSavedLevelHashMismatch(const std::string& savedHash, const std::string& generatedHash);
  static void TrackMigratedCharacterLevel(int oldLevel, int newLevel);
  static void TrackSkillSelected(const std::string& bundleID, const std::string& skillID, bool isUpgrade,
                                 int currentLevel);
  static void TrackQuestBegin(const std::string& questId);
  static void TrackQuestComplete(const std::string& questId);
  static void TrackQuestAbandoned(const std::string& questId, const std::string& levelId, int levelInQuest);
  static void TrackQuestFailed(const std::string& questId);
  static void TrackBasicRevive();
  static void TrackSuperRevive();

  // The player switched sound effects or music on or off; `isMuted` is the new state.
  static void TrackSoundMuted(bool isMuted);
  static void TrackMusicMuted(bool isMuted);

  // Battle, level-end and advert events; each goes through `Send`.
  static void TrackRecallBalls();
  static void TrackLevelCompleteScreenShown();
  static void TrackLevelCompleteScreenContinue();
  static void TrackAbilityPurchasedInBattleBar(const std::string& abilityID, int hcCost);
  static void TrackHardCurrencySpent(const std::string& viewModelOfPurchase, const std::string& item, int amount);
  static void TrackDoubledRewards(const std::string& fromViewModel, int reward);
  static void TrackRewardedAdWatched(const std::string& offerLocation, const std::string& reward);
  static void TrackRewardedAdClosedBeforeReward(const std::string& offerLocation, const std::string& reward);
  static void TrackInterstitialShown(const std::string& adLocation);

  // ---- the battle's flow and the character (static: nothing without a service)
  static void TrackBattleBegin();
  static void TrackBattleTurnStart();
  static void TrackBattleTurnEnd();
  static void TrackBattleComplete();
  static void TrackMaxAllowedTimeForTurnExceeded();
  // `damageType` is the character's take-damage kind (1 brick, 2 enemy).
  static void TrackPlayerTookDamage(int damageType, float damage);
  static void TrackPlayerDied();
  // ---- the level rewards button (the caller counts the rewards waiting to be claimed)
  static void TrackPressedLevelRewards(bool hasRewardsToClaim, int rewardsToClaim);
  // ---- an enemy killed on a battle section ("null" and turn 0 when none is active)
  static void TrackEnemyKilled(const std::string& enemyId, const std::string& battleSectionId, int turn);
  // An enemy dropped `quantity` of the item for the player, on its own battle section.
  // An item selection chest's offer and the player's choice, one event per piece of equipment.
  static void TrackOfferedEquipmentFromChest(const std::string& questId, const std::string& levelId, int levelInQuest,
                                             const std::string& equipmentId, const std::string& equipmentName,
                                             const std::string& equipmentTier);
  static void TrackSelectedEquipmentFromChest(const std::string& questId, const std::string& levelId, int levelInQuest,
                                              const std::string& equipmentId, const std::string& equipmentName,
                                              const std::string& equipmentTier);
  static void TrackEnemyDrop(const std::string& enemyId, const std::string& itemId, int quantity,
                             const std::string& battleSectionId);

 private:
  std::vector<AnalyticsEvent> _recorded;
};

}  // namespace Quenzo
