// The object records taken from the live objects of a section.
#include <cmath>

#include "combat/MultiplicationGate.h"
#include "combat/Projectile.h"
#include "config/EquipmentConfig.h"
#include "config/ProjectileConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/objects/Buildable.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/objects/WorldResource.h"
#include "level/objects/placed/AbilityAngel.h"
#include "level/objects/placed/AbilityAssignChest.h"
#include "level/objects/placed/Breakable.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/objects/placed/DevilTraderOffer.h"
#include "level/objects/placed/EnemyPlaceholder.h"
#include "level/objects/placed/GiftBox.h"
#include "level/objects/placed/GiftPlinth.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/objects/placed/MovingBarrier.h"
#include "level/objects/placed/MultiplicationGateSettings.h"
#include "level/objects/placed/Placeholder.h"
#include "level/objects/placed/PlayerStart.h"
#include "level/objects/placed/SkillSelectionChest.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "level/objects/placed/SpawnablePrefab.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "level/objects/placed/WheelOfFortuneTrader.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

// Snaps each angle on its own, in two steps that must keep their order: first onto a near whole
// degree, then from 360 down to 0. One turn at most is taken off and none is added, so the angles
// are expected to come in at about 0..360 already.
engine::Vector3 RecordedEuler(engine::Vector3 euler) {
  auto snap = [](float a) {
    const float whole = std::round(a);
    // The window is a thousandth of a degree: 89.9997 becomes 90, while 89.95 is a real angle and
    // stays as it is.
    if (std::fabs(a - whole) < 1e-3f) a = whole;
    // 359.9996 has been rounded to 360 by now and comes out as 0, so the same pose never reads as
    // 360 once and 0 the next time. A tiny negative such as -0.0004 rounds to -0, which adding 0
    // turns into plain 0.
    return (a >= 360.0f ? a - 360.0f : a) + 0.0f;  // no negative zero
  };
  return {snap(euler.x), snap(euler.y), snap(euler.z)};
}

namespace {

// Hands back the record a live object holds in `_data`, by value. The constructors below assign
// the result to `*this`, which replaces every field, so that assignment has to come before the
// lines that read placement or state from the live object.
template <class Data, class Live>
Data Copy(const Live& live) {
  Data d = live._data;
  return d;
}

}  // namespace

// Writes what a buildable costs and what is still owed on it. With `playing` set, the remaining
// part comes from the live progress; without it the remaining part is the full price, so an
// authored record starts unpaid. Lists are rebuilt from nothing, so a second call adds no entries
// to those of the first.
void BuildableData::RecordFrom(const Buildable& buildable, bool playing) {
  *this = BuildableData();
  // A quest-unlocked buildable writes its quests twice: as ids, and as a price of 1 for each id.
  // Quests q1 and q2 give the price list (q1, 1), (q2, 1) and the id list q1, q2.
  if (buildable.IsQuestUnlocked()) {
    // `emplace` makes the list present even if no quest follows, so the record tells an empty list
    // from one that was never set.
    FullRequiredResourceForUnlock.emplace();
    QuestIDsRequiredForUnlock.emplace();
    for (const auto& id : buildable._requiredQuestIDs) {
      FullRequiredResourceForUnlock->emplace_back(id, 1);
      QuestIDsRequiredForUnlock->push_back(id);
    }
  } else {
    // Here an entry without a resource is dropped, and a resource named twice keeps both of its
    // entries; only the remaining amounts further down are merged.
    FullRequiredResourceForUnlock.emplace();
    for (const auto& [resource, amount] : buildable.FullRequiredResourceForUnlock())
      if (resource) FullRequiredResourceForUnlock->emplace_back(resource->UniqueID, amount);
    // The id list is present but empty in the resource case, so both lists are set whichever way
    // the buildable is unlocked.
    QuestIDsRequiredForUnlock.emplace();
  }
  // Live progress is trusted only in play. The early return keeps the authoring code below from
  // adding the full price on top of the remaining amounts.
  if (playing) {
    if (buildable.IsQuestUnlocked()) {
      RemainingQuestsForUnlock = buildable._requiredQuestIDs;
    } else {
      for (const auto& [resource, amount] : buildable.RemainingResourcesNeeded())
        if (resource) RemainingResourceForUnlock.Set(resource->UniqueID, amount);
    }
    // Written in play only; an authored record keeps the value a fresh BuildableData starts with.
    BuildableIsBuilt = buildable.IsBuilt();
    return;
  }
  // Outside play no quest counts as done, so all the required ones are still remaining.
  if (buildable.IsQuestUnlocked()) {
    for (const auto& id : buildable._requiredQuestIDs) RemainingQuestsForUnlock.push_back(id);
    return;
  }
  // A resource named twice is asked for in full: its amounts are added up.
  for (const auto& [resource, amount] : buildable.FullRequiredResourceForUnlock()) {
    // This test must come before the lookup, which reads the resource's id.
    if (!resource) continue;
    // Entries of wood 5 and wood 3 leave wood 8: the first is set, the second finds it and adds to
    // it through the pointer.
    if (int* have = RemainingResourceForUnlock.Find(resource->UniqueID))
      *have += amount;
    else
      RemainingResourceForUnlock.Set(resource->UniqueID, amount);
  }
}

