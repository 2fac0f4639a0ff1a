#include "level/sections/LevelSectionObjects.h"

#include "combat/MultiplicationGate.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/AllSkillsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/LevelPartConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ProjectileConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/objects/Buildable.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/PlacedObjects.h"
#include "level/objects/WorldResource.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

namespace {

const char* const kWho = "[LevelSectionObjects] ";

void Place(engine::GameObject& go, engine::Vector3 position, engine::Vector3 euler) {
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
}

template <class T>
T& Ensure(engine::GameObject& go) {
  if (T* t = go.GetComponent<T>()) return *t;
  return *go.AddComponent<T>();
}

template <class T>
void Collect(std::vector<engine::Ref<T>>& list, const engine::Transform& root, bool includeInactive) {
  list.clear();
  for (T* t : root.gameObject().GetComponentsInChildren<T>(includeInactive)) list.emplace_back(t);
}

}  // namespace

void LevelSectionObjects::Init(LevelSection& section) {
  _levelSection = &section;
  _playerController = Service<PlayerController>::Get();
}

void LevelSectionObjects::DestroyEverything() {
  while (transform().childCount() > 0) engine::DestroyImmediate(&transform().GetChild(0)->gameObject());
}

void LevelSectionObjects::CreateFromData(const SpawnableObjectsData& data) {
  auto* finder = ConfigFinder::Instance();
  const PrefabsConfig* prefabs = finder ? finder->PrefabsConfig() : nullptr;
  const AllSpawnablesConfig* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  LevelSection* section = _levelSection.Get();
  engine::Transform* parent = &transform();

  // A kind whose template cannot be found is skipped with a line: nothing is created from
  // a missing template.
  auto make = [&](const engine::TemplateRef* prefab, const std::string& kind,
                  const std::string& id) -> engine::GameObject* {
    if (!prefab || prefab->empty() || !engine::Templates::Exists(prefab->name)) {
      engine::Log::Error(std::string(kWho) + "No template for " + kind + (id.empty() ? "" : " '" + id + "'") +
                         "; the object is skipped");
      return nullptr;
    }
    return prefab->Instantiate(parent);
  };
  auto byId = [&](const SpawnablePrefabEntry* entry) { return entry ? &entry->Prefab : nullptr; };
  auto fixed = [&](engine::TemplateRef PrefabsConfig::*member) { return prefabs ? &(prefabs->*member) : nullptr; };

  for (const auto& r : data.SpawnablePrefabs) {
    const std::string id = r.ID.value_or("");
    auto* go = make(spawnables ? byId(spawnables->GetSpawnablePrefabFromID(id)) : nullptr, "spawnable object", id);
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<SpawnablePrefab>(*go);
    o.Init(r);
    _spawnablePrefabs.emplace_back(&o);
  }
  for (const auto& r : data.MultiplicationGateData) {
    auto* go = make(fixed(&PrefabsConfig::MultiplicationGate), "multiplication gate", "");
    if (!go) continue;
    go->transform().SetLocalPosition(r.Position);
    const bool zero = r.Rotation.x == 0 && r.Rotation.y == 0 && r.Rotation.z == 0 && r.Rotation.w == 0;
    go->transform().SetLocalRotation(zero ? engine::Quaternion::identity : r.Rotation);
    auto& gate = Ensure<MultiplicationGate>(*go);
    Ensure<MultiplicationGateSettings>(*go).Init(r);
    _multiplicationGates.emplace_back(&gate);
  }
  if (!data.GroundProjectiles.empty()) {
    const AllSkillsConfig* skills = finder ? finder->AllSkillsConfig() : nullptr;
    const auto defaultBall = skills ? skills->DefaultProjectileConfig() : nullptr;
    for (const auto& r : data.GroundProjectiles) {
      if (r.IsCollected) continue;
      auto* go = make(defaultBall ? &defaultBall->Prefab : nullptr, "ground ball", "");
      if (!go) continue;
      auto& ball = Ensure<Projectile>(*go);
      ball.SetProjectileConfig(defaultBall);
      Place(*go, r.Position, r.Rotation);
      ball.Init(&r, true);
      _groundProjectiles.emplace_back(&ball);
    }
  }
  for (const auto& r : data.WorldResources) {
    if (r.IsCollected) continue;
    const std::string id = r.ResourceID.value_or("");
    auto resource = spawnables ? spawnables->GetResourceFromID(id) : nullptr;
    auto* go = make(resource ? &resource->WorldResourcePrefabGetter() : nullptr, "world resource", id);
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& pickup = Ensure<WorldResource>(*go);
    pickup.Init(resource, true, false);
    if (section) pickup.SetLevelSection(*section);
    _worldResources.emplace_back(&pickup);
  }
  for (const auto& r : data.PlayerStarts) {
    auto* go = make(fixed(&PrefabsConfig::PlayerStartPrefab), "player start", r.ID.value_or(""));
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<PlayerStart>(*go);
    o.Init(r);
    _playerStarts.emplace_back(&o);
  }
  for (const auto& r : data.GateData) {
    auto* go = make(fixed(&PrefabsConfig::LevelSectionGatePrefab), "section gate", "");
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<LevelSectionGate>(*go);
    o.Init(r);
    _gates.emplace_back(&o);
  }
  for (const auto& r : data.TeleportGateData) {
    const std::string id = r.ID.value_or("");
    auto* go = make(spawnables ? byId(spawnables->GetTeleportGateFromID(id)) : nullptr, "teleport gate", id);
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<TeleportGate>(*go);
    o.Init(r);
    _teleportGates.emplace_back(&o);
  }
  for (const auto& r : data.MarketStandData) {
    auto* go = make(fixed(&PrefabsConfig::MarketStandPrefab), "market stand", "");
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<MarketStand>(*go);
    o.Init(r);
    _marketStands.emplace_back(&o);
  }
  for (const auto& r : data.GenericBuildableData) {
    const std::string id = r.ID.value_or("");
    auto* go = make(spawnables ? byId(spawnables->GetGenericBuildableFromID(id)) : nullptr, "generic buildable", id);
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<GenericBuildable>(*go);
    o.Init(r);
    _genericBuildables.emplace_back(&o);
  }
  auto simple = [&](const auto& records, auto& list, engine::TemplateRef PrefabsConfig::*member, const char* kind,
                    auto position, auto rotation, bool withSection) {
    for (const auto& r : records) {
      auto* go = make(fixed(member), kind, "");
      if (!go) continue;
      Place(*go, r.*position, r.*rotation);
      using Live = std::remove_pointer_t<decltype(list.front().Get())>;
      auto& o = Ensure<Live>(*go);
      if (withSection)
        o.Init(section, r);
      else
        o.Init(r);
      list.emplace_back(&o);
    }
  };
  using P = PrefabsConfig;
  simple(data.SkillSelectionChestData, _skillSelectionChests, &P::SkillSelectionChest, "skill selection chest",
         &SkillSelectionChestData::Position, &SkillSelectionChestData::Rotation, true);
  simple(data.AbilityAssignChestData, _abilityAssignChests, &P::AbilityAssignChest, "ability chest",
         &AbilityAssignChestData::Position, &AbilityAssignChestData::Rotation, true);
  simple(data.TutorialActionVolumeData, _tutorialActionVolumes, &P::TutorialActionVolume, "tutorial volume",
         &TutorialActionVolumeData::Position, &TutorialActionVolumeData::Rotation, false);
  simple(data.ItemSelectionChestData, _itemSelectionChests, &P::ItemOfferChest, "item selection chest",
         &ItemSelectionChestData::Position, &ItemSelectionChestData::Rotation, true);
  simple(data.SkillUpgradeTraderData, _skillUpgradeTrader, &P::SkillUpgradeTrader, "skill upgrade trader",
         &SkillUpgradeTraderData::Position, &SkillUpgradeTraderData::Rotation, true);
  simple(data.WheelOfFortuneTraderData, _wheelOfFortuneTraders, &P::WheelOfFortuneTrader, "wheel of fortune trader",
         &WheelOfFortuneTraderData::Position, &WheelOfFortuneTraderData::Rotation, true);

  for (const auto& r : data.BreakableData) {
    const std::string id = r.ID.value_or("");
    const SpawnablePrefabEntry* entry = spawnables ? spawnables->GetBreakableFromID(id) : nullptr;
    if (!entry || entry->Prefab.empty() || !engine::Templates::Exists(entry->Prefab.name)) {
      const auto* part = section ? section->_levelPartConfig.get() : nullptr;
      engine::Log::Error("Can not find breakable with id '" + id + "', in LevelPart '" +
                         (part ? part->UniqueID : std::string("none")) + "'");
      continue;
    }
    auto* go = entry->Prefab.Instantiate(parent);
    Place(*go, r.LocalPosition, r.LocalRotation);
    auto& o = Ensure<Breakable>(*go);
    o.Init(r);
    _breakables.emplace_back(&o);
  }
  for (const auto& r : data.GiftPlinthData) {
    auto* go = make(fixed(&P::GiftPlinthPrefab), "gift plinth", "");
    if (!go) continue;
    Place(*go, r.LocalPosition, r.LocalRotation);
    go->transform().SetLocalScale(engine::Vector3::one);
    auto& o = Ensure<GiftPlinth>(*go);
    o.Init(r);
    _giftPlinths.emplace_back(&o);
  }
  for (const auto& r : data.GiftBoxData) {
    auto* go = make(fixed(&P::GiftBoxPrefab), "gift box", "");
    if (!go) continue;
    Place(*go, r.LocalPosition, r.LocalRotation);
    go->transform().SetLocalScale(engine::Vector3::one);
    auto& o = Ensure<GiftBox>(*go);
    o.Init(section, r);
    _giftBoxes.emplace_back(&o);
  }
  simple(data.AbilityAngelData, _abilityAngels, &P::AbilityAngelPrefab, "ability angel", &AbilityAngelData::Position,
         &AbilityAngelData::Rotation, true);
  simple(data.TradeOfferData, _devilTradeOffers, &P::DevilTradeOfferPrefab, "trade offer", &TradeOfferData::Position,
         &TradeOfferData::Rotation, true);
  for (const auto& r : data.CheckpointFireplaceData) {
    TeleportGate* gate = nullptr;
    for (const auto& ref : _teleportGates)
      if ((gate = ref.Get())) break;
    if (!gate) {
      engine::Log::Error(std::string(kWho) + "A checkpoint fireplace in section '" +
                         (section ? section->UniqueID() : std::string()) +
                         "' has no teleport gate to take; the fireplace is skipped");
      continue;
    }
    auto* go = make(fixed(&P::CheckpointFireplacePrefab), "checkpoint fireplace", "");
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<CheckpointFireplace>(*go);
    o._teleportGate = gate;
    o.Init(section, r);
    _checkpointFireplaces.emplace_back(&o);
  }
  for (const auto& r : data.CastleWallDoorData) {
    const std::string id = r.ID.value_or("");
    auto* go = make(spawnables ? byId(spawnables->GetCastleWallDoorFromID(id)) : nullptr, "castle wall door", id);
    if (!go) continue;
    Place(*go, r.Position, r.Rotation);
    auto& o = Ensure<CastleWallDoor>(*go);
    o.Init(r);
    _castleWallDoors.emplace_back(&o);
  }
  for (const auto& r : data.MovingBarrierData) {
    auto* go = make(spawnables ? byId(spawnables->GetMovingBarrierFromID(r.ID)) : nullptr, "moving barrier", r.ID);
    if (!go) continue;
    go->transform().SetLocalPosition(r.StartPosition);
    auto& o = Ensure<MovingBarrier>(*go);
    _movingBarriers.emplace_back(&o);
    o.Init(r);
  }

  // Each volume shows the one its record names next; the last match wins.
  for (const auto& ref : _tutorialActionVolumes) {
    TutorialActionVolume* volume = ref.Get();
    if (!volume) continue;
    volume->_tutorialActionVolumeToActivate = nullptr;
    for (const auto& other : _tutorialActionVolumes)
      if (TutorialActionVolume* candidate = other.Get();
          candidate && candidate->TutorialVolumeID() && volume->TutorialVolumeIDToActivate() &&
          *candidate->TutorialVolumeID() == *volume->TutorialVolumeIDToActivate())
        volume->_tutorialActionVolumeToActivate = candidate;
  }
}

