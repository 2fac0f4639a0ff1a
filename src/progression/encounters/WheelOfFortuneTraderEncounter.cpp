/*
 * Runs the visit to the prize wheel as a loop: the character walks up, the screen opens, a spin
 * lands on a segment, the prize is awarded, and the wheel is refilled with bonus prizes before the
 * screen returns. The record beside the encounter keeps the prizes and the spin counts, so a
 * resumed level finds the same wheel. _busy is set from the start of a spin until the screen is
 * due again, and blocks a second spin, a new walk-in and a wheel reset meanwhile.
 */
#include "progression/encounters/WheelOfFortuneTraderEncounter.h"

#include <string>

#include "analytics/AnalyticsService.h"
#include "combat/RewardGrants.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/placed/WheelOfFortuneTrader.h"
#include "progression/encounters/EncounterScreens.h"
#include "progression/encounters/MarketOwner.h"
#include "progression/encounters/WheelOfFortuneConfig.h"
#include "progression/encounters/WheelOfFortuneSegmentUI.h"
#include "progression/encounters/WheelOfFortuneWheel.h"
#include "progression/encounters/WheelOfFortuneWorldUI.h"

namespace Quenzo {

namespace {
const WheelOfFortuneConfig* WheelConfig() {
  auto* root = ConfigFinder::Instance();
  return root ? root->WheelOfFortuneConfig() : nullptr;
}

// Compares the config by pointer and the quantity, but not the tier, so the same item in the same
// amount counts as unchanged even in a segment of another colour. Two segments without an item are
// equal.
bool SamePrize(const WheelRewardEntry& a, const WheelRewardEntry& b) {
  const auto& x = a.ResourceQuantityData;
  const auto& y = b.ResourceQuantityData;
  if (!x || !y) return !x && !y;
  return x->ResourceConfig == y->ResourceConfig && x->Quantity == y->Quantity;
}
}  // namespace

WheelOfFortuneTrader* WheelOfFortuneTraderEncounter::Record() const { return GetComponent<WheelOfFortuneTrader>(); }

bool WheelOfFortuneTraderEncounter::MadeFreeSpin() const { return Record() && Record()->GetData().MadeFreeSpin; }

int WheelOfFortuneTraderEncounter::CurrentRVSpins() const { return Record() ? Record()->GetData().RVSpinsCount : 0; }

void WheelOfFortuneTraderEncounter::Start() {
  Encounter::Start();
  Init();
}

void WheelOfFortuneTraderEncounter::Init() {
  if (_initialised) return;
  _initialised = true;
  SetPartActive(_cameraConfigVolume, true);
  SetPartActive(_spinWheelConfigVolume, false);
  SetPartActive(_rewardsUpdateCameraConfigVolume, false);
  WheelOfFortuneTrader* record = Record();
  // Without a record the wheel is left unfilled, and SpinWheel refuses to turn it as well.
  if (!record) return;
  auto& data = record->_data;
  std::vector<WheelRewardEntry> prizes;
  // Saved prizes are used only if there is exactly one for each of the eight segments.
  if (data.Rewards && data.Rewards->size() == static_cast<size_t>(WheelOfFortuneConfig::cTotalItemsOnWheel)) {
    prizes = *data.Rewards;
  } else {
    // A new wheel is filled here, from the engine's own source; a saved one that lost its
    // prizes is filled again for the spins it has left.
    if (data.Rewards || data.MadeFreeSpin)
      engine::Log::Error("WheelOfFortuneTrader: Reward data is null or incorrect length");
    if (const WheelOfFortuneConfig* config = WheelConfig()) {
      const WheelPrizeRules rules = WheelPrizeRules::FromGame();
      // A wheel whose free spin is gone has only bonus spins left, so it is filled from the bonus
      // sequence.
      prizes = data.MadeFreeSpin ? config->GetRVItemsForWheel(WheelOfFortuneConfig::cTotalItemsOnWheel, rules)
                                 : config->GetFreeItemsForWheel(WheelOfFortuneConfig::cTotalItemsOnWheel, rules);
    } else {
      engine::Log::Error("[WheelOfFortuneTrader] No wheel configuration; the wheel has no prizes");
    }
  }
  if (WheelOfFortuneWheel* wheel = _wheelOfFortuneWheel.Get()) wheel->Init(prizes, true);
  // Stored at once, so a snapshot taken before the first spin already holds these prizes.
  data.Rewards = prizes;
}

void WheelOfFortuneTraderEncounter::KeepRewardsInRecord() {
  if (WheelOfFortuneTrader* record = Record())
    if (WheelOfFortuneWheel* wheel = _wheelOfFortuneWheel.Get()) record->_data.Rewards = wheel->Rewards();
}

void WheelOfFortuneTraderEncounter::SetCameraConfigVolumeActiveState(bool active) {
  SetPartActive(_cameraConfigVolume, active);
}

void WheelOfFortuneTraderEncounter::BeginEncounter() {
  Init();
  // _walkedIn alone is not enough: EndEncounter clears it even while a spin is still being paid
  // out, and _busy covers that time.
  if (_walkedIn || _busy) return;
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayWaveClip();
  AnalyticsService::TrackVisitedWheelOfFortuneTrader();
  engine::Ref<WheelOfFortuneTraderEncounter> self(this);
  const engine::Vector3 face = _marketOwner ? _marketOwner->transform().position() : transform().position();
  // Set before the walk starts, so an encounter that ends on the way still walks the character
  // off.
  _walkedIn = true;
  WalkCharacterTo(_activationAreaTransform.Get(), face, [self] {
    if (self) self->StartRoutine(self->ScreenRoutine());
  });
}

engine::Routine WheelOfFortuneTraderEncounter::ScreenRoutine() {
  co_await engine::WaitForSeconds(cScreenDelay);
  ShowScreen();
}

// Reached after the walk-up and again after each award. If no screen can be shown the encounter
// ends, so the character is not left waiting at the wheel.
void WheelOfFortuneTraderEncounter::ShowScreen() {
  auto* screens = Service<EncounterScreens>::Get();
  if (!screens || !screens->ShowWheelOfFortune(*this)) {
    engine::Log::Error("[WheelOfFortuneTrader] No wheel screen to show; the encounter ends");
    EndEncounter();
  }
}

void WheelOfFortuneTraderEncounter::SpinWheel(bool isRV) {
  WheelOfFortuneWheel* wheel = _wheelOfFortuneWheel.Get();
  WheelOfFortuneTrader* record = Record();
  if (!wheel || !record || _busy) return;
  _busy = true;
  // Marked when the spin starts, not when it lands, so a level resumed from a snapshot taken
  // mid-spin does not offer the free spin again. Bonus spins set it too, which changes nothing
  // once it is true.
  record->_data.MadeFreeSpin = true;
  engine::Ref<WheelOfFortuneTraderEncounter> self(this);
  wheel->Spin([self] {
    if (self) self->LandedOnPrize();
  });
  if (MarketOwner* owner = _marketOwner.Get()) owner->PlayTradeClip();
  SetPartActive(_cameraConfigVolume, false);
  SetPartActive(_spinWheelConfigVolume, true);
  if (isRV) ++record->_data.RVSpinsCount;
}

void WheelOfFortuneTraderEncounter::LandedOnPrize() { StartRoutine(LandedOnPrizeRoutine()); }

engine::Routine WheelOfFortuneTraderEncounter::LandedOnPrizeRoutine() {
  WheelOfFortuneWheel* wheel = _wheelOfFortuneWheel.Get();
  _rewardSegmentIndex = wheel ? wheel->GetWinningSegmentIndex() : 0;
  WheelRewardEntry prize;
  // With no wheel, or an index beyond its prizes, the prize stays empty and the routine takes the
  // path that awards nothing.
  if (wheel && _rewardSegmentIndex < static_cast<int>(wheel->Rewards().size()))
    prize = wheel->Rewards()[static_cast<size_t>(_rewardSegmentIndex)];
  const ResourceConfig* resource = prize.ResourceQuantityData && prize.ResourceQuantityData->ResourceConfig
                                       ? prize.ResourceQuantityData->ResourceConfig.get()
                                       : nullptr;
  AnalyticsService::TrackWonWheelOfFortuneReward(resource ? resource->UniqueID : std::string(),
                                                 prize.ResourceQuantityData ? prize.ResourceQuantityData->Quantity : 0);
  // Best has its own effect and holds for 2 seconds; the other tiers hold for 1, and Bad plays no
  // effect at all.
  if (prize.Tier == RewardTier::Best) {
    SetPartActive(_winBestVFX, true);
    co_await engine::WaitForSeconds(2);
  } else {
    if (prize.Tier != RewardTier::Bad) SetPartActive(_winVFX, true);
    co_await engine::WaitForSeconds(1);
  }
  SetPartActive(_winVFX, false);
  SetPartActive(_winBestVFX, false);
  engine::Log::Info("[WheelOfFortuneTrader] Landed on segment " + std::to_string(_rewardSegmentIndex) + ": " +
                    (resource ? resource->UniqueID : std::string("nothing")) + " x" +
                    std::to_string(prize.ResourceQuantityData ? prize.ResourceQuantityData->Quantity : 0));
  engine::Ref<WheelOfFortuneTraderEncounter> self(this);
  auto finished = [self] {
    if (self) self->StartRoutine(self->OnPosePrizeAwardedRoutine());
  };
  // With nothing to award, the claim and the award screen are skipped, but the follow-up still
  // runs; otherwise _busy would stay set and the wheel could not be spun again.
  if (!prize.ResourceQuantityData || !resource) {
    finished();
    co_return;
  }
  const ResourceQuantityData item = *prize.ResourceQuantityData;
  // Captures the item by value and not the encounter, so the payout works even if the trader has
  // gone by the time it is called.
  auto claim = [item] {
    if (auto* grants = Service<RewardGrants>::Get()) grants->ProcessItem(item, false);
    Commit();
  };
  // The quest's loot takes one entry per unit, so a quantity of 5 adds five.
  if (auto* loot = Service<QuestLoot>::Get(); loot && loot->IsInQuest())
    for (int i = 0; i < item.Quantity; ++i) loot->AddResourceItemAwardedFromQuest(*item.ResourceConfig);
  if (auto* screens = Service<EncounterScreens>::Get()) {
    screens->AwardItem(item, claim, finished);
  } else {
    // The same order without a screen: the item is granted and committed before the wheel moves
    // on.
    claim();
    finished();
  }
}

engine::Routine WheelOfFortuneTraderEncounter::OnPosePrizeAwardedRoutine() {
  // The free spin is not in this count, so it is followed by a refill. After the last bonus spin
  // there is no refill, only the screen again.
  if (CurrentRVSpins() >= cMaxRVSpinsPerTurn) {
    // Cleared before ShowScreen, because a failed screen calls EndEncounter, which resets the
    // wheel only when it is not busy.
    _busy = false;
    ShowScreen();
    co_return;
  }
  SetPartActive(_rewardsUpdateCameraConfigVolume, true);
  co_await engine::WaitForSeconds(0.75f);
  WheelOfFortuneWheel* wheel = _wheelOfFortuneWheel.Get();
  const WheelOfFortuneConfig* config = WheelConfig();
  if (wheel && config) {
    // Copied before Init replaces the list, so the loop can tell which segments really changed.
    const std::vector<WheelRewardEntry> before = wheel->Rewards();
    const std::vector<WheelRewardEntry> bonus =
        config->GetRVItemsForWheel(WheelOfFortuneConfig::cTotalItemsOnWheel, WheelPrizeRules::FromGame());
    wheel->Init(bonus, false);
    // Has to follow Init, as it reads the prizes back from the wheel. Doing it before the loop
    // means a snapshot taken during the redraw holds the whole new set.
    KeepRewardsInRecord();
    for (size_t i = 0; i < bonus.size(); ++i) {
      WheelOfFortuneWorldUI* ui = wheel->WorldUI();
      WheelOfFortuneSegmentUI* segment = ui && i < ui->UISegments().size() ? ui->UISegments()[i].Get() : nullptr;
      // The burst plays only where the prize differs from the old one, while each segment flashes
      // as it is redrawn.
      if (segment && (i >= before.size() || !SamePrize(before[i], bonus[i]))) segment->PlayVFX();
      if (ui) ui->InitSegment(static_cast<int>(i), bonus[i]);
      if (segment) segment->Flash();
      // Redraws the segments one after another; eight of them take 1.6 seconds.
      co_await engine::WaitForSeconds(0.2f);
    }
  }
  co_await engine::WaitForSeconds(1.5f);
  SetPartActive(_rewardsUpdateCameraConfigVolume, false);
  if (WheelOfFortuneWheel* now = _wheelOfFortuneWheel.Get()) now->Reset();
  _busy = false;
  ShowScreen();
}

void WheelOfFortuneTraderEncounter::EndEncounter() {
  Encounter::EndEncounter();
  // A busy wheel is left alone, since the landing routine may still have to read its winning
  // segment.
  if (WheelOfFortuneWheel* wheel = _wheelOfFortuneWheel.Get(); wheel && !_busy) wheel->Reset();
  SetPartActive(_cameraConfigVolume, true);
  SetPartActive(_spinWheelConfigVolume, false);
  Commit();
  if (_walkedIn) {
    _walkedIn = false;
    WalkCharacterAway();
  }
}

}  // namespace Quenzo
