/*
 * Opens the orb trader's screen when the hero walks into the stand, provided the catalogue has an
 * orb and the wallet covers the price of one. The hero is held by a movement override once the
 * screen is up, and let go by whichever comes first: the screen's close callback, walking out, or
 * the stand being disabled. A flag records whether this stand took the hold, so the release undoes
 * no other override.
 */
#include "progression/encounters/OrbTraderVolume.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/Wallet.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "progression/encounters/EncounterScreens.h"
#include "progression/encounters/RoadRun.h"

namespace Quenzo {

std::shared_ptr<ResourceConfig> OrbTraderVolume::OrbResource() {
  const auto* finder = ConfigFinder::Instance();
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  return spawnables ? spawnables->GetResourceFromID(cOrbResourceID) : nullptr;
}

void OrbTraderVolume::VolumeEnter() {
  ActionVolume::VolumeEnter();
  if (!OrbResource()) {
    engine::Log::Info("[OrbTraderVolume] There are no orbs to sell yet; the orb trader stays closed");
    return;
  }
  // A hero who cannot pay for one orb is not stopped for a stall with nothing to sell to it.
  const GameConfig* game = ConfigFinder::Game();
  // Without a game config the price is the default of a fresh GameConfig, so the check still has
  // an amount to compare. The comparison is strict: coins equal to the price open the stall.
  const int price = game ? game->CostPerOrb : GameConfig().CostPerOrb;
  if (const auto* wallet = Service<Wallet>::Get(); !wallet || wallet->SoftCurrency() < price) {
    engine::Log::Info("[OrbTraderVolume] Too few coins for an orb; the orb trader stays closed");
    return;
  }
  auto* screens = Service<EncounterScreens>::Get();
  engine::Ref<OrbTraderVolume> self(this);
  if (!screens || !screens->ShowOrbTrader([self] {
        if (self) self->ReleaseCharacter();
      })) {
    engine::Log::Warning("[OrbTraderVolume] No orb trader screen to show; the stand stays closed");
    return;
  }
  engine::Log::Info("[OrbTraderVolume] The orb trader's stall is open");
  HoldCharacter();
}

void OrbTraderVolume::VolumeExit() {
  if (auto* screens = Service<EncounterScreens>::Get()) screens->HideOrbTrader();
  ReleaseCharacter();
  ActionVolume::VolumeExit();
}

void OrbTraderVolume::OnDisable() {
  // A stand that goes while the screen is up never keeps the hero standing.
  if (_holdingCharacter)
    if (auto* screens = Service<EncounterScreens>::Get()) screens->HideOrbTrader();
  ReleaseCharacter();
}

void OrbTraderVolume::HoldCharacter() {
  Character* character = PlayerCharacter();
  // A character already under another override is left to it. The flag then stays false, so
  // ReleaseCharacter will not cancel a hold this stand did not take.
  if (!character || character->HasMovementOverride()) return;
  character->SetCharacterMovementOverride(true, CharacterMovementType::None);
  _holdingCharacter = true;
}

void OrbTraderVolume::ReleaseCharacter() {
  if (!_holdingCharacter) return;
  // Once the flag is cleared, a later call, such as walking out after the screen has closed, does
  // nothing.
  _holdingCharacter = false;
  if (Character* character = PlayerCharacter())
    character->SetCharacterMovementOverride(false, CharacterMovementType::Running);
}

void OrbTraderVolume::Update() {
  // While the level loads the hero may stand anywhere: the stall waits for it to be placed.
  if (const auto* loading = Service<LevelLoadingState>::Get(); loading && loading->IsLoading()) return;
  RoadRun::StopInside(*this);
  StepVolume();
}

}  // namespace Quenzo