void LevelSectionObjects::FindObjects(LevelSection* /*section*/) {
  const engine::Transform& root = transform();
  Collect(_spawnablePrefabs, root, false);
  Collect(_playerStarts, root, false);
  Collect(_worldResources, root, false);
  Collect(_gates, root, false);
  Collect(_teleportGates, root, true);
  Collect(_groundProjectiles, root, false);
  Collect(_marketStands, root, false);
  Collect(_genericBuildables, root, false);
  Collect(_skillSelectionChests, root, true);
  Collect(_abilityAssignChests, root, true);
  // Tutorial volumes wait hidden until the one before them shows them; they stay in the
  // snapshot so the chain is whole after a reload.
  Collect(_tutorialActionVolumes, root, true);
  Collect(_itemSelectionChests, root, true);
  Collect(_multiplicationGates, root, false);
  Collect(_skillUpgradeTrader, root, false);
  Collect(_abilityAngels, root, false);
  Collect(_devilTradeOffers, root, false);
  Collect(_checkpointFireplaces, root, false);
  Collect(_breakables, root, false);
  Collect(_placeholders, root, false);
  Collect(_giftBoxes, root, false);
  Collect(_wheelOfFortuneTraders, root, false);
  Collect(_castleWallDoors, root, false);
  Collect(_movingBarriers, root, false);
  if (LevelSection* owner = _levelSection.Get())
    if (LevelSectionEnemies* enemies = owner->Enemies()) Collect(_enemyPlaceholders, enemies->transform(), false);
  Collect(_giftPlinths, root, false);
}

void LevelSectionObjects::AddProjectile(Projectile& projectile) { _groundProjectiles.emplace_back(&projectile); }

PlayerStart* LevelSectionObjects::GetLocationMarkerFromID(const std::string& id) const {
  for (const auto& ref : _playerStarts)
    if (PlayerStart* start = ref.Get(); start && start->ID() && *start->ID() == id) return start;
  return nullptr;
}

}  // namespace Quenzo
