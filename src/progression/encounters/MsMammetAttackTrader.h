#pragma once
#include "progression/encounters/MsMammetTrader.h"

namespace Quenzo {

// The cook whose soup sharpens the blade: an attack boost for a while for each sip.
class MsMammetAttackTrader : public MsMammetTrader {
 public:
  float _msMammetBasicAttackBoostPercentage = 0.1f;
  double _msMammetBasicAttackBoostTimeSpan = 60.0;  // seconds
  float _msMammetRVAttackBoostPercentage = 0.3f;
  double _msMammetRVAttackBoostTimeSpan = 90.0;  // seconds

  float MsMammetBasicAttackBoostPerentage() const { return _msMammetBasicAttackBoostPercentage; }
  double MsMammetBasicAttackBoostTimeSpan() const { return _msMammetBasicAttackBoostTimeSpan; }
  float MsMammetRVAttackBostPercentage() const { return _msMammetRVAttackBoostPercentage; }
  double MsMammetRVAttackBoostTimeSpan() const { return _msMammetRVAttackBoostTimeSpan; }

  // The free sip's boost on top of what the character has; the rewarded one replaces every
  // attack boost.
  void GiveFreeBoost();
  void GiveRVBoost();

 protected:
  engine::Routine TraderTransactionRoutine() override;
  void TrackVisited() override;
};

}  // namespace Quenzo
