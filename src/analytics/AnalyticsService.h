#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsProperties.h"
#include "engine/core/Component.h"

namespace Quenzo {
struct AnalyticsEvent;
}  // namespace Quenzo

namespace Quenzo::Analytics {

class Analytics;
class AnalyticsGameContext;
class AnalyticsValueStore;
class TimeTracker;

// The one entry point of the game's analytics. Every `Track…` refreshes the super
// properties, builds the event's own map and hands both to the dispatcher on the same
// object. No `Track…` throws: a failure while building or delivering an event is logged
// and the game goes on. The static forms reach the registered service and do nothing
// without one. Registered while it lives.
class AnalyticsService : public engine::Component {
 public:
  // The service also keeps the last events it sent (oldest dropped past this many), for
  // the developer tools and the tests.
  static constexpr std::size_t cMaxRecordedEvents = 4096;

  AnalyticsService();
  ~AnalyticsService() override;
  void Awake() override;
  void OnDestroy() override;

  // Loading starts: initialises the platforms.
  void Init();
  // The main scene is loaded: from now on the game's services feed the super properties.
  void PostLoadInit();
  bool IsPostLoadInitDone() const { return _postLoadInitDone; }
  void SetAllowMixpanelTracking(bool allowed);
  bool UseMixpanalTracking() const { return _useMixpanelTracking; }
  void UpdateSuperProperties();
  const AnalyticsProperties& SuperProperties() const { return _superProperties; }
  Analytics* Dispatcher() const { return _analytics; }
  // The game's context; a test may give its own (it must outlive the service).
  void SetGameContext(const AnalyticsGameContext* context) { _contextOverride = context; }

  // The kept events with their maps as JSON, oldest first (made on each call).
  std::vector<AnalyticsEvent> RecordedEvents() const;
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
  void ClearRecordedEvents();

  // Maps an advertising error code to its kind ("InvalidRequest", "NoFill", ...).
  static std::string GetGAErrorCode(int errorCode);

  // ---- loading
  static void TrackLoadStart();
  static void TrackLoadEnd(float loadTime);
  static void TrackLevelLoadStart();
  static void TrackLevelLoadEnd(float loadTime);
  static void TrackSavedLevelHashMismatch(const std::string& savedHash, const std::string& generatedHash);
  // ---- quest and level flow
  static void TrackOpenedQuestInfo(const std::string& questId);
  static void TrackQuestBeginScreenShown(const std::string& questId);
  static void TrackPressedPlayInQuestInfo(const std::string& questId);
  static void TrackClosedQuestInfo(const std::string& questId);
  static void TrackQuestBegin(const std::string& questId);
  static void TrackQuestComplete(const std::string& questId);
  // An empty `questId` is sent as "null".
  static void TrackQuestAbandoned(const std::string& questId, const std::string& levelId, int levelInQuest);
  static void TrackQuestFailed(const std::string& questId);
  static void TrackReachedCheckpoint(int checkpointNumber);
  static void TrackLevelBegin();
  static void TrackLevelComplete();
  static void TrackLevelCompleteScreenShown();
  static void TrackLevelCompleteScreenContinue();
  // ---- battle
  static void TrackBattleBegin();
  static void TrackBossBattleBegin();
  static void TrackBattleTurnStart();
  static void TrackBattleTurnEnd();
  static void TrackBattleComplete();
  static void TrackBattleFailed();
  static void TrackMaxAllowedTimeForTurnExceeded();
  static void TrackPlayerDied();
  static void TrackRecallBalls();
  static void TrackBasicRevive();
  static void TrackSuperRevive();
  // ---- combat; `damageType` is the character's take-damage kind (0 none, 1 brick, 2 enemy).
  static void TrackPlayerTookDamage(int damageType, float damage);
  // "null" and turn 0 when no battle section is active.
  static void TrackEnemyKilled(const std::string& enemyId, const std::string& battleSectionId, int turn);
  // The section values are those of the enemy's own battle section.
  static void TrackEnemyDrop(const std::string& enemyId, const std::string& itemId, int quantity,
                             const std::string& battleSectionId, const std::string& battleType = "none",
                             const std::string& levelPart = "none");
  static void TrackBrokeBreakable(const std::string& breakableId, const std::string& worldResource);
  // ---- settings; `isMuted` is the new state.
  static void TrackMusicMuted(bool isMuted);
  static void TrackSoundMuted(bool isMuted);

