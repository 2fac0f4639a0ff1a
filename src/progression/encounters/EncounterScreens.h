#pragma once
// What the encounters ask of the screens: the game's screens register one as
// `Service<EncounterScreens>`. Without it an encounter that needs a screen ends at once,
// so the character is never left standing.
#include <functional>
#include <memory>
#include <string>

namespace Quenzo {

class AbilityConfig;
class DevilTraderOfferEncounter;
class MsMammetAttackTrader;
class MsMammetHealthTrader;
class SkillUpgradeTraderEncounter;
class WheelOfFortuneTraderEncounter;
struct ResourceQuantityData;

class EncounterScreens {
 public:
  using Callback = std::function<void()>;
  virtual ~EncounterScreens() = default;

  // `onBlack` runs once the screen is black (at once when there is nothing to fade).
  virtual void FadeToBlack(float seconds, float delay, Callback onBlack) = 0;
  virtual void FadeFromBlack(float seconds, float delay) = 0;
  virtual void ShowBanner(const std::string& title, const std::string& text) = 0;

  // Each opens its screen for the encounter; false when the screen is not there.
  virtual bool ShowWheelOfFortune(WheelOfFortuneTraderEncounter& trader) = 0;
  virtual bool ShowDevilTradeOffer(const ResourceQuantityData& item, float healthForfeitPercentage,
                                   DevilTraderOfferEncounter& offer) = 0;
  virtual bool ShowHealthTrader(MsMammetHealthTrader& trader) = 0;
  virtual bool ShowAttackTrader(MsMammetAttackTrader& trader) = 0;
  virtual bool ShowSkillUpgradeTrader(SkillUpgradeTraderEncounter& /*trader*/) { return false; }
  // The orb trader's stand is no encounter: its screen opens and closes with the volume.
  // `onClosed` runs once when the screen goes, whichever way it is closed.
  virtual bool ShowOrbTrader(Callback /*onClosed*/) { return false; }
  virtual void HideOrbTrader() {}
  // The ability screen grants the ability itself; `onAccepted` runs after the grant.
  virtual bool ShowAbilityAssign(std::shared_ptr<AbilityConfig> ability, Callback onAccepted) = 0;
  // Presents a prize: `onClaim` grants it, `onFinished` runs when the award has been shown.
  virtual void AwardItem(const ResourceQuantityData& item, Callback onClaim, Callback onFinished) = 0;
};

}  // namespace Quenzo