// Does no work of its own, so a record built this way equals one refilled through RecordFrom.
BuildableData::BuildableData(const Buildable& buildable, bool playing) { RecordFrom(buildable, playing); }

// Takes only the id from the held record; position, rotation and scale come from the transform, so
// an object moved since it was set up is recorded where it is now. A null object is logged and
// leaves the fields at their defaults.
SpawnablePrefabData::SpawnablePrefabData(const SpawnablePrefab* live) {
  if (!live) {
    engine::Log::Error("spawnablePrefab is null");
    return;
  }
  ID = live->_data.ID;
  const auto& t = live->transform();
  Position = t.localPosition();
  Rotation = LocalEuler(t);
  Scale = t.localScale();
}

// Reads everything from the live projectile, as there is no held record to start from. Being owned
// is what counts as collected.
GroundProjectileData::GroundProjectileData(const Projectile* live) {
  if (!live) {
    engine::Log::Error("projectile is null");
    return;
  }
  // The id is the same for every ground projectile; what tells two of them apart in the record is
  // the level, the placement and the collected flag.
  ProjectileID = "projectile-standard";
  // Without a configuration the level keeps its default.
  if (auto* config = live->ProjectilesConfig()) ProjectileLevel = config->ItemLevel;
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
  IsCollected = live->IsOwned();
}

// A resource without a configuration is still recorded, with its placement and an unset
// ResourceID.
WorldResourceData::WorldResourceData(const WorldResource* live) {
  if (!live) {
    engine::Log::Error("[WorldResourceData] The world resource to record is missing");
    return;
  }
  if (auto* resource = live->GetResourceConfig()) ResourceID = resource->UniqueID;
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
  // The flag is the reverse of CanCollect at the moment of recording, not a stored state of its
  // own.
  IsCollected = !live->CanCollect();
}

// Id from the held record, placement from the transform; nothing else of the held record is
// carried over.
PlayerStartData::PlayerStartData(const PlayerStart* live) {
  if (!live) {
    engine::Log::Error("playerStart is null");
    return;
  }
  ID = live->_data.ID;
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
}

// Joins the gate's placement and widths with its price, which RecordFrom fills in.
GateData::GateData(const LevelSectionGate* live, bool playing) {
  if (!live) {
    engine::Log::Error("Gate is null");
    return;
  }
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
  GateWidthLeft = live->GateWidthLeft();
  GateWidthRight = live->GateWidthRight();
  // RecordFrom begins by resetting, but it assigns the BuildableData part alone, so the placement
  // and widths set above survive the call.
  RecordFrom(*live, playing);
}

// Starts from the held record and then replaces its placement, which may be out of date if the
// gate was moved.
TeleportGateData::TeleportGateData(const TeleportGate* live) {
  if (!live) {
    engine::Log::Error("Gate is null");
    return;
  }
  // The fields the gate itself does not hold (its marker, links, quest and progression)
  // are the record's own: an authored part saved again keeps them.
  *this = Copy<TeleportGateData>(*live);
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
}

