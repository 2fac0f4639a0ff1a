/*
 * Keeps the ordered list of carried items and lays their scene objects out in the slots. Items are
 * appended, either set at once or sent on a tweened hop that ends in the same layout step, and
 * OrganizeStack sorts and repositions the whole list. Firing takes a ball from either end through
 * TakeForFiring, which closes the gap. The list doesn't own the items: an entry holds a life
 * token, and one whose item has died reads as null while still taking up an index.
 */
#include "combat/BackPackStack.h"

#include <algorithm>
#include <optional>

#include "combat/IBackPackItem.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void BackPackStack::Awake() {}

// The item must be an engine::Object for the entry to work: without a life token Get() returns
// null from the start. `ball` is cached when the item is the Projectile itself, not when it merely
// shares an object with one.
BackPackStack::Entry BackPackStack::MakeEntry(IBackPackItem& item) {
  Entry entry{&item, nullptr};
  if (auto* object = dynamic_cast<engine::Object*>(&item)) entry.life = object->Life();
  if (auto* go = item.GetSceneObject())
    if (auto* ball = go->GetComponent<Projectile>(); ball && static_cast<IBackPackItem*>(ball) == &item)
      entry.ball = ball;
  return entry;
}

// The liveness check comes first because the cached pointer dangles once the item is destroyed. An
// item that isn't a ball itself falls back on a Projectile found on its scene object.
Projectile* BackPackStack::BallOf(const Entry& entry) {
  auto* item = entry.Get();
  if (!item) return nullptr;
  // The stack is sorted on each ball's return and firing: no search of the components then.
  if (entry.ball) return entry.ball;
  auto* go = item->GetSceneObject();
  return go ? go->GetComponent<Projectile>() : nullptr;
}

// Positions match the stack's indices, and dead items appear as null, so callers must check each
// pointer.
std::vector<IBackPackItem*> BackPackStack::Items() const {
  std::vector<IBackPackItem*> out;
  for (auto& e : _items) out.push_back(e.Get());
  return out;
}

bool BackPackStack::Contains(const IBackPackItem& item) const {
  return std::any_of(_items.begin(), _items.end(), [&](const Entry& e) { return e.item == &item; });
}

float BackPackStack::StackScale() const {
  auto* game = ConfigFinder::Game();
  if (!game) return 0.5f;
  return game->NoRunMode() ? game->ProjectileSizeInBackPackNoRun : game->ProjectileSizeInBackPack;
}

float BackPackStack::FiringScale() const {
  auto* game = ConfigFinder::Game();
  if (!game) return 0.5f;
  return game->NoRunMode() ? game->ProjectileSizeNormalNoRun : game->ProjectileSizeNormal;
}

engine::Quaternion BackPackStack::BackwardRotation() const {
  // Asked on every step of every hop home: the stack's turn is read once.
  const engine::Quaternion turn = transform().rotation();
  return engine::Quaternion::LookRotation(-(turn * engine::Vector3::forward), turn * engine::Vector3::up);
}

// The index is split into a slot and a row. With 2 slots and a row height of 0.4, index 5 lands in
// slot 1 of row 2: x and z come from that slot, y is the first slot's height plus 0.8.
engine::Vector3 BackPackStack::GetPositionInStack(int index, float rowHeight) const {
  const int slots = static_cast<int>(_stackPositions.size());
  if (slots == 0) return engine::Vector3::zero;
  auto* slot = _stackPositions[index % slots].Get();
  auto* first = _stackPositions[0].Get();
  if (!slot || !first) return engine::Vector3::zero;
  const engine::Vector3 p = slot->localPosition();
  const int row = index / slots;
  return {p.x, first->localPosition().y + static_cast<float>(row) * rowHeight, p.z};
}

void BackPackStack::AddToStack(IBackPackItem& item, bool animate) {
  if (!Contains(item)) _items.push_back(MakeEntry(item));
  if (animate) {
    // The hop aims at the last index, which is where push_back put a new item.
    AnimateToStack(item, ItemsInBackPack() - 1);
    return;
  }
  if (auto* go = item.GetSceneObject()) {
    go->transform().SetParent(&transform(), true);
    go->transform().SetLocalScale(engine::Vector3::one * StackScale());
    go->transform().SetRotation(BackwardRotation());
  }
  item.FinishedAddToBackPack();
  OrganizeStack();
}

void BackPackStack::RemoveFromStack(IBackPackItem& item) {
  std::erase_if(_items, [&](const Entry& e) { return e.item == &item; });
}

void BackPackStack::OrganizeStack() {
  // A stable partition keeps the existing order within both groups. Balls flagged for the top move
  // to the end of the list, and the firing methods, which search from either end, depend on that
  // order.
  std::stable_partition(_items.begin(), _items.end(), [](const Entry& e) {
    auto* ball = BallOf(e);
    return !(ball && ball->ProjectilesConfig() && ball->ProjectilesConfig()->AddProjectileToTopOfStack);
  });
  for (size_t i = 0; i < _items.size(); ++i) {
    auto* item = _items[i].Get();
    auto* go = item ? item->GetSceneObject() : nullptr;
    // A dead entry keeps its index, so its place stays empty in the layout.
    if (!go) {
      engine::Log::Error("NULL Gameobject in the backpack!");
      continue;
    }
    go->transform().SetLocalPosition(GetPositionInStack(static_cast<int>(i), cHeightSpacer));
  }
}

