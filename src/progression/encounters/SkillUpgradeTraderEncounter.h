#pragma once
// The trader who raises the run's skills: a few upgrade choices a visit, and once for a
// rewarded video as many again. Its state lives in the record holder beside it, which the
// level snapshot reads, so a resumed level remembers a finished visit.
#include "engine/core/Routine.h"
#include "progression/encounters/Encounter.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class MarketOwner;
class SkillUpgradeTrader;

class SkillUpgradeTraderEncounter : public Encounter {
 public:
  static constexpr float cScreenDelay = 1.0f;

  engine::Ref<MarketOwner> _marketOwner;
  engine::Ref<engine::Transform> _activationAreaTransform;
  engine::Ref<engine::GameObject> _cameraConfigVolume;

  void Start() override;
  // A fresh trader gets the configured choices; an opened one keeps its saved count.
  void Init();
  void BeginEncounter() override;
  void EndEncounter() override;

  void ViewModelClosed() { _finishedWithTrader = true; }
  void UsedUpgradeChoice();
  void AddMoreUpgradeChoicesFromRewardedVideo(int amount);
  void SetCameraConfigVolumeActiveState(bool active);

  engine::Transform* ActivationAreaTransform() const { return _activationAreaTransform.Get(); }
  float MarketTraderResourceTradeValuePercentage() const;
  int UpgradeChoicesRemaining() const;
  bool RVClaimed() const;
  bool TraderUnlocked() const;
  bool FinishedWithTrader() const { return _finishedWithTrader; }
  bool InEncounter() const { return _walkedIn; }
  // The configured choices a fresh trader gives and a video adds (2 without a configuration).
  static int DefaultChoiceCount();

 private:
  SkillUpgradeTrader* Record() const;
  engine::Routine TransactionRoutine();
  bool _initialised = false;
  bool _walkedIn = false;
  bool _finishedWithTrader = false;
};

}  // namespace Quenzo
