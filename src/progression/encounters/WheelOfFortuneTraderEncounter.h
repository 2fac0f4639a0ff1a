#pragma once
// The prize wheel's trader: one free spin, then up to two bonus spins for rewarded videos,
// the wheel refilled with a richer set before each. The wheel's state lives in the record
// holder beside it, which the level snapshot reads.
#include "engine/core/Routine.h"
#include "progression/encounters/Encounter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class MarketOwner;
class WheelOfFortuneTrader;
class WheelOfFortuneWheel;

class WheelOfFortuneTraderEncounter : public Encounter {
 public:
  static constexpr int cMaxRVSpinsPerTurn = 2;
  static constexpr float cScreenDelay = 1.0f;

  engine::Ref<MarketOwner> _marketOwner;
  engine::Ref<engine::Transform> _activationAreaTransform;
  engine::Ref<WheelOfFortuneWheel> _wheelOfFortuneWheel;
  engine::Ref<engine::GameObject> _cameraConfigVolume, _spinWheelConfigVolume, _rewardsUpdateCameraConfigVolume;
  engine::Ref<engine::GameObject> _winVFX, _winBestVFX;

  void Start() override;
  // Restores the spins made and the prizes from the record holder.
  void Init();
  void BeginEncounter() override;
  void EndEncounter() override;
  void SpinWheel(bool isRV);
  void SetCameraConfigVolumeActiveState(bool active);

  bool MadeFreeSpin() const;
  int CurrentRVSpins() const;
  int RewardSegmentIndex() const { return _rewardSegmentIndex; }
  // Spinning, awarding or refilling: the screen is away.
  bool Busy() const { return _busy; }
  Quenzo::WheelOfFortuneWheel* Wheel() const { return _wheelOfFortuneWheel.Get(); }

 private:
  WheelOfFortuneTrader* Record() const;
  void LandedOnPrize();
  void ShowScreen();
  engine::Routine ScreenRoutine();
  engine::Routine LandedOnPrizeRoutine();
  engine::Routine OnPosePrizeAwardedRoutine();
  void KeepRewardsInRecord();
  int _rewardSegmentIndex = 0;
  bool _initialised = false;
  bool _walkedIn = false;
  bool _busy = false;
};

}  // namespace Quenzo
