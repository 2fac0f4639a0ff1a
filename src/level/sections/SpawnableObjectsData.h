#pragma once
#include <memory>
// The other kinds' lists are held as written, so the record needs the whole JSON type.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ItemTier.h"
#include "config/ResourceQuantityData.h"
#include "config/SpawnablePrefabEntry.h"
#include "data/RecordMembers.h"
#include "engine/core/Math.h"
#include "foundation/EnumNames.h"
#include "foundation/MemberTable.h"

namespace Quenzo {

class AbilityAngel;
class AbilityAssignChest;
class Breakable;
class Buildable;
class CastleWallDoor;
class CheckpointFireplace;
class DevilTraderOffer;
class EnemyPlaceholder;
class GenericBuildable;
class GiftBox;
class GiftPlinth;
class ItemSelectionChest;
class LevelSectionGate;
class LevelSectionObjects;
class MarketStand;
class MovingBarrier;
class MultiplicationGate;
class Placeholder;
class PlayerStart;
class Projectile;
class SkillSelectionChest;
class SkillUpgradeTrader;
class SpawnablePrefab;
class TeleportGate;
class TutorialActionVolume;
class WheelOfFortuneTrader;
class WorldResource;

enum class TeleportGateTeleportType { Level = 0, Overworld = 1, Checkpoint = 2 };
enum class TeleportGateProgressionType { None = 0, LevelStart = 1, LevelEnd = 2, Checkpoint = 3 };
enum class RewardTier { Bad = 0, Mid = 1, Great = 2, Best = 3 };
enum class EnemyPlaceholderType { None = 0, Ground = 1, BrickLike = 2, Ranged = 3 };
enum class EnemyPlaceholderSize { Small = 0, Regular = 1, Large = 2 };

QUENZO_ENUM_NAMES(TeleportGateTeleportType, {{TeleportGateTeleportType::Level, "Level"},
                                             {TeleportGateTeleportType::Overworld, "Overworld"},
                                             {TeleportGateTeleportType::Checkpoint, "Checkpoint"}})
QUENZO_ENUM_NAMES(TeleportGateProgressionType, {{TeleportGateProgressionType::None, "None"},
                                                {TeleportGateProgressionType::LevelStart, "LevelStart"},
                                                {TeleportGateProgressionType::LevelEnd, "LevelEnd"},
                                                {TeleportGateProgressionType::Checkpoint, "Checkpoint"}})
QUENZO_ENUM_NAMES(RewardTier, {{RewardTier::Bad, "Bad"},
                               {RewardTier::Mid, "Mid"},
                               {RewardTier::Great, "Great"},
                               {RewardTier::Best, "Best"}})
QUENZO_ENUM_NAMES(EnemyPlaceholderType, {{EnemyPlaceholderType::None, "None"},
                                         {EnemyPlaceholderType::Ground, "Ground"},
                                         {EnemyPlaceholderType::BrickLike, "BrickLike"},
                                         {EnemyPlaceholderType::Ranged, "Ranged"}})
QUENZO_ENUM_NAMES(EnemyPlaceholderSize, {{EnemyPlaceholderSize::Small, "Small"},
                                         {EnemyPlaceholderSize::Regular, "Regular"},
                                         {EnemyPlaceholderSize::Large, "Large"}})

namespace ObjectRecords {

// One written member of record R (also one R takes from its base): its key, where it lives,
// and whether it is state that a resumed level takes from the save.
template <class R, class B, class T>
constexpr Members::Field<R, T> F(const char* name, T B::*member, bool saveOverwritable = false) {
  const Members::Field<R, T> field(name, static_cast<T R::*>(member));
  return saveOverwritable ? field.SaveOverwritable() : field;
}

template <class... M>
constexpr MemberTable<M...> Table(M... members) {
  return MemberTable<M...>(members...);
}

// A text-keyed dictionary kept in the order its keys were first added, so it writes the
// same text every time.
struct CountMap {
  std::vector<std::pair<std::string, int>> entries;
  int* Find(const std::string& key);
  const int* Find(const std::string& key) const;
  // False when the key is already there (nothing changes).
  bool TryAdd(const std::string& key, int value);
  void Set(const std::string& key, int value);
  bool operator==(const CountMap&) const = default;
};

using ResourcePairs = std::vector<std::pair<std::string, int>>;

// The record lists of placed-object kinds beyond the record's own, by list name, as written;
// each is written after the record's own lists while it holds records.
struct KindLists {
  std::vector<std::pair<std::string, nlohmann::ordered_json>> lists;
  const nlohmann::ordered_json* Find(const std::string& name) const;
  void Set(const std::string& name, nlohmann::ordered_json list);
  bool operator==(const KindLists&) const = default;
};

}  // namespace ObjectRecords

// The requirement and progress part shared by buildables, section gates, breakables and enemy
// placeholders; written after the fields of the record that carries it.
class BuildableData {
 public:
  std::optional<ObjectRecords::ResourcePairs> FullRequiredResourceForUnlock;
  ObjectRecords::CountMap RemainingResourceForUnlock;
  std::vector<std::string> RemainingQuestsForUnlock;
  std::optional<std::vector<std::string>> QuestIDsRequiredForUnlock;
  bool BuildableIsBuilt = false;

