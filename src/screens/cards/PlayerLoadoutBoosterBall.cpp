/*
 * Runs the extra-ball offer from the saved count of redeemed balls, the soft currency balance and
 * the quest number. RefreshOffer picks a mode with ChooseMode and hands it to Init, which sets the
 * visible parts; a press then acts on the stored mode. Both ways of paying raise the saved count,
 * request a commit and refresh the offer, so the next price and mode follow from the new count.
 */
#include "screens/cards/PlayerLoadoutBoosterBall.h"

#include <fmt/format.h>

#include <cmath>

#include "analytics/AnalyticsService.h"
#include "analytics/MonetizationService.h"
#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using BoosterMode = PlayerLoadoutBooster::PlayerLoadoutBoosterMode;

namespace {
// Each link from the profile to the general data may be missing; the result is then null, which
// reads as zero redeemed balls and stops a redemption from being counted.
ClientServerShared::PlayerGeneralData* BoosterGeneralData() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  return data ? data->PlayerGeneralData().get() : nullptr;
}

// Without a current progression the allowance is worked out as for quest 1.
int BoosterQuestNumber() {
  auto* progression = CurrentQuestProgression();
  return progression ? progression->CurrentQuestNumberNewMeta() : 1;
}
}  // namespace

PlayerLoadoutBoosterBall* PlayerLoadoutBoosterBall::Create(Transform& parent, const std::string& name, Vector2 anchor,
                                                           Vector2 position, Vector2 size) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, size);
  auto* booster = rt->gameObject().AddComponent<PlayerLoadoutBoosterBall>();
  booster->BuildParts(rt->transform(), size);
  booster->_ballIcon = UiKit::Icon(rt->transform(), "BallIcon", "icon-ball", {0.5f, 0.5f}, {0, 4}, {64, 64});
  booster->_ballIcon->raycastTarget = false;
  // The lock goes over the ball.
  booster->_lockedPart->transform().SetAsLastSibling();
  // The click handler holds a Ref and checks it, so a click that arrives after the widget is gone
  // does nothing.
  Ref<PlayerLoadoutBoosterBall> self(booster);
  booster->_button->onClick.Subscribe(*booster, [self] {
    if (self) self->OnPressedBooster();
  });
  return booster;
}

// Prices are looked up by the level being bought, redeemed + 1. Say the restriction count is 3 and
// the third ball costs 100: with 2 redeemed, a balance of 100 gives SoftCurrency and 99 gives RV.
// From 3 redeemed on the balance no longer matters: a quest allowance of 5 gives RV at 3 and 4,
// and Locked at 5.
BoosterMode PlayerLoadoutBoosterBall::ChooseMode(int redeemed, int softBalance,
                                                 const PlayerLoadoutBoosterConfig& config, int currentQuestNumber) {
  if (redeemed < config.RedeemCountBeforeRestrictions)
    return softBalance >= config.GetExtraBallCostForLevel(redeemed + 1) ? BoosterMode::SoftCurrency : BoosterMode::RV;
  return redeemed < config.GetMaxPotentialExtraBallLevel(currentQuestNumber) ? BoosterMode::RV : BoosterMode::Locked;
}

// The text ends in a space: 21 gives "21 Balls ".
std::string PlayerLoadoutBoosterBall::BallsText(int totalBalls) { return fmt::format("{0}{1} ", totalBalls, " Balls"); }

int PlayerLoadoutBoosterBall::RedeemedCount() const {
  auto* general = BoosterGeneralData();
  return general ? general->RedeemedExtraBallCount : 0;
}

// The total is the configured starting count, or 20 without a game config, plus the redeemed
// balls: 20 and 3 redeemed make 23.
int PlayerLoadoutBoosterBall::TotalBallsToEquip() const {
  const GameConfig* game = ConfigFinder::Game();
  return (game ? game->DefaultBallsEquippedFromBallCard : 20) + RedeemedCount();
}

void PlayerLoadoutBoosterBall::OnEnable() { RefreshOffer(); }

void PlayerLoadoutBoosterBall::RefreshOffer() {
  auto* finder = ConfigFinder::Instance();
  PlayerLoadoutBoosterConfig* config = finder ? finder->PlayerLoadoutBoosterConfig() : nullptr;
  if (!config) return;
  if (auto* cards = Service<CardService>::Get())
    if (const auto& ball = cards->EquippedCardData().EquippedBallCardData)
      if (auto card = ball->CardConfig(); card && !card->Sprite.empty()) _ballIcon->spriteName = card->Sprite;
  const int redeemed = RedeemedCount();
  // With every level redeemed there is no next price to ask for, so the widget is switched off
  // before a mode is chosen. Nothing in this class switches it on again.
  if (redeemed >= config->GetMaxPossibleLevel()) {
    gameObject().SetActive(false);
    return;
  }
  auto* currency = Service<CurrencyService>::Get();
  // A missing currency service counts as a balance of 0, which leads to the video mode whenever
  // the next ball has a price above 0.
  Init(ChooseMode(redeemed, currency ? currency->SoftCurrency() : 0, *config, BoosterQuestNumber()));
}

