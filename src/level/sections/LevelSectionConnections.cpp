/*
 * Finds neighbouring sections by testing the single line of cells just outside each of the four
 * edges against the level's sections. Init has to come first, since without an own section the
 * calculation adds nothing and the query returns an empty list. The query reads what the
 * calculation stored, so it runs after it.
 */
#include "level/sections/LevelSectionConnections.h"

#include <algorithm>
#include <functional>

#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

namespace {

// A whole-numbered point lies in the section whose columns and rows include it.
bool HoldsPoint(const LevelSection& section, int x, int z) {
  // With cell.x 10 and size.x 8 the test is 9.5 < x < 17.5, so columns 10 to 17 match; size.y
  // counts rows along z.
  const engine::Vector3Int cell = section.WorldCell();
  const engine::Vector2Int size = section.GridSize();
  const float fx = static_cast<float>(x), fz = static_cast<float>(z);
  return static_cast<float>(cell.x) - 0.5f < fx && fx < static_cast<float>(cell.x + size.x) - 0.5f &&
         static_cast<float>(cell.z) - 0.5f < fz && fz < static_cast<float>(cell.z + size.y) - 0.5f;
}

bool HoldsCell(const LevelSection& section, int x, int z) {
  // Uses the generated full box instead of the grid size; a section without a generator never
  // matches.
  const auto* bounds = section.Bounds();
  const auto* generator = bounds ? bounds->GetBoundsGenerator() : nullptr;
  if (!generator) return false;
  const engine::BoundsInt& box = generator->FullSectionBoundsIntWorld();
  return x >= box.position.x && x < box.position.x + box.size.x && z >= box.position.z &&
         z < box.position.z + box.size.z;
}

}  // namespace

void LevelSectionConnections::CalculateConnections(const std::vector<engine::Ref<LevelSection>>& levelSections) {
  const LevelSection* self = _levelSection.Get();
  if (!self) return;
  // The first holder in list order ends the probe, even when already known.
  auto probe = [&](int x, int z, const std::function<bool(const LevelSection&, int, int)>& holds) {
    for (const auto& ref : levelSections) {
      LevelSection* candidate = ref.Get();
      if (!candidate || !holds(*candidate, x, z)) continue;
      const bool known = std::any_of(_connectingLevelSections.begin(), _connectingLevelSections.end(),
                                     [&](const engine::Ref<LevelSection>& s) { return s.Get() == candidate; });
      if (!known) _connectingLevelSections.emplace_back(candidate);
      return;
    }
  };
  const engine::Vector3Int c = self->WorldCell();
  const engine::Vector2Int size = self->GridSize();
  // Corner cells are not probed, so a section touching only diagonally stays out.
  for (int i = 0; i < size.y; ++i) probe(c.x - 1, c.z + i, HoldsPoint);
  for (int i = 0; i < size.y; ++i) probe(c.x + size.x, c.z + i, HoldsPoint);
  for (int i = 0; i < size.x; ++i) probe(c.x + i, c.z + size.y, HoldsPoint);
  for (int i = 0; i < size.x; ++i) probe(c.x + i, c.z - 1, HoldsCell);
}

std::vector<LevelSection*> LevelSectionConnections::GetConnectingLevelSectionsAbove() const {
  std::vector<LevelSection*> above;
  const LevelSection* self = _levelSection.Get();
  if (!self) return above;
  const int z = self->WorldCell().z;
  // A side neighbour also counts if its origin has greater z; equal z does not.
  for (const auto& ref : _connectingLevelSections)
    if (LevelSection* s = ref.Get(); s && s->WorldCell().z > z) above.push_back(s);
  return above;
}

}  // namespace Quenzo