  BuildableData() = default;
  // Records a live buildable; `playing` chooses between its live progress and its full needs.
  BuildableData(const Buildable& buildable, bool playing);
  void RecordFrom(const Buildable& buildable, bool playing);

  template <class R>
  static constexpr auto BaseMembers() {
    using B = BuildableData;
    return ObjectRecords::Table(ObjectRecords::F<R>("FullRequiredResourceForUnlock", &B::FullRequiredResourceForUnlock),
                                ObjectRecords::F<R>("RemainingResourceForUnlock", &B::RemainingResourceForUnlock, true),
                                ObjectRecords::F<R>("RemainingQuestsForUnlock", &B::RemainingQuestsForUnlock),
                                ObjectRecords::F<R>("QuestIDsRequiredForUnlock", &B::QuestIDsRequiredForUnlock),
                                ObjectRecords::F<R>("BuildableIsBuilt", &B::BuildableIsBuilt, true));
  }
  static constexpr auto Members() { return BaseMembers<BuildableData>(); }
};

class SpawnablePrefabData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation, Scale;
  SpawnablePrefabData() = default;
  explicit SpawnablePrefabData(const SpawnablePrefab* live);
  static constexpr auto Members() {
    using R = SpawnablePrefabData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("Scale", &R::Scale));
  }
};

struct GroundProjectileData {
  std::optional<std::string> ProjectileID;
  int ProjectileLevel = 1;
  engine::Vector3 Position, Rotation;
  bool IsCollected = false;
  GroundProjectileData() = default;
  explicit GroundProjectileData(const Projectile* live);
  static constexpr auto Members() {
    using R = GroundProjectileData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ProjectileID", &R::ProjectileID),
        ObjectRecords::F<R>("ProjectileLevel", &R::ProjectileLevel), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("IsCollected", &R::IsCollected, true));
  }
};

class WorldResourceData {
 public:
  std::optional<std::string> ResourceID;
  engine::Vector3 Position, Rotation;
  bool IsCollected = false;
  WorldResourceData() = default;
  explicit WorldResourceData(const WorldResource* live);
  static constexpr auto Members() {
    using R = WorldResourceData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ResourceID", &R::ResourceID), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("IsCollected", &R::IsCollected, true));
  }
};

class PlayerStartData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  PlayerStartData() = default;
  explicit PlayerStartData(const PlayerStart* live);
  static constexpr auto Members() {
    using R = PlayerStartData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation));
  }
};

class GateData : public BuildableData {
 public:
  engine::Vector3 Position, Rotation;
  int GateWidthLeft = 0;
  int GateWidthRight = 0;
  GateData() = default;
  explicit GateData(const LevelSectionGate* live, bool playing = true);
  static constexpr auto Members() {
    using R = GateData;
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                             ObjectRecords::F<R>("Rotation", &R::Rotation),
                             ObjectRecords::F<R>("GateWidthLeft", &R::GateWidthLeft),
                             ObjectRecords::F<R>("GateWidthRight", &R::GateWidthRight)),
        BaseMembers<R>());
  }
};

class TeleportGateData {
 public:
  std::optional<std::string> ID;
  bool IsLevelEntranceGate = false;
  bool IsLevelExitGate = false;
  engine::Vector3 Position, Rotation;
  TeleportGateTeleportType TeleportType = TeleportGateTeleportType::Level;
  std::optional<std::string> PositionMarkerID;
  std::optional<std::vector<std::string>> LinkedLevelIDs;
  std::optional<std::string> QuestConfigID;
  TeleportGateProgressionType ProgressionType = TeleportGateProgressionType::None;
  bool HideByDefault = false;
  TeleportGateData() = default;
  explicit TeleportGateData(const TeleportGate* live);
  static constexpr auto Members() {
    using R = TeleportGateData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("IsLevelEntranceGate", &R::IsLevelEntranceGate),
        ObjectRecords::F<R>("IsLevelExitGate", &R::IsLevelExitGate), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("TeleportType", &R::TeleportType),
        ObjectRecords::F<R>("PositionMarkerID", &R::PositionMarkerID),
        ObjectRecords::F<R>("LinkedLevelIDs", &R::LinkedLevelIDs),
        ObjectRecords::F<R>("QuestConfigID", &R::QuestConfigID),
        ObjectRecords::F<R>("ProgressionType", &R::ProgressionType),
        ObjectRecords::F<R>("HideByDefault", &R::HideByDefault));
  }
};

