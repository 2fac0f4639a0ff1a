/*
 * Builds a section's placed objects by handing PlacedObjectKinds the record and the section stored
 * in Init, which therefore has to run first, and later gathers, looks up or destroys them.
 */
#include "level/sections/LevelSectionObjects.h"

#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/objects/placed/PlayerStart.h"
#include "level/sections/LevelSection.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void LevelSectionObjects::Init(LevelSection& section) {
  _levelSection = &section;
  _playerController = Service<PlayerController>::Get();
}

void LevelSectionObjects::DestroyEverything() {
  while (transform().childCount() > 0) engine::DestroyImmediate(&transform().GetChild(0)->gameObject());
}

void LevelSectionObjects::CreateFromData(const SpawnableObjectsData& data) {
  ObjectPlacing placing{*this, data};
  placing.section = _levelSection.Get();
  placing.parent = &transform();
  // Without a ConfigFinder the kinds are still built, with null prefabs and spawnables, so a
  // kind's builder has to expect both.
  placing.finder = ConfigFinder::Instance();
  placing.prefabs = placing.finder ? placing.finder->PrefabsConfig() : nullptr;
  placing.spawnables = placing.finder ? placing.finder->AllSpawnablesConfig() : nullptr;
  PlacedObjectKinds::BuildAll(placing);
}

void LevelSectionObjects::FindObjects(LevelSection* /*section*/) { PlacedObjectKinds::CollectAll(*this); }

void LevelSectionObjects::AddProjectile(Projectile& projectile) { Track(projectile); }

// ID() can be null, hence the test before the comparison; of two starts sharing an id, the first
// in the list wins.
PlayerStart* LevelSectionObjects::GetLocationMarkerFromID(const std::string& id) const {
  for (const auto& ref : PlayerStarts())
    if (PlayerStart* start = ref.Get(); start && start->ID() && *start->ID() == id) return start;
  return nullptr;
}

}  // namespace Quenzo
