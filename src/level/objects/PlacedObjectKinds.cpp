/*
 * Holds the table of object kinds a level section can contain and runs it to build, collect and
 * record their objects. Add puts a kind's three functions in the table; BuildAll, CollectAll and
 * RecordAll each go through one of them in registration order. All access passes through
 * FilledPlacedKinds, which registers the game's own kinds on first use, so a kind added from
 * elsewhere always comes after them. ObjectPlacing's helpers serve the build functions: they find
 * a template, make the object and place it.
 */
#include "level/objects/PlacedObjectKinds.h"

#include <stdexcept>

#include "config/AllSpawnablesConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/placed/AbilityAngel.h"
#include "level/objects/placed/AbilityAssignChest.h"
#include "level/objects/placed/Breakable.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/objects/placed/DevilTraderOffer.h"
#include "level/objects/placed/EnemyPlaceholder.h"
#include "level/objects/placed/GenericBuildablePlacing.h"
#include "level/objects/placed/GiftBox.h"
#include "level/objects/placed/GiftPlinth.h"
#include "level/objects/placed/GroundProjectilePlacing.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/objects/placed/MarketStandPlacing.h"
#include "level/objects/placed/MovingBarrier.h"
#include "level/objects/placed/MsMammetTraderStand.h"
#include "level/objects/placed/MultiplicationGateSettings.h"
#include "level/objects/placed/Placeholder.h"
#include "level/objects/placed/PlayerStart.h"
#include "level/objects/placed/SectionGatePlacing.h"
#include "level/objects/placed/SkillSelectionChest.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "level/objects/placed/SpawnablePrefab.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "level/objects/placed/WheelOfFortuneTrader.h"
#include "level/objects/placed/WorldResourcePlacing.h"
#include "level/sections/LevelSectionObjects.h"

