#include "shell/autoplay/EconomyTour.h"

#include <fmt/format.h>

#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {

namespace {

int ChestsOpened() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  return data ? data->PlayerGeneralData()->StoreChestOpenedCount : 0;
}

bool Shown(const char* name) {
  auto* go = engine::GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// Scrolls the store so the tile is in the middle of its view, as a finger would drag it.
void ScrollIntoView(const char* scrollName, const char* tileName) {
  auto* view = engine::GameObject::Find(scrollName);
  auto* tile = engine::GameObject::Find(tileName);
  auto* scroll = view ? view->GetComponent<engine::ScrollRect>() : nullptr;
  auto* tileRect = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
  auto* viewRect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
  if (!scroll || !tileRect || !viewRect) return;
  // Canvas heights grow upwards: a tile below the middle needs the content pushed up.
  const float below = viewRect->canvasRect().center().y - tileRect->canvasRect().center().y;
  scroll->SetVerticalOffset(scroll->verticalOffset() + below);
}

const char* const cChest = "chest-common";

}  // namespace

void EconomyTour::Go(Step step, float now) {
  _step = step;
  _since = now;
}

bool EconomyTour::Act(const Tap& tap, float now) {
  // A chest opened by a claim or a purchase offers each item it held; the bot takes them one
  // by one, whatever step it is at, and the step waits meanwhile.
  if (_step != Step::Done && Shown("ItemSelectionViewModel")) {
    tap("ItemSelectionContinueButton");
    _since = now;
    return false;
  }
  if (_step != Step::Done && _step != Step::Start && now - _since > cStepGiveUpSeconds) {
    engine::Log::Warning("[AutoPlayer] home: a screen of the economy did not answer; going on");
    // A chest's long opening counts as no answer too: the pinatas still come after it.
    Go(_step == Step::Claiming                               ? Step::Packs
       : _step == Step::Confirming || _step == Step::Opening ? Step::Pinatas
                                                             : Step::Done,
       now);
    if (_step == Step::Done) Finish();
  }
  auto* progression = CurrentQuestProgression();
  switch (_step) {
    case Step::Start:
      _claimableBefore = progression ? progression->LevelRewardsClaimableCount() : 0;
      _chestsBefore = ChestsOpened();
      Go(Step::Rewards, now);
      return false;
    case Step::Rewards:
      Go(progression && progression->HasLevelRewardsToClaim() && tap("LevelRewardsButton") ? Step::Claiming
                                                                                           : Step::Packs,
         now);
      return false;
    case Step::Claiming:
      if (tap("LevelRewardsClaimAllButton") || tap("LevelRewardsClaimButton")) return false;
      if (tap("LevelRewardsBackButton")) {
        _rewardsClaimed = _claimableBefore - (progression ? progression->LevelRewardsClaimableCount() : 0);
        Go(Step::Packs, now);
      }
      return false;
    case Step::Packs: {
      if (Shown("OpenKelvaPackViewModel")) {
        tap("OpenKelvaPackViewModel");
        return false;
      }
      auto* packs = Service<CardPackService>::Get();
      auto* store = Service<StoreService>::Get();
      if (!_packsAsked && packs && store && packs->TotalCardPacksLeftToOpen() > 0) {
        // There is no armory tab in this meta: the bot opens the packs as the armory would.
        _packsAsked = true;
        _packsOpened = packs->TotalCardPacksLeftToOpen();
        store->OpenRemainingCardPacks();
        _packsOpened -= packs->TotalCardPacksLeftToOpen();
        return false;
      }
      Go(Step::Store, now);
      return false;
    }
    case Step::Store:
      Go(tap("TabButton-Store") ? Step::Buying : Step::Done, now);
      if (_step == Step::Done) Finish();
      return _step == Step::Done;
    case Step::Buying: {
      auto* store = Service<StoreService>::Get();
      auto* currency = Service<CurrencyService>::Get();
      auto chest = store && store->Config() ? store->Config()->FindStoreItemConfig(cChest) : nullptr;
      const bool affordable =
          chest && currency && static_cast<double>(currency->Balance(chest->CurrencyType)) >= chest->StoreItemCost;
      if (_chestAttempts < cMaxChestAttempts && affordable) {
        ScrollIntoView("StoreScroll", "StoreTile-chest-common");
        if (tap("PurchaseButton-chest-common")) {
          ++_chestAttempts;
          Go(Step::Confirming, now);
          return false;
        }
      }
      Go(Step::Pinatas, now);
      return false;
    }
    case Step::Confirming:
      if (tap("ConfirmPurchaseButton") || now - _since > 3) Go(Step::Opening, now);
      return false;
    case Step::Opening:
      // The chest's opening begins a moment after the purchase.
      if (now - _since > 1) Go(Step::Buying, now);
      return false;
    case Step::Pinatas:
      if (!Shown("OpenContainerButton-0")) {
        Finish();
        return true;
      }
      // A moment for the store to settle after the chests; then the row's first pinata.
      if (now - _since > 1.5f) {
        // The row heads the store: a finger drags it back to the top.
        if (auto* view = engine::GameObject::Find("StoreScroll"))
          if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(1);
        if (tap("OpenContainerButton-0")) Go(Step::PinataOffer, now);
      }
      return false;
    case Step::PinataOffer:
      // An upgradable pinata is offered its upgrade first; the bot takes it.
      if (Shown("PinataViewModel") || (Shown("PinataUpgradeOptionViewModel") && tap("PinataUpgradeButton")))
        Go(Step::Smashing, now);
      else if (now - _since > 3)
        Go(Step::Pinatas, now);  // the press did not land: again
      return false;
    case Step::Smashing:
      if (tap("PinataClaimButton")) {
        ++_pinatasOpened;
        Go(Step::PinataClaimed, now);
        return false;
      }
      // The upgrade plays first; then the pinata takes taps until it bursts.
      if (Shown("PinataViewModel")) tap("PinataRenderTexture");
      return false;
    case Step::PinataClaimed:
      if (now - _since > 1 && tap("PinataCloseButton")) Go(Step::Pinatas, now);
      return false;
    case Step::Done:
      return true;
  }
  return true;
}

void EconomyTour::Finish() {
  _step = Step::Done;
  _chestsOpened = ChestsOpened() - _chestsBefore;
  if (auto* cards = Service<CardService>::Get())
    for (const auto& record : cards->OwnedCardData())
      while (cards->HasReachedLevelUpRequirementForCardData(*record) && cards->LevelUpCardData(*record, true))
        ++_cardsLevelled;
  engine::Log::Info(Summary());
}

std::string EconomyTour::Summary() const {
  auto* currency = Service<CurrencyService>::Get();
  return fmt::format(
      "[AutoPlayer] At home after the quest: {} level rewards claimed, {} card packs opened, {} cards levelled up, {} "
      "chests opened in the store, {} pinatas opened; runes {}, gems {}, stars {}",
      _rewardsClaimed, _packsOpened, _cardsLevelled, _chestsOpened, _pinatasOpened,
      currency ? currency->SoftCurrency() : 0, currency ? currency->HardCurrency() : 0,
      currency ? currency->StarCurrency() : 0);
}

}  // namespace Quenzo
