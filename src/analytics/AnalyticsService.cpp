#include "analytics/AnalyticsService.h"

#include "foundation/Service.h"

namespace Quenzo {

AnalyticsService::~AnalyticsService() { OnDestroy(); }

void AnalyticsService::Awake() { Service<AnalyticsService>::Register(this); }

void AnalyticsService::OnDestroy() { Service<AnalyticsService>::Unregister(this); }

void AnalyticsService::Send(const std::string& name, nlohmann::ordered_json properties) {
  if (auto* service = Service<AnalyticsService>::Get()) service->SendEvent(name, std::move(properties));
}

void AnalyticsService::SendEvent(const std::string& name, nlohmann::ordered_json properties) {
  if (_recorded.size() >= cMaxRecordedEvents) _recorded.erase(_recorded.begin());
  _recorded.push_back({name, std::move(properties)});
}

std::vector<AnalyticsEvent> AnalyticsService::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> found;
  for (const auto& event : _recorded)
    if (event.name == name) found.push_back(event);
  return found;
}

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

void AnalyticsService::TrackRewardedAdClosedBeforeReward(const std::string& offerLocation,
                                                         const std::string& reward) {
  Send("Rewarded Ad Closed Before Reward", {{"Reward", reward}, {"Offer Location", offerLocation}});
}

void AnalyticsService::TrackInterstitialShown(const std::string& adLocation) {
  Send("Interstitial Ad Watched", {{"Location", adLocation}});
}

}  // namespace Quenzo
