#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Quenzo {

// What the publisher's advert SDK offers. The callbacks are called once, on the main thread.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual bool IsRewardedVideoAvailable(bool showLogs) = 0;
  // true when the video was watched to its reward.
  virtual void ShowRewardedVideo(std::function<void(bool)> onComplete) = 0;
  // true only when an interstitial was really shown.
  virtual void ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions) = 0;
  virtual bool AreInterstitialDisplayConditionsMet() = 0;
};

// This build ships with no advert network: nothing is ever available and nothing is shown.
class UnavailableAdProvider : public AdProvider {
 public:
  bool IsRewardedVideoAvailable(bool showLogs) override;
  void ShowRewardedVideo(std::function<void(bool)> onComplete) override;
  void ShowInterstitial(std::function<void(bool)> onComplete, bool ignoreConditions) override;
  bool AreInterstitialDisplayConditionsMet() override { return false; }
};

// The one way the game shows adverts. Registered while it lives.
class MonetizationService : public engine::Component {
 public:
  MonetizationService();
  ~MonetizationService() override;
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  bool IsRewardedAdReady() const;
  // `onComplete` gets true only when the video was watched to its reward.
  void ShowRewardedAd(const std::string& fromViewModel, const std::string& reward,
                      std::function<void(bool)> onComplete);
  // `onComplete` gets true only when an interstitial was shown: a skipped one reports false,
  // so no caller counts it as watched.
  void ShowInterstitialAd(std::function<void(bool)> onComplete);
  bool CheckIfMetInterstitialRequirements() const;

  void SetProvider(std::shared_ptr<AdProvider> provider);
  AdProvider& Provider() const { return *_provider; }
  // Seconds since the epoch (UTC); tests set their own clock.
  void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
  // When the application last lost and regained focus, in the clock's seconds (0: never).
  double TimeAtEndGameSession = 0;
  double TimeAtResumeGameSession = 0;

 private:
  std::shared_ptr<AdProvider> _provider;
  std::function<double()> _clock;
};

}  // namespace Quenzo
