#pragma once
// The encounters' way to the screens: fades, the banner, and each encounter's screen on the
// main view stack. Sits with the battle screens, registered as `Service<EncounterScreens>`.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "progression/encounters/EncounterScreens.h"

namespace Quenzo {

class EncounterScreensLink : public engine::Component, public EncounterScreens {
 public:
  ~EncounterScreensLink() override;
  void Awake() override;
  void OnDestroy() override;
  // The joystick lesson steps aside while an encounter's screen is up and comes back after.
  void LateUpdate() override;
  // One of the encounters' screens shows.
  static bool AnEncounterScreenIsUp();

  void FadeToBlack(float seconds, float delay, Callback onBlack) override;
  void FadeFromBlack(float seconds, float delay) override;
  void ShowBanner(const std::string& title, const std::string& text) override;
  bool ShowWheelOfFortune(WheelOfFortuneTraderEncounter& trader) override;
  bool ShowDevilTradeOffer(const ResourceQuantityData& item, float healthForfeitPercentage,
                           DevilTraderOfferEncounter& offer) override;
  bool ShowHealthTrader(MsMammetHealthTrader& trader) override;
  bool ShowAttackTrader(MsMammetAttackTrader& trader) override;
  bool ShowSkillUpgradeTrader(SkillUpgradeTraderEncounter& trader) override;
  bool ShowOrbTrader(Callback onClosed) override;
  void HideOrbTrader() override;
  bool ShowAbilityAssign(std::shared_ptr<AbilityConfig> ability, Callback onAccepted) override;
  void AwardItem(const ResourceQuantityData& item, Callback onClaim, Callback onFinished) override;

 private:
  engine::Routine AfterRoutine(float seconds, Callback then);
  engine::Ref<engine::GameObject> _lessonSetAside;
};

}  // namespace Quenzo
