#pragma once
#include <functional>

#include "analytics/MonetizationService.h"

namespace TestSupport {

// Rewarded videos that are always there, watched to their reward or walked away from as the
// test says; no interstitial is ever shown.
class TestAds : public Quenzo::AdProvider {
 public:
  explicit TestAds(bool watch) : _watch(watch) {}
  bool IsRewardedVideoAvailable(bool) override { return true; }
  void ShowRewardedVideo(std::function<void(bool)> onComplete) override { onComplete(_watch); }
  void ShowInterstitial(std::function<void(bool)> onComplete, bool) override { onComplete(false); }
  bool AreInterstitialDisplayConditionsMet() override { return false; }

 private:
  bool _watch;
};

}  // namespace TestSupport
