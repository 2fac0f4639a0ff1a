#pragma once
#include "progression/encounters/MsMammetTrader.h"

namespace Quenzo {

// The cook whose soup heals: a share of the maximum health for each sip.
class MsMammetHealthTrader : public MsMammetTrader {
 public:
  float _msMammetBasicHealthBoostPercentage = 0.1f;
  float _msMammetRVHealthBoostPercentage = 0.3f;

  float MsMammetBasicHealthBoostPerentage() const { return _msMammetBasicHealthBoostPercentage; }
  float MsMammetRVHealthBostPercentage() const { return _msMammetRVHealthBoostPercentage; }

  // Each sip's health, given to the character (which caps it at the maximum).
  void GiveFreeSipHealth();
  void GiveRVSipHealth();

  // The share of `maxHealth` as whole health, cut toward zero.
  static int HealthForShare(float share, float maxHealth);

 protected:
  engine::Routine TraderTransactionRoutine() override;
  void TrackVisited() override;
};

}  // namespace Quenzo