  // ---- cards and boosters
  static void TrackCardLevelUp(const std::string& cardId, int cardLevel, bool fromRV);
  static void TrackCardEquipped(const std::string& cardId, int cardLevel);
  static void TrackViewedCardInfo(const std::string& cardId, int cardLevel);
  static void TrackOpenedCardPack(const std::string& packTierName);
  static void TrackRedeemedExtraBallBooster(int totalCount, bool fromRV);
  static void TrackDoubledRewards(const std::string& fromViewModel, int reward);
  // ---- screens and tutorials
  static void TrackViewedArmory();
  static void TrackViewedShop();
  static void TrackViewedEquipmentScreen();
  static void TrackStartedEquipmentTutorial();
  static void TrackCompletedEquipmentTutorial();
  static void TrackStartedEquipmentChestKeyTutorial();
  static void TrackEndedEquipmentChestKeyTutorial();
  static void TrackViewedEquipmentFuseScreen();
  // ---- skills and abilities
  static void TrackOfferedSkillItemFromChest(const std::string& skillID);
  static void TrackSkillSelected(const std::string& bundleID, const std::string& skillID, bool isUpgrade,
                                 int currentLevel);
  static void TrackUpgradedSkill(const std::string& skillId, const std::string& skillName, int newLevel);
  static void TrackAbilityEarned(const std::string& abilityID);
  static void TrackAbilityPurchasedInBattleBar(const std::string& abilityID, int hcCost);
  static void TrackAbilityUsed(const std::string& abilityID, int hcCost);
  // ---- equipment (tiers by name)
  struct Equipment {
    std::string Id, Name, Tier;
  };
  static void TrackOfferedEquipmentFromChest(const Equipment& equipment);
  static void TrackSelectedEquipmentFromChest(const Equipment& equipment);
  static void TrackEquipmentInfoOpened(const Equipment& equipment, int level);
  static void TrackEquipedItem(const Equipment& equipment, int level);
  static void TrackUnequipedItem(const Equipment& equipment, int level);
  static void TrackUpgradedItem(const Equipment& equipment, int level, int cost);
  static void TrackRecycledItem(const std::string& equipmentId, const std::string& tierName, int itemLevel);
  struct SavedItem {
    std::string UniqueID;
    int Level = 0;
    AnalyticsEnum Tier;
  };
  static void TrackSelectedEquipmentToFuse(const SavedItem& item);
  static void TrackFusedEquipment(const std::vector<SavedItem>& fusedItems, const SavedItem& awardedItem);
  // ---- encounters and traders
  static void TrackVisitedSkillUpgradeTrader();
  static void TrackVisitedMsMammetHealthTrader();
  static void TrackVisitedMsMammetAttackTrader();
  static void TrackVisitedWheelOfFortuneTrader();
  static void TrackViewedAbilityAngel();
  static void TrackViewedWheelOfFortune();
  static void TrackFreeSpinWheelOfFortune();
  static void TrackBonuSpinWheelOfFortune();
  static void TrackWonWheelOfFortuneReward(const std::string& rewardId, int quantity);
  static void TrackSoldResourcesToUpgradeTrader(int sellValue);
  static void TrackClosedSellResourcesToUpgradeTraderPopup(int sellValue);
  static void TrackViewedTradeOfferDevil();
  static void TrackAcceptedDevilTradeOffer(const std::string& resourceIdOffered, float healthForfeit);
  static void TrackDeclinedDevilTradeOffer(const std::string& resourceIdOffered, float healthForfeit);
  // ---- character
  static void TrackCharacterLeveledUp(int newLevel);
  static void TrackMigratedCharacterLevel(int oldLevel, int newLevel);
  // ---- store, economy and rewards
  // `localizedPrice` is the publisher's price text of the product ("$4.99").
  static void TrackCashStoreItemPurchased(const std::string& storeItemUniqueID, const std::string& localizedPrice,
                                          const std::string& viewModelOfPurchase);
  static void TrackStoreItemPurchased(const std::string& storeItemUniqueID, double cost,
                                      const std::string& viewModelOfPurchase);
  static void TrackHardCurrencySpent(const std::string& viewModelOfPurchase, const std::string& item, int amount);
  static void TrackEarnedVirtualCurrencyFirebase(const std::string& currencyName, int amount);
  // The caller counts the rewards waiting (checkpoint or level rewards, by the A/B switch).
  static void TrackPressedLevelRewards(bool hasRewardsToClaim, int rewardsToClaim);
  // Items of one store id are summed into one key.
  static void TrackClaimedLevelReward(int questNumber, int levelInQuest,
                                      const std::vector<std::pair<std::string, int>>* items);
  // ---- advertising and errors
  static void TrackRewardedAdWatched(const std::string& offerLocation, const std::string& reward);
  static void TrackRewardedAdClosedBeforeReward(const std::string& offerLocation, const std::string& reward);
  static void TrackInterstitialShown(const std::string& adLocation);
  struct ImpressionInfo {
    std::string Network, Placement, Currency, Creative;
    std::optional<double> Revenue;
    std::optional<int> AdCount, AdLoadingTime;
    std::optional<std::string> AdUnitFormat;
  };
  static void TrackRevenue(const ImpressionInfo& impression);
  static void TrackError(const std::string& errorDetails, bool isCritical);

  // The common shape: refresh, hand over the super properties, dispatch `properties`
  // (null for an event without a map). Never throws.
  void Dispatch(const std::string& name, std::shared_ptr<AnalyticsProperties> properties, bool refresh = true);

 private:
  static AnalyticsService* Instance();
  const AnalyticsGameContext& Context() const;
  // Runs one operation's body; a failure is logged with the event's name.
  void Guarded(const char* name, const std::function<void()>& body);
  void Record(const std::string& name, std::shared_ptr<AnalyticsProperties> properties);
  // An empty map for the next event: the storage of the oldest kept one when nothing else
  // holds it any more.
  std::shared_ptr<AnalyticsProperties> NewEventMap();

  bool _useMixpanelTracking = false;
  bool _postLoadInitDone = false;
  Analytics* _analytics = nullptr;
  AnalyticsValueStore* _valueStore = nullptr;
  const AnalyticsGameContext* _contextOverride = nullptr;
  AnalyticsProperties _superProperties;
  struct Kept {
    std::string name;
    std::shared_ptr<AnalyticsProperties> properties;  // the very map the platforms got
  };
  std::deque<Kept> _recorded;
  std::shared_ptr<AnalyticsProperties> _spareMap;
};

}  // namespace Quenzo::Analytics

namespace Quenzo {
using Analytics::AnalyticsService;
}  // namespace Quenzo
