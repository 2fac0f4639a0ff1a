/*
 * Keeps four per-tier counts of unopened packs in the player's general save data, draws random
 * packs from the owned cards and hands the copies to CardService. An opening goes through draw,
 * grant, count, commit request, then the opened event and the caller's callback. The counts depend
 * on Init having been given player data: before that they read as 0 and changes to them are
 * dropped. Drawing needs the card service and the card catalogue instead.
 */
#include "economy/CardPackService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "config/AllCardsConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerData.h"
#include "economy/GrantCommit.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Log;

int CardPackData::TotalCopies() const {
  int total = 0;
  for (const auto& card : Cards) total += card.Quantity;
  return total;
}

// Within a destructor this resolves to the class's own OnDestroy, so the registration goes even if
// nobody called it before; the unregistering can therefore run twice for one object.
CardPackService::~CardPackService() { OnDestroy(); }

void CardPackService::Awake() { Service<CardPackService>::Register(this); }

void CardPackService::OnDestroy() { Service<CardPackService>::Unregister(this); }

void CardPackService::Init(ClientPlayerData* playerData) {
  _playerData = playerData;
  if (!_playerData) {
    Log::Error("[CardPackService] No player data to keep the card packs in");
    return;
  }
  // Waiting packs were once kept per device, outside the save: they join the save's free packs.
  if (engine::PlayerPrefs::HasKey(cWaitingCardPacksKey)) {
    // Read before the key is deleted; with the key gone, a later Init skips this block and cannot
    // add the same packs again.
    const int old = engine::PlayerPrefs::GetInt(cWaitingCardPacksKey, 0);
    engine::PlayerPrefs::DeleteKey(cWaitingCardPacksKey);
    // The clamp bounds a damaged value: -5 adds no pack and 5000 adds 1000. CountOf needs
    // _playerData, which is why it is assigned first.
    for (int i = 0; i < std::clamp(old, 0, 1000); ++i) IncrementCardPacksLeftToOpen(KelvaPackTier::Free);
  }
  auto& general = *_playerData->PlayerGeneralData();
  // Pointers to the saved fields let one loop correct all four in place.
  for (int* count : {&general.StandardCardBoosterPacksStillToOpen, &general.MidCardBoosterPacksStillToOpen,
                     &general.BestCardBoosterPacksStillToOpen, &general.FreeCardBoosterPacksStillToOpen})
    if (*count < 0) {
      Log::Error("[CardPackService] A saved count of packs to open was " + std::to_string(*count) + "; read as 0");
      *count = 0;
    }
}

// Gives the address of the tier's field in the save data, so reads and writes go straight there
// and no second copy has to be kept in step. Null before Init or for a value outside the four
// tiers; callers test for it.
int* CardPackService::CountOf(KelvaPackTier tier) const {
  if (!_playerData) return nullptr;
  auto& general = *_playerData->PlayerGeneralData();
  switch (tier) {
    case KelvaPackTier::Standard:
      return &general.StandardCardBoosterPacksStillToOpen;
    case KelvaPackTier::Mid:
      return &general.MidCardBoosterPacksStillToOpen;
    case KelvaPackTier::Best:
      return &general.BestCardBoosterPacksStillToOpen;
    case KelvaPackTier::Free:
      return &general.FreeCardBoosterPacksStillToOpen;
  }
  return nullptr;
}

int CardPackService::CardPacksLeftToOpen(KelvaPackTier tier) const {
  const int* count = CountOf(tier);
  return count ? *count : 0;
}

int CardPackService::StandardCardPacksLeftToOpen() const { return CardPacksLeftToOpen(KelvaPackTier::Standard); }
int CardPackService::MidCardPacksLeftToOpen() const { return CardPacksLeftToOpen(KelvaPackTier::Mid); }
int CardPackService::BestCardPacksLeftToOpen() const { return CardPacksLeftToOpen(KelvaPackTier::Best); }
int CardPackService::FreeCardPacksLeftToOpen() const { return CardPacksLeftToOpen(KelvaPackTier::Free); }

int CardPackService::TotalCardPacksLeftToOpen() const {
  return StandardCardPacksLeftToOpen() + MidCardPacksLeftToOpen() + BestCardPacksLeftToOpen() +
         FreeCardPacksLeftToOpen();
}

// Stops at 1000000: 999999 still grows by one, a count at the limit stays as it is.
void CardPackService::IncrementCardPacksLeftToOpen(KelvaPackTier tier) {
  if (int* count = CountOf(tier); count && *count < 1000000) *count += 1;
}

// An empty count stays at 0, so a counted opening cannot drive it negative.
void CardPackService::DecrementCardPacksLeftToOpen(KelvaPackTier tier) {
  if (int* count = CountOf(tier); count && *count > 0) *count -= 1;
}

void CardPackService::AddWaitingCardPack() {
  IncrementCardPacksLeftToOpen(KelvaPackTier::Free);
  GrantCommits::Request();
}

// The drawn pack is not returned here; listeners receive it through OnCardPackOpened.
bool CardPackService::OpenWaitingCardPack() {
  if (!HasWaitingCardPacks()) return false;
  OpenCardPack(KelvaPackTier::Free, false, nullptr, true);
  return true;
}

