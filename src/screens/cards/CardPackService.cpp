/*
 * Keeps the count of waiting card packs in memory and writes it to the preferences after each
 * change. Awake loads it, so it has to run before packs are added or opened.
 */
#include "screens/cards/CardPackService.h"

#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"

namespace Quenzo {

CardPackService::~CardPackService() { OnDestroy(); }

void CardPackService::Awake() {
  Service<CardPackService>::Register(this);
  // A negative stored value is read as no packs.
  _waitingCardPacks = std::max(0, engine::PlayerPrefs::GetInt(cWaitingCardPacksKey, 0));
}

void CardPackService::OnDestroy() { Service<CardPackService>::Unregister(this); }

void CardPackService::AddWaitingCardPack() {
  ++_waitingCardPacks;
  Store();
}

bool CardPackService::OpenWaitingCardPack() {
  if (_waitingCardPacks <= 0) return false;
  --_waitingCardPacks;
  Store();
  return true;
}

bool CardPackService::GetHasCardPackRewardForLevel(int overallLevelNumber, int levelInQuest) const {
  // With the unlock level at 2, level 1 passes this test; level 7 then earns a pack just as a
  // quest's fifth level.
  if (overallLevelNumber < ArmoryUnlockLevel - 1) return false;
  return overallLevelNumber % 2 == 0 || overallLevelNumber == 3 || levelInQuest == 5;
}

void CardPackService::Store() {
  engine::PlayerPrefs::SetInt(cWaitingCardPacksKey, _waitingCardPacks);
  if (!engine::PlayerPrefs::Save()) engine::Log::Error("[CardPackService] Could not save the waiting card packs");
}

}  // namespace Quenzo