class MarketStandData : public BuildableData {
 public:
  engine::Vector3 Position, Rotation;
  std::optional<std::string> PositionMarkerID;
  MarketStandData() = default;
  explicit MarketStandData(const MarketStand* live, bool playing = true);
  static constexpr auto Members() {
    using R = MarketStandData;
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                             ObjectRecords::F<R>("Rotation", &R::Rotation),
                             ObjectRecords::F<R>("PositionMarkerID", &R::PositionMarkerID)),
        BaseMembers<R>());
  }
};

class GenericBuildableData : public BuildableData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  GenericBuildableData() = default;
  explicit GenericBuildableData(const GenericBuildable* live, bool playing = true);
  static constexpr auto Members() {
    using R = GenericBuildableData;
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                             ObjectRecords::F<R>("Rotation", &R::Rotation)),
        BaseMembers<R>());
  }
};

class SkillSelectionChestData {
 public:
  bool UseCustomSkills = false;
  std::optional<std::vector<std::string>> SkillBundleIDs;
  engine::Vector3 Position, Rotation;
  bool SelectionMade = false;
  SkillSelectionChestData() = default;
  explicit SkillSelectionChestData(const SkillSelectionChest* live);
  static constexpr auto Members() {
    using R = SkillSelectionChestData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("UseCustomSkills", &R::UseCustomSkills),
        ObjectRecords::F<R>("SkillBundleIDs", &R::SkillBundleIDs), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("SelectionMade", &R::SelectionMade, true));
  }
};

class AbilityAssignChestData {
 public:
  std::optional<std::string> AbilityToAssignID;
  engine::Vector3 Position, Rotation;
  bool Opened = false;
  AbilityAssignChestData() = default;
  explicit AbilityAssignChestData(const AbilityAssignChest* live);
  static constexpr auto Members() {
    using R = AbilityAssignChestData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("AbilityToAssignID", &R::AbilityToAssignID), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("Opened", &R::Opened, true));
  }
};

class ItemSelectionChestData {
 public:
  std::optional<std::vector<std::string>> ItemIDs;
  std::optional<std::vector<ItemTier>> ItemTiers;
  engine::Vector3 Position, Rotation;
  bool SelectionMade = false;
  ItemSelectionChestData() = default;
  explicit ItemSelectionChestData(const ItemSelectionChest* live);
  void OverwriteWithSaveData(const ItemSelectionChestData& saveData) { SelectionMade = saveData.SelectionMade; }
  static constexpr auto Members() {
    using R = ItemSelectionChestData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ItemIDs", &R::ItemIDs), ObjectRecords::F<R>("ItemTiers", &R::ItemTiers),
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("SelectionMade", &R::SelectionMade, true));
  }
};

class TutorialActionVolumeData {
 public:
  bool ActiveByDefault = false;
  engine::Vector3 Position, Rotation;
  std::optional<std::string> TutorialVolumeIDToActivate;
  std::optional<std::string> ID;
  TutorialActionVolumeData() = default;
  explicit TutorialActionVolumeData(const TutorialActionVolume* live);
  static constexpr auto Members() {
    using R = TutorialActionVolumeData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ActiveByDefault", &R::ActiveByDefault),
                                ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("TutorialVolumeIDToActivate", &R::TutorialVolumeIDToActivate),
                                ObjectRecords::F<R>("ID", &R::ID));
  }
};