namespace Quenzo {

// A null reference, an empty one and an unknown template name all end the same way: an error in
// the log and a null result, which the caller must test before using it. A bad template thus costs
// one object and not the whole section.
engine::GameObject* ObjectPlacing::Make(const engine::TemplateRef* prefab, const std::string& kind,
                                        const std::string& id) const {
  if (!prefab || prefab->empty() || !engine::Templates::Exists(prefab->name)) {
    engine::Log::Error("[LevelSectionObjects] No template for " + kind + (id.empty() ? "" : " '" + id + "'") +
                       "; the object is skipped");
    return nullptr;
  }
  return prefab->Instantiate(parent);
}

// Takes a pointer to member, so a caller names the field it wants and the null test on `prefabs`
// is made once, here. A null result can go straight into Make, which reports it.
const engine::TemplateRef* ObjectPlacing::Fixed(engine::TemplateRef PrefabsConfig::*member) const {
  return prefabs ? &(prefabs->*member) : nullptr;
}

// Both values are relative to the parent, so the object has to be under its parent already, as it
// is when it comes from Make.
void ObjectPlacing::Put(engine::GameObject& go, engine::Vector3 position, engine::Vector3 euler) {
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
}

// Passes a failed lookup on as null, for Make to report along with the kind and id.
const engine::TemplateRef* ObjectPlacing::Of(const SpawnablePrefabEntry* entry) {
  return entry ? &entry->Prefab : nullptr;
}

namespace PlacedObjectKinds {

namespace {

// Declared ahead because the table's accessor calls it, while it in turn reaches the accessor
// through Add.
void RegisterPlacedGameKinds();

// `kinds` holds the build functions by name; the two vectors run beside it and may hold null where
// a kind has nothing to collect or record.
struct PlacedTable {
  Registry kinds{"PlacedObjectKinds"};
  // Beside each kind, in registration order.
  std::vector<void (*)(LevelSectionObjects&)> collect;
  std::vector<void (*)(const LevelSectionObjects&, SpawnableObjectsData&)> record;
  bool filled = false;
};

PlacedTable& FilledPlacedKinds() {
  static PlacedTable table;
  if (!table.filled) {
    // Must be set before registering: each Add comes back into this function, and with the flag
    // still false it would start registering again without end.
    table.filled = true;
    RegisterPlacedGameKinds();
  }
  return table;
}

// One line per kind the game ships, in the order a section builds them.
void RegisterPlacedGameKinds() {
  // The order of these lines is behaviour, not layout: building, collecting and recording all
  // follow it, so moving a line changes what exists when a later kind is built.
  Add("SpawnablePrefabs", SpawnablePrefab::PlaceAll, CollectOf<SpawnablePrefab>);
  Add("MultiplicationGateData", MultiplicationGateSettings::PlaceAll, CollectMultiplicationGates);
  Add("GroundProjectiles", PlaceGroundProjectiles, CollectGroundProjectiles);
  Add("WorldResources", PlaceWorldResources, CollectWorldResources);
  Add("PlayerStarts", PlayerStart::PlaceAll, CollectOf<PlayerStart>);
  Add("GateData", PlaceSectionGates, CollectSectionGates);
  Add("TeleportGateData", TeleportGate::PlaceAll, CollectOf<TeleportGate, true>);
  Add("MarketStandData", PlaceMarketStands, CollectMarketStands);
  Add("GenericBuildableData", PlaceGenericBuildables, CollectGenericBuildables);
  Add("SkillSelectionChestData", SkillSelectionChest::PlaceAll, CollectOf<SkillSelectionChest, true>);
  Add("AbilityAssignChestData", AbilityAssignChest::PlaceAll, CollectOf<AbilityAssignChest, true>);
  Add("TutorialActionVolumeData", TutorialActionVolume::PlaceAll, CollectOf<TutorialActionVolume, true>);
  Add("ItemSelectionChestData", ItemSelectionChest::PlaceAll, CollectOf<ItemSelectionChest, true>);
  Add("SkillUpgradeTraderData", SkillUpgradeTrader::PlaceAll, CollectOf<SkillUpgradeTrader>);
  Add("WheelOfFortuneTraderData", WheelOfFortuneTrader::PlaceAll, CollectOf<WheelOfFortuneTrader>);
  Add("BreakableData", Breakable::PlaceAll, CollectOf<Breakable>);
  Add("GiftPlinthData", GiftPlinth::PlaceAll, CollectOf<GiftPlinth>);
  Add("GiftBoxData", GiftBox::PlaceAll, CollectOf<GiftBox, true>);
  Add("AbilityAngelData", AbilityAngel::PlaceAll, CollectOf<AbilityAngel>);
  Add("TradeOfferData", DevilTraderOffer::PlaceAll, CollectOf<DevilTraderOffer>);
  Add("CheckpointFireplaceData", CheckpointFireplace::PlaceAll, CollectOf<CheckpointFireplace>);
  Add("CastleWallDoorData", CastleWallDoor::PlaceAll, CollectOf<CastleWallDoor>);
  Add("MovingBarrierData", MovingBarrier::PlaceAll, CollectOf<MovingBarrier>);
  Add(MsMammetTraderStand::cHealthListName, MsMammetTraderStand::PlaceHealthTraders, CollectOf<MsMammetTraderStand>,
      MsMammetTraderStand::RecordAll);
  // Has no collector of its own: MsMammetTraderStand is already collected by the line above, and
  // CollectAll skips the null.
  Add(MsMammetTraderStand::cAttackListName, MsMammetTraderStand::PlaceAttackTraders, nullptr);
  // In play generation fills these from the record; only a section built for authoring
  // holds them as objects.
  Add("PlaceholderData", Placeholder::PlaceAll, CollectOf<Placeholder>);
  Add("EnemyPlaceholderData", EnemyPlaceholder::PlaceAll, CollectEnemyPlaceholders);
}

}  // namespace

const Registry& Kinds() { return FilledPlacedKinds().kinds; }

// The way in for every kind, the game's own and later ones. Calling it from inside a collect or
// record function is not allowed, as growing the vectors would break the loop that is running over
// them.
void Add(const std::string& name, Registry::Factory build, void (*collect)(LevelSectionObjects&),
         void (*record)(const LevelSectionObjects&, SpawnableObjectsData&)) {
  PlacedTable& table = FilledPlacedKinds();
  // A kind without a build function gets one that does nothing, so BuildAll can call each entry
  // without a test.
  if (!build) build = [](ObjectPlacing&) {};
  table.kinds.Add(name, std::move(build));
  // Null is pushed as well, to keep position n in both vectors on the same kind.
  table.collect.push_back(collect);
  table.record.push_back(record);
}

// The names come from the registry itself, so each lookup finds its entry and the result is used
// without a null test.
void BuildAll(ObjectPlacing& placing) {
  const Registry& kinds = Kinds();
  for (const auto& name : kinds.Names()) (*kinds.Find(name))(placing);
}

// Uses the table's own accessor, so the game's kinds are registered even if nothing has been built
// before.
void CollectAll(LevelSectionObjects& objects) {
  for (auto* collect : FilledPlacedKinds().collect)
    if (collect) collect(objects);
}

// Only kinds that gave a record function write here; the others have their lists filled by the
// SpawnableObjectsData constructor, which calls this at its end.
void RecordAll(const LevelSectionObjects& objects, SpawnableObjectsData& record) {
  for (auto* write : FilledPlacedKinds().record)
    if (write) write(objects, record);
}

}  // namespace PlacedObjectKinds
}  // namespace Quenzo
