#include "analytics/AnalyticsService.h"

#include <fmt/format.h>

#include "analytics/AnalyticsEvent.h"
#include "foundation/Service.h"

namespace Quenzo {

AnalyticsService::AnalyticsService() = default;

AnalyticsService::~AnalyticsService() { OnDestroy(); }

void AnalyticsService::Awake() { Service<AnalyticsService>::Register(this); }

void AnalyticsService::OnDestroy() { Service<AnalyticsService>::Unregister(this); }

void AnalyticsService::Send(const std::string& name) { Send(name, nlohmann::ordered_json::object()); }

void AnalyticsService::Send(const std::string& name, nlohmann::ordered_json properties) {
  if (auto* service = Service<AnalyticsService>::Get()) service->SendEvent(name, std::move(properties));
}

void AnalyticsService::SendEvent(const std::string& name) { SendEvent(name, nlohmann::ordered_json::object()); }

void AnalyticsService::SendEvent(const std::string& name, nlohmann::ordered_json properties) {
  if (_recorded.size() >= cMaxRecordedEvents) _recorded.erase(_recorded.begin());
  _recorded.push_back({name, std::move(properties)});
}

void AnalyticsService::ClearRecordedEvents() { _recorded.clear(); }

std::vector<AnalyticsEvent> AnalyticsService::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> found;
  for (const auto& event : _recorded)
    if (event.name == name) found.push_back(event);
  return found;
}

void AnalyticsService::TrackLoadStart() { Send("Load Start"); }

void AnalyticsService::TrackLoadEnd(float loadTime) { Send("Load End", {{"Load Time", fmt::format("{}", loadTime)}}); }

void AnalyticsService::TrackLevelLoadStart() { Send("Level Load Start"); }

void AnalyticsService::TrackSavedLevelHashMismatch(const std::string& savedHash, const std::string& generatedHash) {
  Send("Saved Level Hash Mismatch", {{"Saved Parts Hash", savedHash}, {"Generated Parts Hash", generatedHash}});
}

void AnalyticsService::TrackMigratedCharacterLevel(int oldLevel, int newLevel) {
  Send("Migrated Character Level", {{"Old Character Level", oldLevel}, {"New Character Level", newLevel}});
}

void AnalyticsService::TrackSkillSelected(const std::string& bundleID, const std::string& skillID, bool isUpgrade,
                                          int currentLevel) {
  Send("Skill Selected",
       {{"Buindle ID", bundleID}, {"Skill ID", skillID}, {"Is Upgrade", isUpgrade}, {"Skill Level", currentLevel}});
}

void AnalyticsService::TrackQuestBegin(const std::string& questId) { Send("Quest Begin", {{"Quest ID", questId}}); }

void AnalyticsService::TrackQuestComplete(const std::string& questId) {
  Send("Quest Complete", {{"Quest ID", questId}});
}

void AnalyticsService::TrackQuestAbandoned(const std::string& questId, const std::string& levelId, int levelInQuest) {
  Send("Quest Abandoned",
       {{"Quest ID", questId.empty() ? "null" : questId}, {"Level ID", levelId}, {"Level In Quest", levelInQuest}});
}

namespace {

nlohmann::ordered_json ChestEquipment(const std::string& questId, const std::string& levelId, int levelInQuest,
                                      const std::string& equipmentId, const std::string& equipmentName,
                                      const std::string& equipmentTier) {
  return {{"Quest ID", questId},
          {"Level ID", levelId},
          {"Level In Quest", levelInQuest},
          {"Equipment ID", equipmentId},
          {"Equipment Name", equipmentName},
          {"Equipment Tier", equipmentTier}};
}

}  // namespace

void AnalyticsService::TrackOfferedEquipmentFromChest(const std::string& questId, const std::string& levelId,
                                                      int levelInQuest, const std::string& equipmentId,
                                                      const std::string& equipmentName,
                                                      const std::string& equipmentTier) {
  Send("Offered Equipment From Chest",
       ChestEquipment(questId, levelId, levelInQuest, equipmentId, equipmentName, equipmentTier));
}

void AnalyticsService::TrackSelectedEquipmentFromChest(const std::string& questId, const std::string& levelId,
                                                       int levelInQuest, const std::string& equipmentId,
                                                       const std::string& equipmentName,
                                                       const std::string& equipmentTier) {
  Send("Selected Equipment From Chest",
       ChestEquipment(questId, levelId, levelInQuest, equipmentId, equipmentName, equipmentTier));
}