class MultiplicationGateData {
 public:
  engine::Vector3 Position;
  engine::Quaternion Rotation{0, 0, 0, 0};
  std::optional<std::string> ProjectileToSpawnUniqueID;
  int ProjectileToSpawnLevel = 1;
  int MultiplicationAmount = 0;
  engine::Color Color{0, 0, 0, 0};
  engine::Vector2 Size;
  float LaunchAngleMaxWidth = 0;
  float ForceOncePhysicsAdded = 0;
  float SizeMultiplierOnceCloned = 0;
  bool SetTextToMultiplicationAmount = false;
  bool AddPhysicsToProjectilesOnceMultiplied = false;
  bool LaunchInBursts = false;
  std::optional<std::string> CustomTextString;
  MultiplicationGateData() = default;
  explicit MultiplicationGateData(const MultiplicationGate* live);
  static constexpr auto Members() {
    using R = MultiplicationGateData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("ProjectileToSpawnUniqueID", &R::ProjectileToSpawnUniqueID),
        ObjectRecords::F<R>("ProjectileToSpawnLevel", &R::ProjectileToSpawnLevel),
        ObjectRecords::F<R>("MultiplicationAmount", &R::MultiplicationAmount), ObjectRecords::F<R>("Color", &R::Color),
        ObjectRecords::F<R>("Size", &R::Size), ObjectRecords::F<R>("LaunchAngleMaxWidth", &R::LaunchAngleMaxWidth),
        ObjectRecords::F<R>("ForceOncePhysicsAdded", &R::ForceOncePhysicsAdded),
        ObjectRecords::F<R>("SizeMultiplierOnceCloned", &R::SizeMultiplierOnceCloned),
        ObjectRecords::F<R>("SetTextToMultiplicationAmount", &R::SetTextToMultiplicationAmount),
        ObjectRecords::F<R>("AddPhysicsToProjectilesOnceMultiplied", &R::AddPhysicsToProjectilesOnceMultiplied),
        ObjectRecords::F<R>("LaunchInBursts", &R::LaunchInBursts),
        ObjectRecords::F<R>("CustomTextString", &R::CustomTextString));
  }
};

class SkillUpgradeTraderData {
 public:
  float ResourceTradeValuePercentage = 0;
  engine::Vector3 Position, Rotation;
  bool TraderUnlocked = false;
  bool RVClaimed = false;
  int UpgradesRemaining = 0;
  SkillUpgradeTraderData() = default;
  explicit SkillUpgradeTraderData(const SkillUpgradeTrader* live);
  static constexpr auto Members() {
    using R = SkillUpgradeTraderData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ResourceTradeValuePercentage", &R::ResourceTradeValuePercentage),
                                ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("TraderUnlocked", &R::TraderUnlocked, true),
                                ObjectRecords::F<R>("RVClaimed", &R::RVClaimed, true),
                                ObjectRecords::F<R>("UpgradesRemaining", &R::UpgradesRemaining, true));
  }
};

class AbilityAngelData {
 public:
  engine::Vector3 Position, Rotation;
  bool AbilityGranted = false;
  AbilityAngelData() = default;
  explicit AbilityAngelData(const AbilityAngel* live);
  static constexpr auto Members() {
    using R = AbilityAngelData;
    return ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("AbilityGranted", &R::AbilityGranted, true));
  }
};

class TradeOfferData {
 public:
  engine::Vector3 Position, Rotation;
  bool TradeComplete = false;
  std::optional<ResourceQuantityData> Reward;
  TradeOfferData() = default;
  explicit TradeOfferData(const DevilTraderOffer* live);
  static constexpr auto Members() {
    using R = TradeOfferData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("TradeComplete", &R::TradeComplete), ObjectRecords::F<R>("Reward", &R::Reward));
  }
};

class CheckpointFireplaceData {
 public:
  engine::Vector3 Position, Rotation;
  bool CheckpointActive = false;
  int CheckpointNumber = 0;
  CheckpointFireplaceData() = default;
  explicit CheckpointFireplaceData(const CheckpointFireplace* live);
  static constexpr auto Members() {
    using R = CheckpointFireplaceData;
    return ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("CheckpointActive", &R::CheckpointActive, true),
                                ObjectRecords::F<R>("CheckpointNumber", &R::CheckpointNumber));
  }
};

// One prize of a wheel of fortune.
struct WheelRewardEntry {
  std::optional<Quenzo::ResourceQuantityData> ResourceQuantityData;
  RewardTier Tier = RewardTier::Bad;
  static constexpr auto Members() {
    using R = WheelRewardEntry;
    return ObjectRecords::Table(ObjectRecords::F<R>("ResourceQuantityData", &R::ResourceQuantityData),
                                ObjectRecords::F<R>("Tier", &R::Tier));
  }
};

class WheelOfFortuneTraderData {
 public:
  engine::Vector3 Position, Rotation;
  bool MadeFreeSpin = false;
  int RVSpinsCount = 0;
  std::optional<std::vector<WheelRewardEntry>> Rewards;
  WheelOfFortuneTraderData() = default;
  explicit WheelOfFortuneTraderData(const WheelOfFortuneTrader* live);
  static constexpr auto Members() {
    using R = WheelOfFortuneTraderData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("MadeFreeSpin", &R::MadeFreeSpin, true),
        ObjectRecords::F<R>("RVSpinsCount", &R::RVSpinsCount, true), ObjectRecords::F<R>("Rewards", &R::Rewards));
  }
};

