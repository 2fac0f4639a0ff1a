/*
 * Passes advert requests from the game to a replaceable provider and reports the outcome through
 * callbacks. Rewarded videos are tracked as analytics events on the way back, while interstitials
 * first pass a timing rule based on when the application lost and regained focus. A provider that
 * refuses everything is in place from construction, so the methods use the provider without a null
 * check.
 */
#include "analytics/MonetizationService.h"

#include <chrono>

#include "analytics/AnalyticsService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

bool UnavailableAdProvider::IsRewardedVideoAvailable(bool showLogs) {
  if (showLogs) engine::Log::Info("[UnavailableAdProvider] No rewarded video available");
  return false;
}

void UnavailableAdProvider::ShowRewardedVideo(std::function<void(bool)> onComplete) {
  // Answers before returning, so a caller waiting on the callback goes on at once.
  if (onComplete) onComplete(false);
}

void UnavailableAdProvider::ShowInterstitial(std::function<void(bool)> onComplete, bool /*ignoreConditions*/) {
  if (onComplete) onComplete(false);
}

MonetizationService::MonetizationService()
    : _provider(std::make_shared<UnavailableAdProvider>()), _clock([] {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
      }) {}

// Unregisters here too, so that the registration does not outlast an object deleted without an
// earlier OnDestroy.
MonetizationService::~MonetizationService() { OnDestroy(); }

void MonetizationService::Awake() { Service<MonetizationService>::Register(this); }

void MonetizationService::OnDestroy() { Service<MonetizationService>::Unregister(this); }

void MonetizationService::SetProvider(std::shared_ptr<AdProvider> provider) {
  // Null is refused because every other method dereferences the provider unchecked.
  if (!provider) {
    engine::Log::Error("[MonetizationService] No ad provider given; keeping the current one");
    return;
  }
  _provider = std::move(provider);
}

bool MonetizationService::IsRewardedAdReady() const { return _provider->IsRewardedVideoAvailable(true); }

void MonetizationService::ShowRewardedAd(const std::string& fromViewModel, const std::string& reward,
                                         std::function<void(bool)> onComplete) {
  // The strings and the callback are captured by value because the video can end long after this
  // method has returned. The event is tracked before the caller hears the result.
  _provider->ShowRewardedVideo([fromViewModel, reward, onComplete = std::move(onComplete)](bool watched) {
    if (watched)
      AnalyticsService::TrackRewardedAdWatched(fromViewModel, reward);
    else
      AnalyticsService::TrackRewardedAdClosedBeforeReward(fromViewModel, reward);
    if (onComplete) onComplete(watched);
  });
}

void MonetizationService::ShowInterstitialAd(std::function<void(bool)> onComplete) {
  const AdSessionClock* clock = Service<AdSessionClock>::Get();
  const double now = clock ? clock->NowSeconds() : _clock();
  const double sinceEnd = now - (clock ? clock->TimeAtEndGameSession() : TimeAtEndGameSession);
  const double sinceResume = now - (clock ? clock->TimeAtResumeGameSession() : TimeAtResumeGameSession);
  // Skips only when focus was lost at least 180 s ago and regained within the last 60 s. Lost 600
  // s ago and regained 20 s ago: skipped. Lost 100 s ago and regained 10 s ago: the provider is
  // asked. With both times still 0 the second test holds, so the provider is asked.
  if (sinceEnd < 180 || sinceResume > 60) {
    _provider->ShowInterstitial(std::move(onComplete), false);
    return;
  }
  // Back from a long absence: give the player a minute of play first.
  if (onComplete) onComplete(false);
}

bool MonetizationService::CheckIfMetInterstitialRequirements() const {
  return _provider->AreInterstitialDisplayConditionsMet();
}

}  // namespace Quenzo
