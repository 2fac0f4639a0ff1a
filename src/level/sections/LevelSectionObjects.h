#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class AbilityAngel;
class AbilityAssignChest;
class Breakable;
class CastleWallDoor;
class CheckpointFireplace;
class DevilTraderOffer;
class EnemyPlaceholder;
class GenericBuildable;
class GiftBox;
class GiftPlinth;
class ItemSelectionChest;
class LevelSection;
class LevelSectionGate;
class MarketStand;
class MovingBarrier;
class MultiplicationGate;
class Placeholder;
class PlayerController;
class PlayerStart;
class Projectile;
class SkillSelectionChest;
class SkillUpgradeTrader;
class SpawnableObjectsData;
class SpawnablePrefab;
class TeleportGate;
class TutorialActionVolume;
class WheelOfFortuneTrader;
class WorldResource;

// The placed objects of a section: it creates them from the section record, owns them as
// children and keeps one list per kind, collected back from the scene before a record or
// snapshot is written.
class LevelSectionObjects : public engine::Component {
 public:
  template <class T>
  using List = std::vector<engine::Ref<T>>;

  engine::Ref<LevelSection> _levelSection;
  engine::Ref<PlayerController> _playerController;

  const List<SpawnablePrefab>& SpawnablePrefabs() const { return _spawnablePrefabs; }
  const List<MovingBarrier>& MovingBarriers() const { return _movingBarriers; }
  const List<Projectile>& GroundProjectiles() const { return _groundProjectiles; }
  const List<WorldResource>& WorldResources() const { return _worldResources; }
  const List<PlayerStart>& PlayerStarts() const { return _playerStarts; }
  const List<LevelSectionGate>& Gates() const { return _gates; }
  const List<TeleportGate>& TeleportGates() const { return _teleportGates; }
  const List<MarketStand>& MarketStands() const { return _marketStands; }
  const List<GenericBuildable>& GenericBuildables() const { return _genericBuildables; }
  const List<SkillSelectionChest>& SkillSelectionChests() const { return _skillSelectionChests; }
  const List<AbilityAssignChest>& AbilityAssignChests() const { return _abilityAssignChests; }
  const List<TutorialActionVolume>& TutorialActionVolumes() const { return _tutorialActionVolumes; }
  const List<ItemSelectionChest>& ItemSelectionChests() const { return _itemSelectionChests; }
  const List<MultiplicationGate>& MultiplicationGates() const { return _multiplicationGates; }
  const List<Quenzo::SkillUpgradeTrader>& SkillUpgradeTrader() const { return _skillUpgradeTrader; }
  const List<AbilityAngel>& AbilityAngels() const { return _abilityAngels; }
  const List<DevilTraderOffer>& DevilTradeOffers() const { return _devilTradeOffers; }
  const List<CheckpointFireplace>& CheckpointFireplaces() const { return _checkpointFireplaces; }
  const List<Breakable>& Breakables() const { return _breakables; }
  const List<Placeholder>& Placeholders() const { return _placeholders; }
  const List<EnemyPlaceholder>& EnemyPlaceholders() const { return _enemyPlaceholders; }
  const List<GiftPlinth>& GiftPlinths() const { return _giftPlinths; }
  const List<GiftBox>& GiftBoxes() const { return _giftBoxes; }
  const List<WheelOfFortuneTrader>& WheelOfFortuneTraders() const { return _wheelOfFortuneTraders; }
  const List<CastleWallDoor>& CastleWallDoors() const { return _castleWallDoors; }

  void Init(LevelSection& section);
  // Destroys every child at once; the lists are left as they are.
  void DestroyEverything();
  void Activate(const SpawnableObjectsData& objectsData) { CreateFromData(objectsData); }
  void CreateFromData(const SpawnableObjectsData& objectsData);
  // Rebuilds every list from the objects under the container (enemy placeholders from under
  // the section's enemies).
  void FindObjects(LevelSection* section = nullptr);
  // A ball dropped into the section lies among its ground balls.
  void AddProjectile(Projectile& projectile);
  PlayerStart* GetLocationMarkerFromID(const std::string& id) const;

 private:
  List<SpawnablePrefab> _spawnablePrefabs;
  List<MovingBarrier> _movingBarriers;
  List<Projectile> _groundProjectiles;
  List<WorldResource> _worldResources;
  List<PlayerStart> _playerStarts;
  List<LevelSectionGate> _gates;
  List<TeleportGate> _teleportGates;
  List<MarketStand> _marketStands;
  List<GenericBuildable> _genericBuildables;
  List<SkillSelectionChest> _skillSelectionChests;
  List<AbilityAssignChest> _abilityAssignChests;
  List<TutorialActionVolume> _tutorialActionVolumes;
  List<ItemSelectionChest> _itemSelectionChests;
  List<MultiplicationGate> _multiplicationGates;
  List<Quenzo::SkillUpgradeTrader> _skillUpgradeTrader;
  List<AbilityAngel> _abilityAngels;
  List<DevilTraderOffer> _devilTradeOffers;
  List<CheckpointFireplace> _checkpointFireplaces;
  List<Breakable> _breakables;
  List<Placeholder> _placeholders;
  List<EnemyPlaceholder> _enemyPlaceholders;
  List<GiftPlinth> _giftPlinths;
  List<GiftBox> _giftBoxes;
  List<WheelOfFortuneTrader> _wheelOfFortuneTraders;
  List<CastleWallDoor> _castleWallDoors;
};

}  // namespace Quenzo