class BreakableData : public BuildableData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 LocalPosition, LocalRotation;
  bool IsBroken = false;
  std::optional<std::string> WorldResourceID;
  BreakableData() = default;
  explicit BreakableData(const Breakable* live);
  static constexpr auto Members() {
    using R = BreakableData;
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                             ObjectRecords::F<R>("LocalRotation", &R::LocalRotation),
                             ObjectRecords::F<R>("IsBroken", &R::IsBroken, true),
                             ObjectRecords::F<R>("WorldResourceID", &R::WorldResourceID)),
        BaseMembers<R>());
  }
};

class PlaceholderData {
 public:
  PlaceholderType Type = PlaceholderType::None;
  engine::Vector3 LocalPosition, LocalRotation;
  PlaceholderData() = default;
  explicit PlaceholderData(const Placeholder* live);
  static constexpr auto Members() {
    using R = PlaceholderData;
    return ObjectRecords::Table(ObjectRecords::F<R>("Type", &R::Type),
                                ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                                ObjectRecords::F<R>("LocalRotation", &R::LocalRotation));
  }
};

class EnemyPlaceholderData : public BuildableData {
 public:
  engine::Vector3 LocalPosition, LocalRotation;
  EnemyPlaceholderType EnemyType = EnemyPlaceholderType::None;
  EnemyPlaceholderSize EnemySize = EnemyPlaceholderSize::Small;
  bool TakeOwnershipOfDamageablesAbove = false;
  EnemyPlaceholderData() = default;
  explicit EnemyPlaceholderData(const EnemyPlaceholder* live);
  static constexpr auto Members() {
    using R = EnemyPlaceholderData;
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(
            ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
            ObjectRecords::F<R>("LocalRotation", &R::LocalRotation), ObjectRecords::F<R>("EnemyType", &R::EnemyType),
            ObjectRecords::F<R>("EnemySize", &R::EnemySize),
            ObjectRecords::F<R>("TakeOwnershipOfDamageablesAbove", &R::TakeOwnershipOfDamageablesAbove)),
        BaseMembers<R>());
  }
};

class GiftPlinthData {
 public:
  engine::Vector3 LocalPosition, LocalRotation;
  bool AllCollected = false;
  GiftPlinthData() = default;
  explicit GiftPlinthData(const GiftPlinth* live);
  static constexpr auto Members() {
    using R = GiftPlinthData;
    return ObjectRecords::Table(ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                                ObjectRecords::F<R>("LocalRotation", &R::LocalRotation),
                                ObjectRecords::F<R>("AllCollected", &R::AllCollected, true));
  }
};

class GiftBoxData {
 public:
  std::optional<std::vector<std::string>> CustomStoreIDs;
  engine::Vector3 LocalPosition, LocalRotation;
  bool Claimed = false;
  bool UseCustomItems = false;
  GiftBoxData() = default;
  explicit GiftBoxData(const GiftBox* live);
  static constexpr auto Members() {
    using R = GiftBoxData;
    return ObjectRecords::Table(ObjectRecords::F<R>("CustomStoreIDs", &R::CustomStoreIDs),
                                ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                                ObjectRecords::F<R>("LocalRotation", &R::LocalRotation),
                                ObjectRecords::F<R>("Claimed", &R::Claimed, true),
                                ObjectRecords::F<R>("UseCustomItems", &R::UseCustomItems));
  }
};

class CastleWallDoorData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  bool DoorOpen = false;
  CastleWallDoorData() = default;
  explicit CastleWallDoorData(const CastleWallDoor* live);
  static constexpr auto Members() {
    using R = CastleWallDoorData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("DoorOpen", &R::DoorOpen, true));
  }
};

class MovingBarrierData {
 public:
  std::string ID;
  int Distance = 0;
  float Speed = 0;
  engine::Vector3 StartPosition;
  // Only records read from text start from the defaults; the game records live barriers.
  explicit MovingBarrierData(const MovingBarrier* live);
  static MovingBarrierData Defaults() { return MovingBarrierData(); }
  static constexpr auto Members() {
    using R = MovingBarrierData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Distance", &R::Distance),
                                ObjectRecords::F<R>("Speed", &R::Speed),
                                ObjectRecords::F<R>("StartPosition", &R::StartPosition));
  }

 private:
  MovingBarrierData() = default;
};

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
  std::string ToJson() const;
  // Null (with a log line) when the text is not a record.
  static std::shared_ptr<SpawnableObjectsData> FromJson(const std::string& json);
};

}  // namespace Quenzo
