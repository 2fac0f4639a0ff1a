/*
 * Lists the hittables found under a section's transform and answers lookups by local cell from
 * that list, so FindHittables has to run again after children come or go.
 */
#include "level/sections/LevelSectionHittables.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/HittableDynamic.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

namespace {

// Child 0 is taken until none remain; this ends only because DestroyImmediate detaches the child
// before it returns.
void DestroyHittableChildren(engine::Transform& t) {
  while (t.childCount() > 0) engine::DestroyImmediate(&t.GetChild(0)->gameObject());
}

}  // namespace

void LevelSectionHittables::DestroyEverything() { DestroyHittableChildren(transform()); }

void LevelSectionHittables::FindHittables() {
  _hittables.clear();
  for (HittableDynamic* h : GetComponentsInChildren<HittableDynamic>(false)) _hittables.emplace_back(h);
}

// Height is ignored: with living hittables at y 0 and y 2 on one cell, the one listed first is
// returned.
HittableDynamic* LevelSectionHittables::GetAliveHittableAtXZPositionLocal(int x, int z) const {
  for (const auto& ref : _hittables)
    if (HittableDynamic* h = ref.Get(); h && h->Alive() && h->GridPosition().x == x && h->GridPosition().z == z)
      return h;
  return nullptr;
}

HittableDynamic* LevelSectionHittables::GetAliveHittableAtGridPositionLocal(int x, int y, int z) const {
  for (const auto& ref : _hittables)
    if (HittableDynamic* h = ref.Get(); h && h->Alive() && h->GridPosition() == engine::Vector3Int{x, y, z}) return h;
  return nullptr;
}

}  // namespace Quenzo
