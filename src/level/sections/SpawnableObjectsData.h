#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "data/HeldJson.h"
#include "foundation/MemberTable.h"
#include "level/sections/records/AbilityAngelData.h"
#include "level/sections/records/AbilityAssignChestData.h"
#include "level/sections/records/BreakableData.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/CastleWallDoorData.h"
#include "level/sections/records/CheckpointFireplaceData.h"
#include "level/sections/records/EnemyPlaceholderData.h"
#include "level/sections/records/GateData.h"
#include "level/sections/records/GenericBuildableData.h"
#include "level/sections/records/GiftBoxData.h"
#include "level/sections/records/GiftPlinthData.h"
#include "level/sections/records/GroundProjectileData.h"
#include "level/sections/records/ItemSelectionChestData.h"
#include "level/sections/records/MarketStandData.h"
#include "level/sections/records/MovingBarrierData.h"
#include "level/sections/records/MultiplicationGateData.h"
#include "level/sections/records/PlaceholderData.h"
#include "level/sections/records/PlayerStartData.h"
#include "level/sections/records/SkillSelectionChestData.h"
#include "level/sections/records/SkillUpgradeTraderData.h"
#include "level/sections/records/SpawnablePrefabData.h"
#include "level/sections/records/TeleportGateData.h"
#include "level/sections/records/TradeOfferData.h"
#include "level/sections/records/TutorialActionVolumeData.h"
#include "level/sections/records/WheelOfFortuneTraderData.h"
#include "level/sections/records/WorldResourceData.h"

namespace Quenzo {

class LevelSectionObjects;

// The placed objects of one section, one list per kind, in the order they are written. The
// same record is the section's part of the level snapshot.
class SpawnableObjectsData {
 public:
  std::vector<SpawnablePrefabData> SpawnablePrefabs;
  std::vector<GroundProjectileData> GroundProjectiles;
  std::vector<WorldResourceData> WorldResources;
  std::vector<PlayerStartData> PlayerStarts;
  std::vector<Quenzo::GateData> GateData;
  std::vector<Quenzo::TeleportGateData> TeleportGateData;
  std::vector<Quenzo::MarketStandData> MarketStandData;
  std::vector<Quenzo::GenericBuildableData> GenericBuildableData;
  std::vector<Quenzo::SkillSelectionChestData> SkillSelectionChestData;
  std::vector<Quenzo::AbilityAssignChestData> AbilityAssignChestData;
  std::vector<Quenzo::ItemSelectionChestData> ItemSelectionChestData;
  std::vector<Quenzo::TutorialActionVolumeData> TutorialActionVolumeData;
  std::vector<Quenzo::MultiplicationGateData> MultiplicationGateData;
  std::vector<Quenzo::SkillUpgradeTraderData> SkillUpgradeTraderData;
  std::vector<Quenzo::AbilityAngelData> AbilityAngelData;
  std::vector<Quenzo::TradeOfferData> TradeOfferData;
  std::vector<Quenzo::CheckpointFireplaceData> CheckpointFireplaceData;
  std::vector<Quenzo::WheelOfFortuneTraderData> WheelOfFortuneTraderData;
  std::vector<Quenzo::BreakableData> BreakableData;
  std::vector<Quenzo::PlaceholderData> PlaceholderData;
  std::vector<Quenzo::EnemyPlaceholderData> EnemyPlaceholderData;
  std::vector<Quenzo::GiftPlinthData> GiftPlinthData;
  std::vector<Quenzo::GiftBoxData> GiftBoxData;
  std::vector<Quenzo::CastleWallDoorData> CastleWallDoorData;
  std::vector<Quenzo::MovingBarrierData> MovingBarrierData;
  // The lists of the kinds registered beyond these (ObjectRecords::KindList reads one).
  ObjectRecords::KindLists OtherKinds;

  SpawnableObjectsData() = default;
  // Records what the container holds now; the container collects its lists first.
  explicit SpawnableObjectsData(const LevelSectionObjects& levelSectionObjects);

  // Save-overwritable lists: the state a resumed level takes from the save. Collected
  // pickups are among them, so a reload does not hand the same loot out twice.
  static constexpr auto Members() {
    using R = SpawnableObjectsData;
    using ObjectRecords::F;
    return ObjectRecords::Table(
        F<R>("SpawnablePrefabs", &R::SpawnablePrefabs), F<R>("GroundProjectiles", &R::GroundProjectiles, true),
        F<R>("WorldResources", &R::WorldResources, true), F<R>("PlayerStarts", &R::PlayerStarts),
        F<R>("GateData", &R::GateData), F<R>("TeleportGateData", &R::TeleportGateData),
        F<R>("MarketStandData", &R::MarketStandData, true),
        F<R>("GenericBuildableData", &R::GenericBuildableData, true),
        F<R>("SkillSelectionChestData", &R::SkillSelectionChestData, true),
        F<R>("AbilityAssignChestData", &R::AbilityAssignChestData, true),
        F<R>("ItemSelectionChestData", &R::ItemSelectionChestData, true),
        F<R>("TutorialActionVolumeData", &R::TutorialActionVolumeData, true),
        F<R>("MultiplicationGateData", &R::MultiplicationGateData),
        F<R>("SkillUpgradeTraderData", &R::SkillUpgradeTraderData, true),
        F<R>("AbilityAngelData", &R::AbilityAngelData, true), F<R>("TradeOfferData", &R::TradeOfferData, true),
        F<R>("CheckpointFireplaceData", &R::CheckpointFireplaceData, true),
        F<R>("WheelOfFortuneTraderData", &R::WheelOfFortuneTraderData, true),
        F<R>("BreakableData", &R::BreakableData, true), F<R>("PlaceholderData", &R::PlaceholderData),
        F<R>("EnemyPlaceholderData", &R::EnemyPlaceholderData), F<R>("GiftPlinthData", &R::GiftPlinthData, true),
        F<R>("GiftBoxData", &R::GiftBoxData, true), F<R>("CastleWallDoorData", &R::CastleWallDoorData, true),
        F<R>("MovingBarrierData", &R::MovingBarrierData, true));
  }
  // The names of the lists a resumed level takes from the save, in written order.
  static std::vector<std::string> SaveOverwritableFields();
  // `generated` with every save-overwritable list replaced by the saved one (also an empty
  // one), and the other kinds' lists taken from the save; the result shares nothing with
  // either.
  static SpawnableObjectsData MergeSnapshot(const SpawnableObjectsData& generated, const SpawnableObjectsData& saved);

  nlohmann::ordered_json ToJsonValue() const;
  static SpawnableObjectsData FromJsonValue(const nlohmann::ordered_json& j);
  // The written value as a save record holds it (a level snapshot's section objects).
  HeldJson ToHeldJson() const;
  std::string ToJson() const;
  // Null (with a log line) when the text is not a record.
  static std::shared_ptr<SpawnableObjectsData> FromJson(const std::string& json);
};

}  // namespace Quenzo
