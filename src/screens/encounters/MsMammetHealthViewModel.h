#pragma once
// The health soup's screen: the free sip, the rewarded sip, or word that the character is
// at full health or the pot is empty. Its close and its last sip end the trader's encounter.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/encounters/MsMammetSoupViewModel.h"

namespace Quenzo {

class MsMammetHealthTrader;

class MsMammetHealthViewModel : public MsMammetSoupViewModel {
 public:
  static constexpr float cHealthBarHideDelay = 2.0f;
  enum class State { FullHealth, FreeOffer, RewardedOffer, Empty };

  void Awake() override;
  void Show(MsMammetHealthTrader* trader);
  void Show() override;
  void OnPressedFreeSip();
  // Opens over the battle without a trader (`--show-screen`).
  static bool OpenForShowing();
  // "10%" for 0.1: the share as a percentage with up to seven significant digits.
  static std::string ShareText(float share);

  State CurrentState() const { return _state; }
  const std::string& FreeShareShown() const { return _healthFreePercentageText->text; }
  const std::string& RVButtonShown() const { return _healthRVPercentageButtonText->text; }
  bool RVButtonShowing() const { return _rewardedVideoButton && _rewardedVideoButton->activeSelf(); }

 protected:
  bool OffersRewardedSip() const override { return _state == State::RewardedOffer; }
  void GiveRVSip(MsMammetTrader& trader) override;
  const char* AdPlacement() const override { return "HealthBoost"; }
  void Closed() override { ShowHealthBar(false); }

 private:
  MsMammetHealthTrader* Trader() const;
  void SetState(State state);
  void ShowOfferAfterSip();
  void Punch(engine::Text& text);
  void ShowHealthBar(bool show);
  engine::Ref<engine::RectTransform> _offersContainer, _fullHealthContainer, _freeHealthContainer, _rvHealthContainer,
      _takenSipContainer;
  engine::Ref<engine::Text> _healthFreePercentageText, _healthRVPercentageText, _healthRVPercentageButtonText;
  State _state = State::FreeOffer;
};

}  // namespace Quenzo
