#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class GameConfig;
class IBackPackItem;
class Projectile;

// The visible stack of balls on a character's back: index 0 is the bottom. Items sit in
// the slots of one row, row above row.
class BackPackStack : public engine::Component {
 public:
  static constexpr float cHeightSpacer = 0.4f;

  // The slots of one row; set on the object template.
  std::vector<engine::Ref<engine::Transform>> _stackPositions;

  void Awake() override;

  std::vector<IBackPackItem*> Items() const;
  int ItemsInBackPack() const { return static_cast<int>(_items.size()); }
  bool HasItems() const { return !_items.empty(); }

  // Appends the item unless it is there; with `animate` it hops onto the stack.
  void AddToStack(IBackPackItem& item, bool animate);
  void RemoveFromStack(IBackPackItem& item);
  // The first ball from the bottom, at firing size; none when the stack holds no ball.
  Projectile* GetAndRemoveLowestProjectile();
  // The first ball from the top that was not fired this volley, at firing size; none (with
  // a warning) when every ball in the stack was.
  Projectile* GetAndRemoveHighestProjectile(const std::vector<Projectile*>& fired);
  // Empties the list; the balls stay where they are.
  void RemoveAllProjectilesFromStack() { _items.clear(); }
  // Local place of the item at `index`.
  engine::Vector3 GetPositionInStack(int index, float rowHeight) const;
  // Balls that belong on top go to the top, then every item takes its place.
  void OrganizeStack();

 private:
  struct Entry {
    IBackPackItem* item = nullptr;
    std::shared_ptr<engine::LifeToken> life;
    // The item when it is a ball itself (it shares the item's life), found once.
    Projectile* ball = nullptr;
    IBackPackItem* Get() const { return life && life->alive ? item : nullptr; }
  };
  static Entry MakeEntry(IBackPackItem& item);
  static Projectile* BallOf(const Entry& entry);
  bool Contains(const IBackPackItem& item) const;
  float StackScale() const;
  float FiringScale() const;
  engine::Quaternion BackwardRotation() const;
  void PlaceUnderStack(IBackPackItem& item, int index);
  void AnimateToStack(IBackPackItem& item, int index);
  Projectile* TakeForFiring(size_t index);

  std::vector<Entry> _items;
};

}  // namespace Quenzo