void BackPackStack::PlaceUnderStack(IBackPackItem& item, int index) {
  auto* go = item.GetSceneObject();
  if (!go) return;
  go->transform().SetParent(&transform(), true);
  go->transform().SetLocalPosition(GetPositionInStack(index, cHeightSpacer));
  go->transform().SetRotation(BackwardRotation());
  go->transform().SetLocalScale(engine::Vector3::one * StackScale());
}

void BackPackStack::AnimateToStack(IBackPackItem& item, int index) {
  auto* go = item.GetSceneObject();
  if (!go) return;
  const engine::Vector3 startPosition = go->transform().position();
  const engine::Vector3 startEuler = go->transform().eulerAngles();
  const engine::Vector3 startScale = go->transform().localScale();
  auto* game = ConfigFinder::Game();
  const float jump = game ? game->AnimateJumpAmount : 1.5f;
  // The configuration stays put during a hop: its size is read once, not on every step.
  const engine::Vector3 endScale = engine::Vector3::one * StackScale();
  engine::Ref<BackPackStack> self(this);
  engine::Ref<engine::GameObject> ball(go);
  IBackPackItem* hopping = &item;

  // The stack's facing, asked on every step, is turned into angles only when it has turned.
  engine::Tween::Float(
      0.0f, 1.0f, 0.3f,
      [=, facing = std::optional<engine::Quaternion>{}, endEuler = engine::Vector3{}](float t) mutable {
        auto* stack = self.Get();
        auto* g = ball.Get();
        if (!stack || !g) return;
        const engine::Vector3 up = engine::Vector3::up * jump;
        // The target is worked out again on each step because the stack may move during the hop.
        const engine::Vector3 target =
            stack->transform().TransformPoint(stack->GetPositionInStack(index, cHeightSpacer));
        const float u = 1.0f - t;
        // A cubic Bezier curve whose two inner points are the ends raised by `jump`. At t = 0.5
        // the weights are 1/8, 3/8, 3/8 and 1/8, so with a jump of 1.5 the ball is 1.125 above the
        // midpoint.
        const engine::Vector3 p = startPosition * (u * u * u) + (startPosition + up) * (3 * u * u * t) +
                                  (target + up) * (3 * u * t * t) + target * (t * t * t);
        g->transform().SetPosition(p);
        const float c = engine::Mathf::Clamp01(t);
        const engine::Quaternion turn = stack->transform().rotation();
        if (!facing || facing->x != turn.x || facing->y != turn.y || facing->z != turn.z || facing->w != turn.w) {
          facing = turn;
          endEuler = stack->BackwardRotation().EulerAngles();
        }
        g->transform().SetEulerAngles(startEuler + (endEuler - startEuler) * c);
        g->transform().SetLocalScale(startScale + (endScale - startScale) * c);
      })
      .SetEase(engine::Ease::OutSine)
      .SetTarget(go)
      .OnComplete([self, ball, hopping, index] {
        auto* stack = self.Get();
        // `hopping` is a raw pointer, so it is used only while the ball's object is alive.
        if (!stack || !ball) return;
        stack->PlaceUnderStack(*hopping, index);
        hopping->FinishedAddToBackPack();
        // Other items may have joined or left during the hop, so the index fixed at its start can
        // be out of date; this puts everything where the list says.
        stack->OrganizeStack();
      });
}

// `index` must be in range; both callers take it from their own loop. The ball is read before the
// erase, which shifts the later entries down.
Projectile* BackPackStack::TakeForFiring(size_t index) {
  Projectile* ball = BallOf(_items[index]);
  _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
  OrganizeStack();
  if (ball) ball->transform().SetLocalScale(engine::Vector3::one * FiringScale());
  return ball;
}

Projectile* BackPackStack::GetAndRemoveLowestProjectile() {
  for (size_t i = 0; i < _items.size(); ++i)
    if (BallOf(_items[i])) return TakeForFiring(i);
  return nullptr;
}

Projectile* BackPackStack::GetAndRemoveHighestProjectile(const std::vector<Projectile*>& fired) {
  // `i-- > 0` tests before decrementing, so the unsigned index visits 0 and stops without
  // wrapping; an empty list skips the loop.
  for (size_t i = _items.size(); i-- > 0;) {
    Projectile* ball = BallOf(_items[i]);
    // Balls that came back during the volley may be on the stack again; without this test they
    // could be fired twice in it.
    if (ball && std::find(fired.begin(), fired.end(), ball) == fired.end()) return TakeForFiring(i);
  }
  engine::Log::Warning("[BackPackStack] No ball left that was not fired this volley");
  return nullptr;
}

}  // namespace Quenzo