// Only draws: granting the cards and lowering the count are left to OpenCardPack. Without a card
// service or catalogue the pack comes back empty.
CardPackData CardPackService::GetBoosterCardPack(KelvaPackTier tier) {
  CardPackData pack;
  auto* cards = Service<CardService>::Get();
  const auto* catalogue = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllCardsConfig() : nullptr;
  if (!cards || !catalogue) {
    Log::Error("[CardPackService] No card service or card catalogue to draw a pack from");
    return pack;
  }
  // 1. The owned cards, in the saved order.
  std::vector<std::shared_ptr<CardConfig>> candidates;
  // A record whose configuration does not resolve is left out, because CardService ignores a grant
  // without one.
  for (const auto& record : cards->OwnedCardData())
    if (auto config = record->CardConfig()) candidates.push_back(config);
  const int owned = static_cast<int>(cards->OwnedCardData().size());
  // 2. Shuffled by a fresh time-seeded generator (no replay needs it).
  const std::uint32_t seed =
      _seedSource ? _seedSource()
                  : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937 shuffle(seed);
  const int n = static_cast<int>(candidates.size());
  // Step i swaps position i with a random one from i to n - 1. With 4 cards the first step picks
  // among all 4 and the last can only pick itself. With none the loop never runs, so no
  // distribution is built with its bounds reversed.
  for (int i = 0; i < n; ++i) {
    std::uniform_int_distribution<int> pick(i, n - 1);
    std::swap(candidates[i], candidates[pick(shuffle)]);
  }
  // 3. The number of slots, on the engine's global source.
  auto draw = [this](int lo, int hi) { return _slotDraw ? _slotDraw(lo, hi) : engine::Random::Range(lo, hi); };
  // The upper bound is exclusive: up to three owned cards give 2 or 3 slots, more give 3 to 5.
  const int slots = owned <= 3 ? draw(2, 4) : draw(3, 6);
  // Removing the card it takes is what keeps the cards of a pack distinct.
  auto takeLast = [&](int copies) {
    if (candidates.empty()) return;
    pack.Cards.push_back({candidates.back(), copies});
    candidates.pop_back();
  };
  if (tier == KelvaPackTier::Free) {
    // The emptiness test comes before the copies are drawn, so a slot with no card left uses no
    // number of the global source.
    for (int i = 0; i < slots; ++i)
      if (!candidates.empty()) takeLast(engine::Random::Range(3, catalogue->FreeCardPackMaxBoostersPerCard()));
    return pack;
  }
  // A tier matching none of these keeps 0, which yields slots of 0 copies that CardService ignores
  // when granting.
  int total = 0;
  if (tier == KelvaPackTier::Standard) total = catalogue->StandardCardPackTotalBoosters();
  if (tier == KelvaPackTier::Mid) total = catalogue->MidCardPackTotalBoosters();
  if (tier == KelvaPackTier::Best) total = catalogue->BestCardPackTotalBoosters();
  // 4. Slots beyond the cards owned lose nothing: the cards drawn share the whole total.
  const int filled = std::min(slots, static_cast<int>(candidates.size()));
  // A total of 100 with 5 slots but 2 cards gives 50 copies each.
  for (int share : SplitShares(total, filled)) takeLast(share);
  return pack;
}

// Each share is the remainder divided by the slots left, rounded up. 10 over 4 gives 3 (2.5 up), 3
// (7/3 up), 2 and 2; 2 over 3 gives 1, 1 and 0. No slots gives an empty list, and inside the loop
// the divisor is at least 1.
std::vector<int> CardPackService::SplitShares(int total, int slots) {
  std::vector<int> shares;
  int left = total;
  for (int i = 0; i < slots; ++i) {
    const int share = static_cast<int>(std::ceil(static_cast<float>(left) / static_cast<float>(slots - i)));
    left -= share;
    shares.push_back(share);
  }
  return shares;
}

CardPackData CardPackService::OpenCardPack(KelvaPackTier tier, bool hasMoreToOpen,
                                           const std::function<void()>& onComplete, bool counted) {
  CardPackData pack = GetBoosterCardPack(tier);
  {
    // The cards and the count go down in one commit: a kill opens the pack again or never.
    GrantCommits::Batch batch;
    if (auto* cards = Service<CardService>::Get())
      for (const auto& slot : pack.Cards) cards->GiveCardQuantityToPlayer(slot);
    if (counted) DecrementCardPacksLeftToOpen(tier);
    GrantCommits::Request();
  }
  Log::Info("[CardPackService] Opened a " + EnumName(tier) + " card pack: " + std::to_string(pack.Cards.size()) +
            " cards, " + std::to_string(pack.TotalCopies()) + " copies");
  // Raised after the batch has closed, so listeners and the callback find the cards granted and
  // the count already lowered.
  OnCardPackOpened.Invoke(tier, pack, hasMoreToOpen);
  if (onComplete) onComplete();
  return pack;
}

// Without a card service the same static rule answers, using the catalogue's unlock level, or 2
// when there is no catalogue either.
bool CardPackService::GetHasCardPackRewardForLevel(int overallLevelNumber, int levelInQuest) const {
  if (auto* cards = Service<CardService>::Get())
    return cards->GetHasCardPackRewardForLevel(overallLevelNumber, levelInQuest);
  const auto* catalogue = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllCardsConfig() : nullptr;
  return CardService::HasCardPackRewardForLevel(catalogue ? catalogue->ArmoryUnlockAtLevel() : 2, overallLevelNumber,
                                                levelInQuest);
}

}  // namespace Quenzo
