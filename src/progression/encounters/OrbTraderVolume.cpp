#include "progression/encounters/OrbTraderVolume.h"

#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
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
  auto* screens = Service<EncounterScreens>::Get();
  if (!screens || !screens->ShowOrbTrader())
    engine::Log::Warning("[OrbTraderVolume] No orb trader screen to show; the stand stays closed");
}

void OrbTraderVolume::VolumeExit() {
  if (auto* screens = Service<EncounterScreens>::Get()) screens->HideOrbTrader();
  ActionVolume::VolumeExit();
}

void OrbTraderVolume::Update() {
  RoadRun::StopInside(*this);
  StepVolume();
}

}  // namespace Quenzo
