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

// The game's clock as the interstitial rule reads it, in seconds since the epoch (UTC):
// now, and when the application last lost and regained focus. The game registers its
// clock under this; without one the service keeps its own times (tests).
class AdSessionClock {
 public:
  virtual ~AdSessionClock() = default;
  virtual double NowSeconds() const = 0;
  virtual double TimeAtEndGameSession() const = 0;
  virtual double TimeAtResumeGameSession() const = 0;
};

// The one way the game shows adverts. Registered while it lives.
class MonetizationService : public engine::Component {
 public:
  MonetizationService();
  ~MonetizationService() override;
  void Awake() override;
  void OnDestroy() override;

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
  // Used only while no `AdSessionClock` is registered: seconds since the epoch (UTC), and
  // when the application last lost and regained focus in them (0: never).
  void SetClock(std::function<double()> clock) { _clock = std::move(clock); }
  double TimeAtEndGameSession = 0;
  double TimeAtResumeGameSession = 0;

 private:
  std::shared_ptr<AdProvider> _provider;
  std::function<double()> _clock;
};

}  // namespace Quenzo
