#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/CardService.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/EnumNames.h"

namespace Quenzo {

class ClientPlayerData;

// Card pack tiers; the names are also the analytics value "Pack Tier".
enum class KelvaPackTier { Standard = 1, Mid = 2, Best = 3, Free = 4 };

QUENZO_ENUM_NAMES(KelvaPackTier, {{KelvaPackTier::Standard, "Standard"},
                                  {KelvaPackTier::Mid, "Mid"},
                                  {KelvaPackTier::Best, "Best"},
                                  {KelvaPackTier::Free, "Free"}})

// A drawn pack: distinct owned cards, each with its copies, in the order drawn.
struct CardPackData {
  std::vector<CardQuantity> Cards;
  int TotalCopies() const;
};

// Draws and opens card packs and keeps the saved counts of packs still to open. The free
// packs earned at level ends are saved too (as the free tier's count) until they are opened.
class CardPackService : public engine::Component {
 public:
  // The old per-device count of waiting packs, taken into the save once.
  static constexpr const char* cWaitingCardPacksKey = "WaitingCardPacks";

  ~CardPackService() override;
  void Awake() override;
  void OnDestroy() override;
  void Init(ClientPlayerData* playerData);

  // Free packs earned at level ends and not opened yet.
  int WaitingCardPacks() const { return FreeCardPacksLeftToOpen(); }
  bool HasWaitingCardPacks() const { return WaitingCardPacks() > 0; }
  // One more waiting free pack, committed at once.
  void AddWaitingCardPack();
  // Opens one waiting free pack; false when none waits.
  bool OpenWaitingCardPack();

  int StandardCardPacksLeftToOpen() const;
  int MidCardPacksLeftToOpen() const;
  int BestCardPacksLeftToOpen() const;
  int FreeCardPacksLeftToOpen() const;
  int CardPacksLeftToOpen(KelvaPackTier tier) const;
  int TotalCardPacksLeftToOpen() const;
  // A tier value outside the four is ignored. The caller commits.
  void IncrementCardPacksLeftToOpen(KelvaPackTier tier);
  void DecrementCardPacksLeftToOpen(KelvaPackTier tier);

  CardPackData GetBoosterCardPack(KelvaPackTier tier);
  // Draws a pack and grants its cards; a `counted` pack also takes one off its tier's saved
  // count, in the same commit. A pack never counted (a video's free pack) takes nothing.
  CardPackData OpenCardPack(KelvaPackTier tier, bool hasMoreToOpen, const std::function<void()>& onComplete,
                            bool counted = true);
  bool GetHasCardPackRewardForLevel(int overallLevelNumber, int levelInQuest) const;

  // A paid pack's total split into `slots` shares, largest first, differing by one at most.
  static std::vector<int> SplitShares(int total, int slots);

  // The shuffle's seed source: a fresh time seed by default; tests inject their own.
  void SetShuffleSeedSource(std::function<std::uint32_t()> source) { _seedSource = std::move(source); }
  // The slot count's draw in [lo, hi): the engine's global source by default.
  void SetSlotCountDraw(std::function<int(int, int)> draw) { _slotDraw = std::move(draw); }

  // The pack opening screen listens: tier, the pack, whether more follow.
  engine::Event<KelvaPackTier, const CardPackData&, bool> OnCardPackOpened;

 private:
  int* CountOf(KelvaPackTier tier) const;

  ClientPlayerData* _playerData = nullptr;
  std::function<std::uint32_t()> _seedSource;
  std::function<int(int, int)> _slotDraw;
};

}  // namespace Quenzo