void AnalyticsService::TrackQuestFailed(const std::string& questId) { Send("Quest Failed", {{"Quest ID", questId}}); }

void AnalyticsService::TrackBasicRevive() { Send("Basic Revive"); }

void AnalyticsService::TrackSuperRevive() { Send("Super Revive"); }

void AnalyticsService::TrackSoundMuted(bool isMuted) { Send("Sound Muted", {{"Sound Muted", isMuted}}); }

void AnalyticsService::TrackMusicMuted(bool isMuted) { Send("Music Muted", {{"Music Muted", isMuted}}); }

void AnalyticsService::TrackRecallBalls() { Send("Recall Balls Pressed"); }

void AnalyticsService::TrackLevelCompleteScreenShown() { Send("Level Complete Screen Shown"); }

// The continue action has no event name of its own.
void AnalyticsService::TrackLevelCompleteScreenContinue() { Send("Level Complete Screen Shown"); }

void AnalyticsService::TrackAbilityPurchasedInBattleBar(const std::string& abilityID, int hcCost) {
  Send("Ability Purchased In Battle Bar", {{"Ability ID", abilityID}, {"HC Cost", hcCost}});
}

void AnalyticsService::TrackHardCurrencySpent(const std::string& viewModelOfPurchase, const std::string& item,
                                              int amount) {
  Send("HC Spent", {{"Item", item}, {"HC Cost", amount}, {"Purchase ViewModel", viewModelOfPurchase}});
}

void AnalyticsService::TrackDoubledRewards(const std::string& fromViewModel, int /*reward*/) {
  Send("Doubled Rewards", {{"From View Model", fromViewModel}});
}

void AnalyticsService::TrackRewardedAdWatched(const std::string& offerLocation, const std::string& reward) {
  Send("Rewarded Ad Watched", {{"Reward", reward}, {"Offer Location", offerLocation}});
}

void AnalyticsService::TrackRewardedAdClosedBeforeReward(const std::string& offerLocation, const std::string& reward) {
  Send("Rewarded Ad Closed Before Reward", {{"Reward", reward}, {"Offer Location", offerLocation}});
}

void AnalyticsService::TrackInterstitialShown(const std::string& adLocation) {
  Send("Interstitial Ad Watched", {{"Location", adLocation}});
}

void AnalyticsService::TrackBattleBegin() { Send("Battle Begin"); }

void AnalyticsService::TrackBattleTurnStart() { Send("Battle Turn Start"); }

void AnalyticsService::TrackBattleTurnEnd() { Send("Battle Turn End"); }

void AnalyticsService::TrackBattleComplete() { Send("Battle Complete"); }

void AnalyticsService::TrackMaxAllowedTimeForTurnExceeded() { Send("TrackMaxAllowedTimeForTurnExceeded"); }

void AnalyticsService::TrackPlayerTookDamage(int damageType, float damage) {
  static constexpr const char* cTypes[] = {"None", "Brick", "Enemy"};
  const char* type = damageType >= 0 && damageType <= 2 ? cTypes[damageType] : "None";
  Send("Took Damage", {{"Damage Type", type}, {"Damage", damage}});
}

void AnalyticsService::TrackPlayerDied() { Send("Player Died"); }

void AnalyticsService::TrackPressedLevelRewards(bool hasRewardsToClaim, int rewardsToClaim) {
  Send("Pressed Level Rewards", {{"Has Rewards To Claim", hasRewardsToClaim ? "True" : "False"},
                                 {"Rewards To Claim", std::to_string(rewardsToClaim)}});
}

void AnalyticsService::TrackEnemyKilled(const std::string& enemyId, const std::string& battleSectionId, int turn) {
  Send("Enemy Killed", {{"Enemy ID", enemyId}, {"Battle Section ID", battleSectionId}, {"Turn", turn}});
}

void AnalyticsService::TrackEnemyDrop(const std::string& enemyId, const std::string& itemId, int quantity,
                                      const std::string& battleSectionId) {
  Send("Enemy Dropped Item", {{"Enemy ID", enemyId},
                              {"Item ID", itemId},
                              {"Item Quantity", quantity},
                              {"Battle Section ID", battleSectionId}});
}

}  // namespace Quenzo