// Carries no id across; the stand's placement and its buildable state are the whole of what is
// read here.
MarketStandData::MarketStandData(const MarketStand* live, bool playing) {
  if (!live) {
    engine::Log::Error("MarketStand is null");
    return;
  }
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
  RecordFrom(*live, playing);
}

// Same path as the market stand, with the id from the held record added so that the buildable can
// be told from others.
GenericBuildableData::GenericBuildableData(const GenericBuildable* live, bool playing) {
  if (!live) {
    engine::Log::Error("Generic buildable is null");
    return;
  }
  ID = live->_data.ID;
  Position = live->transform().localPosition();
  Rotation = LocalEuler(live->transform());
  RecordFrom(*live, playing);
}

// Position is taken relative to the parent, but Rotation in world space, through WorldEuler; the
// records above use LocalEuler. The caller must pass a live object, as the held record is read at
// once.
SkillSelectionChestData::SkillSelectionChestData(const SkillSelectionChest* live) {
  *this = Copy<SkillSelectionChestData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// Everything but placement is as the chest's `_data` holds it, so a state change shows up here
// only once the chest has written it there.
AbilityAssignChestData::AbilityAssignChestData(const AbilityAssignChest* live) {
  *this = Copy<AbilityAssignChestData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// Unlike the other chests, this one reads its item lists from the live object while no choice has
// been made, because those may differ from the lists it was set up with.
ItemSelectionChestData::ItemSelectionChestData(const ItemSelectionChest* live) {
  *this = Copy<ItemSelectionChestData>(*live);
  // A used chest is hidden at Init and never read its items: the record's lists stand.
  if (!live->SelectionMade()) {
    // Empties the copied list first; without it the live ids would be appended to the old ones.
    ItemIDs.emplace();
    for (const auto& item : live->Items()) {
      if (!item) continue;
      const auto* equipment = item->AsEquipment();
      // Equipment is recorded under its EquipmentID and any other item under its UniqueID, so
      // whatever reads the list has to accept both sorts of id.
      ItemIDs->push_back(equipment ? equipment->EquipmentID : item->UniqueID);
    }
    ItemTiers = live->ItemTiers();
  }
  // Set outside the branch, so the live answer replaces the copied flag for used and unused chests
  // alike.
  SelectionMade = live->SelectionMade();
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// Only placement is refreshed; what the volume does is carried over from its held record.
TutorialActionVolumeData::TutorialActionVolumeData(const TutorialActionVolume* live) {
  *this = Copy<TutorialActionVolumeData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// The settings sit in a separate component beside the gate, so they are fetched from there. A gate
// without that component still gives a record, made of defaults plus the values read below.
MultiplicationGateData::MultiplicationGateData(const MultiplicationGate* live) {
  if (!live) {
    engine::Log::Error("Multiplication Gate is null");
    return;
  }
  // Must stay ahead of the lines below: it overwrites the entire record, including the placement
  // and multiplier fields.
  if (auto* settings = live->GetComponent<MultiplicationGateSettings>()) *this = settings->_data;
  Position = live->transform().localPosition();
  // Kept as the transform's own rotation, without the Euler conversion and snapping used by the
  // other records.
  Rotation = live->transform().localRotation();
  // From here on the gate's working values win over those in the settings component, so a change
  // made on the live gate is what gets saved.
  MultiplicationAmount = live->_multiplyAmount;
  SizeMultiplierOnceCloned = live->_sizeMultiplierOnceCloned;
  AddPhysicsToProjectilesOnceMultiplied = live->_addPhysicsToBallsOnceMultiplied;
  ForceOncePhysicsAdded = live->_forceOncePhysicsAdded;
}

// The trader's state is whatever its `_data` holds at this moment; the transform adds the current
// placement.
SkillUpgradeTraderData::SkillUpgradeTraderData(const SkillUpgradeTrader* live) {
  *this = Copy<SkillUpgradeTraderData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

AbilityAngelData::AbilityAngelData(const AbilityAngel* live) {
  *this = Copy<AbilityAngelData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// The record type does not share its name with the live class: a DevilTraderOffer holds a
// TradeOfferData.
TradeOfferData::TradeOfferData(const DevilTraderOffer* live) {
  *this = Copy<TradeOfferData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

CheckpointFireplaceData::CheckpointFireplaceData(const CheckpointFireplace* live) {
  *this = Copy<CheckpointFireplaceData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

WheelOfFortuneTraderData::WheelOfFortuneTraderData(const WheelOfFortuneTrader* live) {
  *this = Copy<WheelOfFortuneTraderData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// Built field by field, so of the held record only the id is used; the broken state is asked of
// the live object.
BreakableData::BreakableData(const Breakable* live) {
  if (!live) {
    engine::Log::Error("Breakable is null");
    return;
  }
  ID = live->_data.ID;
  LocalPosition = live->transform().localPosition();
  LocalRotation = LocalEuler(live->transform());
  IsBroken = live->IsBroken();
  // With nothing to drop, the id stays unset.
  if (auto* drop = live->DropResource()) WorldResourceID = drop->UniqueID;
}

// Copies the held record whole, then refreshes the placement under the LocalPosition and
// LocalRotation names.
PlaceholderData::PlaceholderData(const Placeholder* live) {
  if (!live) {
    engine::Log::Error("Placeholder is null");
    return;
  }
  *this = Copy<PlaceholderData>(*live);
  LocalPosition = live->transform().localPosition();
  LocalRotation = LocalEuler(live->transform());
}

EnemyPlaceholderData::EnemyPlaceholderData(const EnemyPlaceholder* live) {
  if (!live) {
    engine::Log::Error("[EnemyPlaceholderData] The enemy placeholder to record is missing");
    return;
  }
  // The buildable fields it carries are the record's own: a placeholder builds nothing.
  *this = Copy<EnemyPlaceholderData>(*live);
  LocalPosition = live->transform().localPosition();
  LocalRotation = LocalEuler(live->transform());
}

// AllCollected is read from the held record, so the plinth must have updated it there before a
// section is recorded.
GiftPlinthData::GiftPlinthData(const GiftPlinth* live) {
  if (!live) {
    engine::Log::Error("GiftPlinth is null");
    return;
  }
  LocalPosition = live->transform().localPosition();
  LocalRotation = LocalEuler(live->transform());
  AllCollected = live->_data.AllCollected;
}

// Needs the copy first, since the test that follows reads the copied UseCustomItems.
GiftBoxData::GiftBoxData(const GiftBox* live) {
  *this = Copy<GiftBoxData>(*live);
  // Ids left over from set-up are dropped when the box does not use them, so the saved list is
  // empty rather than stale.
  if (!UseCustomItems) CustomStoreIDs = std::vector<std::string>{};
  LocalPosition = live->transform().localPosition();
  LocalRotation = WorldEuler(live->transform());
}

CastleWallDoorData::CastleWallDoorData(const CastleWallDoor* live) {
  *this = Copy<CastleWallDoorData>(*live);
  Position = live->transform().localPosition();
  Rotation = WorldEuler(live->transform());
}

// Records where the barrier starts, through StartPosition, and never reads the transform, so a
// save made halfway along its path does not shift the path.
MovingBarrierData::MovingBarrierData(const MovingBarrier* live) {
  if (!live) {
    engine::Log::Error("movingBarrier is null");
    return;
  }
  ID = live->_data.ID;
  Distance = live->_data.Distance;
  Speed = live->_data.Speed;
  StartPosition = live->StartPosition();
}

// Walks the section's live lists and turns each object into its record, list by list and in list
// order. The constructors above do the per-object work; this one decides only whether the section
// counts as being played.
SpawnableObjectsData::SpawnableObjectsData(const LevelSectionObjects& objects) {
  const LevelSection* section = objects._levelSection.Get();
  // Objects without a section count as being in play, so their buildables record live progress
  // instead of the full price.
  const bool playing = !section || section->_isPlaying;
  // References whose object is gone are skipped here, so the null branches of the record
  // constructors are not reached from this path and the output may be shorter than the live list.
  auto record = [](auto& out, const auto& live, auto&& make) {
    for (const auto& ref : live)
      if (auto* object = ref.Get()) out.push_back(make(object));
  };
  record(SpawnablePrefabs, objects.SpawnablePrefabs(), [](auto* o) { return SpawnablePrefabData(o); });
  record(GroundProjectiles, objects.GroundProjectiles(), [](auto* o) { return GroundProjectileData(o); });
  record(WorldResources, objects.WorldResources(), [](auto* o) { return WorldResourceData(o); });
  record(PlayerStarts, objects.PlayerStarts(), [](auto* o) { return PlayerStartData(o); });
  // The `Quenzo::` prefix is needed: inside this class the plain name means the list member, which
  // hides the record type of the same name. The same holds for the lines below that use it.
  record(GateData, objects.Gates(), [&](auto* o) { return Quenzo::GateData(o, playing); });
  record(TeleportGateData, objects.TeleportGates(), [](auto* o) { return Quenzo::TeleportGateData(o); });
  record(MarketStandData, objects.MarketStands(), [&](auto* o) { return Quenzo::MarketStandData(o, playing); });
  record(GenericBuildableData, objects.GenericBuildables(),
         [&](auto* o) { return Quenzo::GenericBuildableData(o, playing); });
  record(SkillSelectionChestData, objects.SkillSelectionChests(),
         [](auto* o) { return Quenzo::SkillSelectionChestData(o); });
  record(AbilityAssignChestData, objects.AbilityAssignChests(),
         [](auto* o) { return Quenzo::AbilityAssignChestData(o); });
  record(ItemSelectionChestData, objects.ItemSelectionChests(),
         [](auto* o) { return Quenzo::ItemSelectionChestData(o); });
  record(TutorialActionVolumeData, objects.TutorialActionVolumes(),
         [](auto* o) { return Quenzo::TutorialActionVolumeData(o); });
  record(MultiplicationGateData, objects.MultiplicationGates(),
         [](auto* o) { return Quenzo::MultiplicationGateData(o); });
  record(SkillUpgradeTraderData, objects.SkillUpgradeTrader(),
         [](auto* o) { return Quenzo::SkillUpgradeTraderData(o); });
  record(AbilityAngelData, objects.AbilityAngels(), [](auto* o) { return Quenzo::AbilityAngelData(o); });
  record(TradeOfferData, objects.DevilTradeOffers(), [](auto* o) { return Quenzo::TradeOfferData(o); });
  record(CheckpointFireplaceData, objects.CheckpointFireplaces(),
         [](auto* o) { return Quenzo::CheckpointFireplaceData(o); });
  record(WheelOfFortuneTraderData, objects.WheelOfFortuneTraders(),
         [](auto* o) { return Quenzo::WheelOfFortuneTraderData(o); });
  record(BreakableData, objects.Breakables(), [](auto* o) { return Quenzo::BreakableData(o); });
  record(PlaceholderData, objects.Placeholders(), [](auto* o) { return Quenzo::PlaceholderData(o); });
  record(EnemyPlaceholderData, objects.EnemyPlaceholders(), [](auto* o) { return Quenzo::EnemyPlaceholderData(o); });
  record(GiftPlinthData, objects.GiftPlinths(), [](auto* o) { return Quenzo::GiftPlinthData(o); });
  record(GiftBoxData, objects.GiftBoxes(), [](auto* o) { return Quenzo::GiftBoxData(o); });
  record(CastleWallDoorData, objects.CastleWallDoors(), [](auto* o) { return Quenzo::CastleWallDoorData(o); });
  record(MovingBarrierData, objects.MovingBarriers(), [](auto* o) { return Quenzo::MovingBarrierData(o); });
  // Runs last, after the fixed lists are filled, for kinds that registered a record function of
  // their own; it receives this same record to write into.
  PlacedObjectKinds::RecordAll(objects, *this);
}

}  // namespace Quenzo
