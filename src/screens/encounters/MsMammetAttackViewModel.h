#pragma once
// The attack soup's screen: the free sip's boost, the rewarded sip's stronger one, or word
// that the pot is empty. Its close and its last sip end the trader's encounter.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/encounters/MsMammetSoupViewModel.h"

namespace Quenzo {

class MsMammetAttackTrader;

class MsMammetAttackViewModel : public MsMammetSoupViewModel {
 public:
  static constexpr float cTimePunchDelay = 0.35f;
  enum class State { FreeOffer, RewardedOffer, Empty };

  void Awake() override;
  void Show(MsMammetAttackTrader* trader);
  void Show() override;
  void OnPressedFreeSip();
  // Opens over the battle without a trader (`--show-screen`).
  static bool OpenForShowing();
  // "1m 30s" for 90 seconds.
  static std::string TimeText(double seconds);

  State CurrentState() const { return _state; }
  const std::string& FreeTimeShown() const { return _attackFreeTimeText->text; }
  const std::string& RVTimeShown() const { return _attackRVTimeText->text; }

 protected:
  bool OffersRewardedSip() const override { return _state == State::RewardedOffer; }
  void GiveRVSip(MsMammetTrader& trader) override;
  const char* AdPlacement() const override { return "AttackBoost"; }

 private:
  MsMammetAttackTrader* Trader() const;
  void SetState(State state);
  void Punch(engine::Text& text, float delay);
  engine::Ref<engine::RectTransform> _freeAttackContainer, _rvAttackContainer, _takenSipContainer;
  engine::Ref<engine::Text> _attackFreePercentageText, _attackFreeTimeText, _attackRVPercentageText,
      _attackRVPercentageButtonText, _attackRVTimeText;
  State _state = State::FreeOffer;
};

}  // namespace Quenzo
