/*
 * Turns a section's grid size, aiming row and attack depth into a fixed set of boxes, in cells and
 * in continuous space, local and world. CalculateSectionBounds makes a new generator, has it
 * compute the boxes in one pass, then swaps it in and copies three of them into the component's
 * own fields. The area getters and world conversions read from that generator, so a calculation
 * has to come before them; until then the getters return a default box. The random point helpers
 * are independent of this state and work on whatever box they are handed.
 */
#include "level/sections/LevelSectionBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/QuenzoRandom.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

namespace {

engine::Vector3 ToFloat(engine::Vector3Int v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

engine::Bounds Box(engine::Vector3 centre, engine::Vector3 extents) {
  engine::Bounds b;
  b.center = centre;
  b.extents = extents;
  return b;
}

// A z slice of the playable area.
engine::Bounds Slice(const engine::Bounds& area, float centreZ, float extentsZ) {
  return Box({area.center.x, area.center.y, centreZ}, {area.extents.x, area.extents.y, extentsZ});
}

}  // namespace

// The half-cell shift is there because a cell's coordinate is its centre. A box at x 0 that is 10
// cells wide gets centre 0 + 5 - 0.5 = 4.5 and extents 5, so it spans -0.5 to 9.5.
engine::Bounds BoundsGenerator::ConvertBoundsIntToBounds(const engine::BoundsInt& box) {
  const engine::Vector3 p = ToFloat(box.position), s = ToFloat(box.size);
  return Box(p + s * 0.5f - engine::Vector3(0.5f, 0.5f, 0.5f), s * 0.5f);
}

void BoundsGenerator::CalculateAllBounds(const LevelSectionData& record, engine::Vector3Int worldCell) {
  const int w = record.GridSize.x, d = record.GridSize.y;
  // p is the first playable row. With an aiming row of 5, an attack depth of 3 and a depth of 20,
  // p is 8 and the playable area has 20 - 8 = 12 rows, 8 to 19. The depth must be greater than p
  // for that area to have a positive size.
  const int p = record.AimingTriggerZPosition + record.AttackPlayerZoneDepth;
  const int f = record.FurthestZIndex();
  const int h = LevelSectionBounds::cSectionHeight;
  auto world = [&](engine::BoundsInt local) {
    return LevelSectionBounds::ConvertLocalBoundsIntToWorldInt(local, worldCell);
  };
  auto toWorld = [&](const engine::Bounds& local) {
    return LevelSectionBounds::ConvertLocalBoundsToWorldBounds(local, worldCell);
  };

  _fullSectionBoundsIntLocal = {{0, 0, 0}, {w, h, d}};
  _fullSectionBoundsIntWorld = world(_fullSectionBoundsIntLocal);
  _fullSectionBoundsLocal = ConvertBoundsIntToBounds(_fullSectionBoundsIntLocal);
  _fullSectionBoundsWorld = toWorld(_fullSectionBoundsLocal);

  _playableAreaBoundsIntLocal = {{0, 0, p}, {w, h, d - p}};
  _playableAreaBoundsLocal = ConvertBoundsIntToBounds(_playableAreaBoundsIntLocal);
  _playableAreaBoundsIntWorld = world(_playableAreaBoundsIntLocal);
  _playableAreaBoundsWorld = toWorld(_playableAreaBoundsLocal);

  // The extended area runs up to and including row f, hence the + 1: with p 8 and f 24 it is 17
  // rows deep. Unlike the playable area it is not tied to the grid's depth.
  _playableExtendedBoundsIntLocal = {{0, 0, p}, {w, h, f - p + 1}};
  _playableExtendedBoundsLocal = ConvertBoundsIntToBounds(_playableExtendedBoundsIntLocal);
  _playableExtendedBoundsIntWorld = world(_playableExtendedBoundsIntLocal);
  _playableExtendedBoundsWorld = toWorld(_playableExtendedBoundsLocal);

  const engine::Bounds& area = _playableAreaBoundsLocal;
  // Top means far from the player. For rows 8 to 19 the length is 12 and the centre 13.5, so the
  // top third is centred at 17.5 with extents 2 (15.5 to 19.5), and the top half at 16.5 with
  // extents 3 (13.5 to 19.5).
  const float length = area.extents.z * 2.0f;
  _topThirdPlayableAreaBoundsLocal = Slice(area, area.center.z + length / 3.0f, length / 6.0f);
  _middleThirdPlayableAreaBoundsLocal = Slice(area, area.center.z, length / 6.0f);
  _bottomThirdPlayableAreaBoundsLocal = Slice(area, area.center.z - length / 3.0f, length / 6.0f);
  _topHalfPlayableAreaBoundsLocal = Slice(area, area.center.z + length / 4.0f, length / 4.0f);
  _bottomHalfPlayableAreaBoundsLocal = Slice(area, area.center.z - length / 4.0f, length / 4.0f);
}

// Enemy rows are fractional and are floored after the comparison: an enemy at 7.6 lowers a closest
// row of 8 to 7, while one at 8.4 leaves it at 8.
int BoundsGenerator::GetClosestDamageableLocalZ(const LevelSectionData& record) {
  int closest = 999;
  for (const auto& brick : record.BrickData) closest = std::min(closest, brick.PositionZ);
  for (const auto& enemy : record.EnemyData)
    if (enemy.GridPosition.z < static_cast<float>(closest)) closest = engine::Mathf::FloorToInt(enemy.GridPosition.z);
  return closest;
}

// The new generator is filled before it replaces the old one. The replaced generator is released
// here, so a pointer from GetBoundsGenerator must not be kept across this call. The three copied
// boxes have to be refreshed along with it or they would describe the previous layout.
void LevelSectionBounds::CalculateSectionBounds(const LevelSectionData& record, engine::Vector3Int worldCell) {
  auto generator = std::make_shared<BoundsGenerator>();
  generator->CalculateAllBounds(record, worldCell);
  _boundsGenerator = std::move(generator);
  _playableAreaBoundsLocal = _boundsGenerator->PlayableAreaBoundsLocal();
  _playableAreaBoundsIntLocal = _boundsGenerator->PlayableAreaBoundsIntLocal();
  _fullSectionBoundsIntWorld = _boundsGenerator->FullSectionBoundsIntWorld();
}

// A record held by the section takes precedence over its live fields, so changing _gridSize alone
// does not move the boxes. Without one, a temporary record carries the grid and the two depths but
// no bricks or enemies.
void LevelSectionBounds::GenerateBounds(const LevelSection& section) {
  if (auto* record = section._levelSectionData.get()) {
    CalculateSectionBounds(*record, section.WorldCell());
    return;
  }
  LevelSectionData record;
  record.GridSize = section._gridSize;
  record.AimingTriggerZPosition = section._aimingTriggerZPosition;
  record.AttackPlayerZoneDepth = section._attackPlayerZoneDepth;
  CalculateSectionBounds(record, section.WorldCell());
}

engine::Bounds LevelSectionBounds::GetLocalBoundsForArea(BoundsArea area) const {
  if (!_boundsGenerator) return {};
  const BoundsGenerator& g = *_boundsGenerator;
  switch (area) {
    case BoundsArea::PlayableArea:
      return g.PlayableAreaBoundsLocal();
    case BoundsArea::BottomHalfPlayableArea:
      return g.BottomHalfPlayableAreaBoundsLocal();
    case BoundsArea::TopHalfPlayableArea:
      return g.TopHalfPlayableAreaBoundsLocal();
    case BoundsArea::TopThirdPlayableArea:
      return g.TopThirdPlayableAreaBoundsLocal();
    case BoundsArea::MiddleThirdPlayableArea:
      return g.MiddleThirdPlayableAreaBoundsLocal();
    case BoundsArea::BottomThirdPlayableArea:
      return g.BottomThirdPlayableAreaBoundsLocal();
  }
  engine::Log::Error("Trying to return local bounds that are not setup..");
  return {};
}

engine::Bounds LevelSectionBounds::GetWorldBoundsForArea(BoundsArea area) const {
  if (!_boundsGenerator) return {};
  // The limits mirror the enum's values 0 to 5, so a new area has to be added here as well as in
  // the switch of GetLocalBoundsForArea.
  if (static_cast<int>(area) < 0 || static_cast<int>(area) > 5) {
    engine::Log::Error("Trying to return world bounds that are not setup..");
    return {};
  }
  // The full section's local box starts at cell zero, so the position of its world box is the
  // section's world cell.
  return ConvertLocalBoundsToWorldBounds(GetLocalBoundsForArea(area),
                                         _boundsGenerator->FullSectionBoundsIntWorld().position);
}

engine::Vector3 LevelSectionBounds::RandomPointInBounds(const engine::Bounds& box, QuenzoRandom* random) {
  auto draw = [&](float lo, float hi) { return random ? random->Range(lo, hi) : engine::Random::Range(lo, hi); };
  const engine::Vector3 lo = box.center - box.extents, hi = box.center + box.extents;
  // Separate statements fix the order of the draws; a source in the same state then gives the same
  // point again.
  const float x = draw(lo.x, hi.x);
  const float y = draw(lo.y, hi.y);
  const float z = draw(lo.z, hi.z);
  return {x, y, z};
}

// The integer overloads of Range are used here, so the point has whole coordinates and names a
// cell.
engine::Vector3 LevelSectionBounds::RandomPointInBounds(const engine::BoundsInt& box, QuenzoRandom* random) {
  auto draw = [&](int lo, int hi) { return random ? random->Range(lo, hi) : engine::Random::Range(lo, hi); };
  const engine::Vector3Int lo = box.Min(), hi = box.Max();
  const int x = draw(lo.x, hi.x);
  const int y = draw(lo.y, hi.y);
  const int z = draw(lo.z, hi.z);
  return ToFloat({x, y, z});
}

engine::Vector3Int LevelSectionBounds::RandomPointInBoundsInt(const engine::BoundsInt& box) {
  const engine::Vector3Int lo = box.Min(), hi = box.Max();
  const int x = engine::Random::Range(lo.x, hi.x);
  const int y = engine::Random::Range(lo.y, hi.y);
  const int z = engine::Random::Range(lo.z, hi.z);
  return {x, y, z};
}

// Moves the position and leaves the size: a box starting at row 8 in a section whose world cell
// has z 40 starts at world row 48.
engine::BoundsInt LevelSectionBounds::ConvertLocalBoundsIntToWorldInt(const engine::BoundsInt& box,
                                                                      engine::Vector3Int worldCell) {
  return {box.position + worldCell, box.size};
}

engine::Bounds LevelSectionBounds::ConvertLocalBoundsToWorldBounds(const engine::Bounds& box,
                                                                   engine::Vector3Int worldCell) {
  return Box(box.center + ToFloat(worldCell), box.extents);
}

}  // namespace Quenzo
