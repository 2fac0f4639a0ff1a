#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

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

// The placed objects of a section: it creates them from the section record through the
// placed-object kinds (PlacedObjectKinds), owns them as children and keeps one list per
// kind, collected back from the scene before a record or snapshot is written.
class LevelSectionObjects : public engine::Component {
 public:
  template <class T>
  using List = std::vector<engine::Ref<T>>;

  engine::Ref<LevelSection> _levelSection;
  engine::Ref<PlayerController> _playerController;

  // The live objects of kind T (empty for a kind the section has none of).
  template <class T>
  const List<T>& ListOf() const {
    for (const auto& [type, list] : _lists)
      if (type == KindKey<T>()) return *static_cast<const List<T>*>(list.get());
    static const List<T> none;
    return none;
  }
  template <class T>
  void Track(T& object) {
    MutableListOf<T>().emplace_back(&object);
  }
  // Rebuilds the list of kind T from the objects under `root` (the container without one).
  template <class T>
  void Collect(bool includeInactive, const engine::Transform* root = nullptr) {
    auto& list = MutableListOf<T>();
    list.clear();
    for (T* t : (root ? *root : transform()).gameObject().template GetComponentsInChildren<T>(includeInactive))
      list.emplace_back(t);
  }

  const List<SpawnablePrefab>& SpawnablePrefabs() const { return ListOf<SpawnablePrefab>(); }
  const List<MovingBarrier>& MovingBarriers() const { return ListOf<MovingBarrier>(); }
  const List<Projectile>& GroundProjectiles() const { return ListOf<Projectile>(); }
  const List<WorldResource>& WorldResources() const { return ListOf<WorldResource>(); }
  const List<PlayerStart>& PlayerStarts() const { return ListOf<PlayerStart>(); }
  const List<LevelSectionGate>& Gates() const { return ListOf<LevelSectionGate>(); }
  const List<TeleportGate>& TeleportGates() const { return ListOf<TeleportGate>(); }
  const List<MarketStand>& MarketStands() const { return ListOf<MarketStand>(); }
  const List<GenericBuildable>& GenericBuildables() const { return ListOf<GenericBuildable>(); }
  const List<SkillSelectionChest>& SkillSelectionChests() const { return ListOf<SkillSelectionChest>(); }
  const List<AbilityAssignChest>& AbilityAssignChests() const { return ListOf<AbilityAssignChest>(); }
  const List<TutorialActionVolume>& TutorialActionVolumes() const { return ListOf<TutorialActionVolume>(); }
  const List<ItemSelectionChest>& ItemSelectionChests() const { return ListOf<ItemSelectionChest>(); }
  const List<MultiplicationGate>& MultiplicationGates() const { return ListOf<MultiplicationGate>(); }
  const List<Quenzo::SkillUpgradeTrader>& SkillUpgradeTrader() const { return ListOf<Quenzo::SkillUpgradeTrader>(); }
  const List<AbilityAngel>& AbilityAngels() const { return ListOf<AbilityAngel>(); }
  const List<DevilTraderOffer>& DevilTradeOffers() const { return ListOf<DevilTraderOffer>(); }
  const List<CheckpointFireplace>& CheckpointFireplaces() const { return ListOf<CheckpointFireplace>(); }
  const List<Breakable>& Breakables() const { return ListOf<Breakable>(); }
  const List<Placeholder>& Placeholders() const { return ListOf<Placeholder>(); }
  const List<EnemyPlaceholder>& EnemyPlaceholders() const { return ListOf<EnemyPlaceholder>(); }
  const List<GiftPlinth>& GiftPlinths() const { return ListOf<GiftPlinth>(); }
  const List<GiftBox>& GiftBoxes() const { return ListOf<GiftBox>(); }
  const List<WheelOfFortuneTrader>& WheelOfFortuneTraders() const { return ListOf<WheelOfFortuneTrader>(); }
  const List<CastleWallDoor>& CastleWallDoors() const { return ListOf<CastleWallDoor>(); }

  void Init(LevelSection& section);
  // Destroys every child at once; the lists are left as they are.
  void DestroyEverything();
  void Activate(const SpawnableObjectsData& objectsData) { CreateFromData(objectsData); }
  // Each placed-object kind builds its records, in the kinds' order.
  void CreateFromData(const SpawnableObjectsData& objectsData);
  // Rebuilds every list from the objects under the container (enemy placeholders from under
  // the section's enemies).
  void FindObjects(LevelSection* section = nullptr);
  // A ball dropped into the section lies among its ground balls.
  void AddProjectile(Projectile& projectile);
  PlayerStart* GetLocationMarkerFromID(const std::string& id) const;

 private:
  template <class T>
  List<T>& MutableListOf() {
    for (auto& [type, list] : _lists)
      if (type == KindKey<T>()) return *static_cast<List<T>*>(list.get());
    auto list = std::make_shared<List<T>>();
    List<T>& out = *list;
    _lists.emplace_back(KindKey<T>(), std::move(list));
    return out;
  }

  // One address per kind, also for a kind only declared here.
  template <class T>
  static const void* KindKey() {
    static const char key = 0;
    return &key;
  }

  // One list per kind, each a List<T> of the kind its key names.
  std::vector<std::pair<const void*, std::shared_ptr<void>>> _lists;
};

// The collector of a kind whose objects stand under the container.
template <class T, bool IncludeInactive = false>
void CollectOf(LevelSectionObjects& objects) {
  objects.Collect<T>(IncludeInactive);
}

}  // namespace Quenzo
