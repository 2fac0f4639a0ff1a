/*
 * Loads quest levels with their ground and walls, and checks that battle sections are closed in
 * and that a restored win looks like a played one. Two helpers turn a section's state into plain
 * values, a sorted list of collider boxes and a text map of the ground. Values taken before a
 * reload can then be compared with those of the new section afterwards. The restore test depends
 * on that order: measure, win, wait, measure again, then reload from a snapshot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/generation/Level.h"
#include "level/generation/LevelConstructor.h"
#include "level/generation/LevelLoader.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnviroment.h"
#include "level_generation/GenerationFixture.h"

namespace GenerationTest {

using namespace Quenzo;

namespace {

// One live collider of a section's ground: where it is, how big, in tenths of a cell.
using ColliderBox = std::tuple<int, int, int, int, int, int>;

// Rounds to the nearest tenth, so tiny float differences between two loads do not count: 1.04 and
// 0.98 both become 10.
int Tenths(float v) { return static_cast<int>(std::lround(v * 10.0f)); }

// A section without an environment gives an empty list, so callers that expect walls must check
// for one themselves.
std::vector<ColliderBox> LiveColliders(const LevelSection& section) {
  std::vector<ColliderBox> boxes;
  const auto* enviroment = section._levelSectionEnviroment.Get();
  if (!enviroment) return boxes;
  for (const engine::Collider* c : enviroment->GetComponentsInChildren<engine::Collider>(true)) {
    // Walls that are switched off stay in the hierarchy, so they are filtered out here and only
    // the ones that still block are listed.
    if (!c->isActiveAndEnabled()) continue;
    const engine::Bounds b = c->bounds();
    const engine::Vector3 size = b.Size();
    boxes.emplace_back(Tenths(b.center.x), Tenths(b.center.y), Tenths(b.center.z), Tenths(size.x), Tenths(size.y),
                       Tenths(size.z));
  }
  // Sorting makes the comparison independent of the order in which a load created the children.
  // Boxes that coincide are kept, so their number counts as well.
  std::sort(boxes.begin(), boxes.end());
  return boxes;
}

// Walkable cells of the section's board and the ground parts (holes, liquid, tiles) still shown.
std::string Ground(const LevelSection& section) {
  std::string map;
  // Walkability is asked in world cells, so the section's own cell is added to each offset.
  // GridSize().y is the depth along z, which gives one line of text per row.
  const engine::Vector3Int at = section.WorldCell();
  for (int z = 0; z < section.GridSize().y; ++z) {
    for (int x = 0; x < section.GridSize().x; ++x)
      map += section.IsPositionInsideSectionWalkable({at.x + x, 0, at.z + z}) ? '.' : '#';
    map += '\n';
  }
  if (const auto* enviroment = section._levelSectionEnviroment.Get())
    if (const auto* surface = enviroment->EnviromentSurface())
      for (const auto& part : surface->SurfaceParts())
        if (part && part->gameObject().activeInHierarchy()) map += part->gameObject().name() + "\n";
  return map;
}

}  // namespace

class SectionEnviromentOnLoad : public ShippedQuestLoad {
 protected:
  SectionEnviromentOnLoad() : ShippedQuestLoad(true) {}
};

TEST_F(SectionEnviromentOnLoad, EveryBattleOfALoadedLevelStandsInsideItsGroundAndWalls) {
  loader->GenerateLevelNow(quest, 2, nullptr, nullptr, RecordBefore(quest, 2, 12), settings);
  int battles = 0;
  for (const auto& ref : level().LevelSections()) {
    LevelSection* section = ref.Get();
    ASSERT_NE(section, nullptr);
    const auto* enviroment = section->_levelSectionEnviroment.Get();
    ASSERT_NE(enviroment, nullptr) << section->UniqueID();
    ASSERT_NE(enviroment->EnviromentSurface(), nullptr) << section->UniqueID() << " has no ground";
    // A surface is demanded of each section, but closing walls only of battles, so this skip comes
    // after the ground checks.
    if (!section->GetLevelSectionData() || !section->GetLevelSectionData()->IsBattle) continue;
    ++battles;
    EXPECT_TRUE(enviroment->HasContainingColliders()) << section->UniqueID() << " is not closed during its battle";
    EXPECT_FALSE(LiveColliders(*section).empty()) << section->UniqueID();
  }
  // Without a battle in the level the checks above would pass without having tested anything.
  EXPECT_GT(battles, 0);
}

TEST_F(SectionEnviromentOnLoad, AWonBattleRestoredFromTheSnapshotHasTheGroundItWasWonWith) {
  const auto record = RecordBefore(quest, 2, 12);
  loader->GenerateLevelNow(quest, 2, nullptr, nullptr, record, settings);
  LevelSection* won = level().GetSectionForBattle(0);
  ASSERT_NE(won, nullptr);
  // The id and measurements are copied out now, because the second generation rebuilds the level
  // and the test looks the section up afresh.
  const std::string id = won->UniqueID();
  const auto duringBattle = LiveColliders(*won);
  won->SectionComplete();
  harness.StepSeconds(5);  // the removeable ground sinks away
  const auto afterWin = LiveColliders(*won);
  const std::string groundAfterWin = Ground(*won);
  EXPECT_LT(afterWin.size(), duringBattle.size()) << "the walls go when the battle is won";

  LevelSnapshotData snapshot;
  // The hash has to match the rebuilt level, otherwise the loader discards the snapshot's data
  // before the comparison.
  snapshot.PartsHash = level().PartsHash();
  snapshot.CompletedLevelBattles = {id};
  loader->GenerateLevelNow(quest, 2, nullptr, &snapshot, record, settings);
  LevelSection* restored = level().GetSectionForBattle(0);
  ASSERT_NE(restored, nullptr);
  // Makes sure both measurements describe the same section before they are compared.
  ASSERT_EQ(restored->UniqueID(), id);
  ASSERT_TRUE(restored->BattleComplete());
  EXPECT_EQ(LiveColliders(*restored), afterWin);
  EXPECT_EQ(Ground(*restored), groundAfterWin);
}

}  // namespace GenerationTest