// Every part is hidden and the button enabled before the switch, so nothing from the previous mode
// lingers and each case only turns on what it needs. The base call stores the mode that
// OnPressedBooster later reads.
void PlayerLoadoutBoosterBall::Init(BoosterMode mode) {
  PlayerLoadoutBooster::Init(mode);
  _button->interactable = true;
  _costPart->SetActive(false);
  _lockedPart->SetActive(false);
  _rvPart->SetActive(false);
  _cannotAfford->SetActive(false);
  _quantityText->text = BallsText(TotalBallsToEquip());
  auto* finder = ConfigFinder::Instance();
  PlayerLoadoutBoosterConfig* config = finder ? finder->PlayerLoadoutBoosterConfig() : nullptr;
  // This is the same redeemed + 1 level that ChooseMode tests and OnPressedBooster charges, so the
  // shown price matches the one paid.
  const int cost = config ? config->GetExtraBallCostForLevel(RedeemedCount() + 1) : 0;
  _costText->text = Common::FormatNumberIntoReadableString(cost);
  auto* currency = Service<CurrencyService>::Get();
  switch (mode) {
    case BoosterMode::Locked:
      _lockedPart->SetActive(true);
      _costPart->SetActive(true);
      break;
    case BoosterMode::RV: {
      _rvPart->SetActive(true);
      // Without a video to watch the offer stays in sight but cannot be pressed.
      auto* ads = Service<MonetizationService>::Get();
      // Readiness is read once here; a video that becomes ready later enables the button only at
      // the next Init.
      const bool ready = ads && ads->IsRewardedAdReady();
      if (auto* panel = _rvPart->GetComponent<Image>())
        panel->color = ready ? Color{0.85f, 0.55f, 0.15f, 1} : Color{0.38f, 0.38f, 0.42f, 1};
      _button->interactable = ready;
      return;
    }
    case BoosterMode::SoftCurrency:
      _costPart->SetActive(true);
      // ChooseMode gives this mode only when the balance covers the price, so the overlay is for a
      // mode passed to Init directly or a missing currency service.
      _cannotAfford->SetActive(!currency || currency->SoftCurrency() < cost);
      break;
  }
}

// Raises the saved count first, so analytics receives the new total: going from 2 to 3 reports 3.
// It requests no commit itself; both callers do so afterwards.
void PlayerLoadoutBoosterBall::RedeemedExtraBallBooster(bool fromVideo) {
  auto* general = BoosterGeneralData();
  if (!general) return;
  ++general->RedeemedExtraBallCount;
  AnalyticsService::TrackRedeemedExtraBallBooster(general->RedeemedExtraBallCount, fromVideo);
  if (auto* sound = Service<SoundController>::Get()) sound->PlayLevelUpCard();
  if (auto* vibration = Service<VibrationController>::Get()) vibration->ButtonVibration();
}

void PlayerLoadoutBoosterBall::OnPressedBooster() {
  switch (_mode) {
    case BoosterMode::RV: {
      auto* ads = Service<MonetizationService>::Get();
      if (!ads) return;
      Ref<PlayerLoadoutBoosterBall> self(this);
      // The result comes back through the callback, by which time the widget may be gone, hence
      // the Ref. A video not watched to the end grants nothing. The count has to rise before
      // RefreshOffer, which reads it to set the next mode.
      ads->ShowRewardedAd("Player Loadout", "Booster Ball", [self](bool watched) {
        if (!self || !watched) return;
        self->RedeemedExtraBallBooster(true);
        self->ShowUpgradeVFXInstant();
        self->RefreshOffer();
        GrantCommits::Request();
      });
      return;
    }
    case BoosterMode::SoftCurrency: {
      auto* finder = ConfigFinder::Instance();
      PlayerLoadoutBoosterConfig* config = finder ? finder->PlayerLoadoutBoosterConfig() : nullptr;
      auto* currency = Service<CurrencyService>::Get();
      if (!config || !currency) return;
      // Price and balance are read again at the press, since either may have changed after the
      // offer was last drawn.
      const int cost = config->GetExtraBallCostForLevel(RedeemedCount() + 1);
      if (currency->SoftCurrency() < cost) return;
      {
        // The coins and the ball go down in one commit.
        GrantCommits::Batch batch;
        // A refused spend leaves before the ball is counted, so no ball is given without payment.
        if (!currency->SpendSoftCurrency(cost)) return;
        RedeemedExtraBallBooster(false);
        GrantCommits::Request();
      }
      ShowUpgradeVFXWithDelay();
      // The text and mode change at once, while the effect started above appears 1.5 s later.
      RefreshOffer();
      return;
    }
    case BoosterMode::Locked:
      return;
  }
}

}  // namespace Quenzo
