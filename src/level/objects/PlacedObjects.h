#pragma once
#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "level/objects/ActionVolume.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

class ResourceConfig;

// The placed objects whose own behaviour (chests, traders, doors, markers) arrives with the
// work on quests, loadout and level generation. What they are today: an object in the
// section that keeps its record's state and answers the questions other code asks of it.

class SpawnablePrefab : public PlacedObject<SpawnablePrefabData> {
 public:
  using PlacedObject<SpawnablePrefabData>::Init;
  void Init(const SpawnablePrefabData& data) override;
};

class PlayerStart : public PlacedObject<PlayerStartData> {
 public:
  const std::optional<std::string>& ID() const { return _data.ID; }
};

class TeleportGate : public PlacedObject<TeleportGateData> {
 public:
  using PlacedObject<TeleportGateData>::Init;
  bool IsLevelEntranceGate() const { return _data.IsLevelEntranceGate; }
  bool IsLevelExitGate() const { return _data.IsLevelExitGate; }
  TeleportGateTeleportType TeleportType() const { return _data.TeleportType; }
  void Init(const TeleportGateData& data) override;
};

class SkillSelectionChest : public PlacedObject<SkillSelectionChestData> {
 public:
  void MakeSelection() { _data.SelectionMade = true; }
};

class AbilityAssignChest : public PlacedObject<AbilityAssignChestData> {
 public:
  void Open() { _data.Opened = true; }
  bool Opened() const { return _data.Opened; }
};

class ItemSelectionChest : public PlacedObject<ItemSelectionChestData> {
 public:
  void MakeSelection() { _data.SelectionMade = true; }
};

// A pointer volume of the tutorial in a level: entering it fades its pointer out and shows
// the next volume's. The tutorials of the screens use this same volume.
class TutorialActionVolume : public PlacedObject<TutorialActionVolumeData, ActionVolume> {
 public:
  using PlacedObject<TutorialActionVolumeData, ActionVolume>::Init;
  engine::Ref<TutorialActionVolume> _tutorialActionVolumeToActivate;
  engine::Ref<engine::CanvasGroup> _pointerCanvasGroup;  // set on the object template
  void AssignTutorialActionVolumeToActivate(TutorialActionVolume* volume) { _tutorialActionVolumeToActivate = volume; }
  // The player's character entered the volume.
  void VolumeEnter() override;
  void ActivateTutorialPointer();
  const std::optional<std::string>& TutorialVolumeID() const { return _data.ID; }
  const std::optional<std::string>& TutorialVolumeIDToActivate() const { return _data.TutorialVolumeIDToActivate; }
  TutorialActionVolume* VolumeToActivate() const { return _tutorialActionVolumeToActivate.Get(); }
  // Starts hidden unless it is active by default; the volume before it in the chain shows it.
  void Init(const TutorialActionVolumeData& data) override;
};

// The recorded settings of a multiplication gate next to the gate that combat runs.
class MultiplicationGateSettings : public PlacedObject<MultiplicationGateData> {
 public:
  using PlacedObject<MultiplicationGateData>::Init;
  void Init(const MultiplicationGateData& data) override;
};

class SkillUpgradeTrader : public PlacedObject<SkillUpgradeTraderData> {};

class AbilityAngel : public PlacedObject<AbilityAngelData> {
 public:
  // A used angel hides itself, and so drops out of the next snapshot.
  void GrantAbility();
};

class DevilTraderOffer : public PlacedObject<TradeOfferData> {
 public:
  void CompleteTrade();
};

class CheckpointFireplace : public PlacedObject<CheckpointFireplaceData> {
 public:
  engine::Ref<TeleportGate> _teleportGate;
  TeleportGate* Gate() const { return _teleportGate.Get(); }
  void Light() { _data.CheckpointActive = true; }
};

class WheelOfFortuneTrader : public PlacedObject<WheelOfFortuneTraderData> {};

class Breakable : public PlacedObject<BreakableData> {
 public:
  using PlacedObject<BreakableData>::Init;
  std::shared_ptr<ResourceConfig> _dropResource;
  void Init(const BreakableData& data) override;
  ResourceConfig* DropResource() const { return _dropResource.get(); }
  bool IsBroken() const { return _data.IsBroken; }
  void Break() { _data.IsBroken = true; }
};

class Placeholder : public PlacedObject<PlaceholderData> {};

class EnemyPlaceholder : public PlacedObject<EnemyPlaceholderData> {};

class GiftPlinth : public PlacedObject<GiftPlinthData> {};

class GiftBox : public PlacedObject<GiftBoxData> {
 public:
  void Claim() { _data.Claimed = true; }
};

class CastleWallDoor : public PlacedObject<CastleWallDoorData> {
 public:
  // Recorded at once, so a reload after the doors opened keeps them open.
  void OpenDoors() { _data.DoorOpen = true; }
};

class MovingBarrier : public PlacedObject<MovingBarrierData> {};

}  // namespace Quenzo
