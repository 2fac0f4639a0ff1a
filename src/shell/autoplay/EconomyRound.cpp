/*
 * Spends a quest's earnings in one pass through the economy services and counts what each step
 * achieved for a one-line log summary. Claiming comes first and levelling last, so that whatever
 * an earlier step adds is there for the later ones.
 */
#include "shell/autoplay/EconomyRound.h"

#include <fmt/format.h>

#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/GrantCommit.h"
#include "economy/LevelRewardTrack.h"
#include "economy/StoreService.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

// Without a currency service the balances print as 0.
std::string EconomyRound::Summary() const {
  auto* currency = Service<CurrencyService>::Get();
  return fmt::format(
      "[AutoPlayer] After the quest: {} level rewards claimed, {} card packs opened, {} cards levelled up, {} chests "
      "bought; runes {}, gems {}, stars {}",
      rewardsClaimed, packsOpened, cardsLevelled, chestsBought, currency ? currency->SoftCurrency() : 0,
      currency ? currency->HardCurrency() : 0, currency ? currency->StarCurrency() : 0);
}

EconomyRound PlayEconomyRound() {
  EconomyRound round;
  auto* store = Service<StoreService>::Get();
  auto* packs = Service<CardPackService>::Get();
  auto* cards = Service<CardService>::Get();
  auto* currency = Service<CurrencyService>::Get();
  if (!store || !packs || !cards || !currency || !store->Config()) {
    engine::Log::Error("[AutoPlayer] No economy to spend the quest's earnings in");
    return round;
  }
  round.rewardsClaimed = LevelRewardTrack().ClaimAll();
  round.packsOpened = packs->TotalCardPacksLeftToOpen();
  store->OpenRemainingCardPacks();
  // Counts the drop in unopened packs: 5 before and 1 after gives 4.
  round.packsOpened -= packs->TotalCardPacksLeftToOpen();
  if (auto chest = store->Config()->FindStoreItemConfig("chest-common"))
    while (round.chestsBought < 3 && currency->Balance(chest->CurrencyType) >= chest->StoreItemCost) {
      const int before = currency->Balance(chest->CurrencyType);
      store->UserSelectedItemToPurchase(*chest);
      // A balance that has not fallen means nothing was paid; chestsBought would stay put and the
      // loop could repeat forever.
      if (currency->Balance(chest->CurrencyType) >= before) break;
      ++round.chestsBought;
    }
  // One card may rise several levels, until its requirement is unmet or a level-up fails.
  for (const auto& record : cards->OwnedCardData())
    while (cards->HasReachedLevelUpRequirementForCardData(*record) && cards->LevelUpCardData(*record, true))
      ++round.cardsLevelled;
  return round;
}

}  // namespace Quenzo
