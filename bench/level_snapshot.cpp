// The level snapshot of one full section: collecting its objects and writing their record
// (what the save commit point does for every section), and restoring the section's objects
// from a saved record (merging it into the generated one and creating every object again).
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"
#include "support/battle/LevelContent.h"
#include "support/battle/ObjectContent.h"

namespace {

// Object records travel in a circle here: FullSection fills them, NewSection turns them into a
// standing section, FindObjects collects what stands there, and a SpawnableObjectsData made from
// the section's Objects() is written as text. The restore benchmark goes on from that text,
// merging it with the generated records and creating the objects again. FindObjects has to run
// before the record is taken, since the record is read from what Objects() holds. Both benchmarks
// install the object content before they build a section and reset it after destroying that
// section.
[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

// Four objects of every kind the container creates, spread over a 10 × 14 board.
Quenzo::SpawnableObjectsData FullSection() {
  using namespace Quenzo;
  SpawnableObjectsData d;
  for (int i = 0; i < 4; ++i) {
    // The four places are (0, 0), (2, 3), (4, 6) and (6, 9) in x and z, all within the board. Only
    // the tree, the projectile and the coin use them; the other kinds keep their default position.
    const engine::Vector3 at(static_cast<float>(i * 2), 0, static_cast<float>(i * 3));
    SpawnablePrefabData tree;
    tree.ID = "tree";
    tree.Position = at;
    tree.Scale = {1, 1, 1};
    d.SpawnablePrefabs.push_back(tree);
    GroundProjectileData ball;
    ball.ProjectileID = "projectile-standard";
    ball.Position = at;
    d.GroundProjectiles.push_back(ball);
    WorldResourceData coin;
    coin.ResourceID = "coin";
    coin.Position = at;
    d.WorldResources.push_back(coin);
    PlayerStartData start;
    // Each start gets its own ID, start-0 to start-3, whereas kinds such as the tree repeat one ID
    // four times.
    start.ID = "start-" + std::to_string(i);
    d.PlayerStarts.push_back(start);
    GateData gate;
    gate.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 5}, {"stone", 2}};
    // The remaining cost equals the full cost, so the gate is recorded with nothing paid yet. The
    // market stand below follows the same pattern.
    gate.RemainingResourceForUnlock.Set("wood", 5);
    gate.RemainingResourceForUnlock.Set("stone", 2);
    d.GateData.push_back(gate);
    TeleportGateData teleport;
    teleport.ID = "gate-teleport";
    d.TeleportGateData.push_back(teleport);
    MarketStandData stand;
    stand.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 4}};
    stand.RemainingResourceForUnlock.Set("wood", 4);
    d.MarketStandData.push_back(stand);
    GenericBuildableData well;
    well.ID = "well";
    well.BuildableIsBuilt = true;
    d.GenericBuildableData.push_back(well);
    SkillSelectionChestData skills;
    skills.SkillBundleIDs = std::vector<std::string>{"fire", "ice"};
    d.SkillSelectionChestData.push_back(skills);
    // Kinds added with an empty emplace_back carry default values only; they still count as
    // objects to write and restore.
    d.AbilityAssignChestData.emplace_back();
    ItemSelectionChestData items;
    items.ItemIDs = std::vector<std::string>{"helmet", "cape"};
    items.ItemTiers = std::vector<ItemTier>{ItemTier::Rare, ItemTier::Epic};
    d.ItemSelectionChestData.push_back(items);
    TutorialActionVolumeData volume;
    volume.ID = "v" + std::to_string(i);
    // The volumes form a chain: v0 names v1, v1 names v2, and so on.
    volume.TutorialVolumeIDToActivate = "v" + std::to_string(i + 1);
    d.TutorialActionVolumeData.push_back(volume);
    MultiplicationGateData multiply;
    multiply.Rotation = engine::Quaternion::identity;
    d.MultiplicationGateData.push_back(multiply);
    d.SkillUpgradeTraderData.emplace_back();
    d.AbilityAngelData.emplace_back();
    d.TradeOfferData.emplace_back();
    d.CheckpointFireplaceData.emplace_back();
    d.WheelOfFortuneTraderData.emplace_back();
    BreakableData barrel;
    barrel.ID = "barrel";
    barrel.WorldResourceID = "coin";
    d.BreakableData.push_back(barrel);
    d.GiftPlinthData.emplace_back();
    d.GiftBoxData.emplace_back();
    CastleWallDoorData door;
    door.ID = "door";
    d.CastleWallDoorData.push_back(door);
    MovingBarrierData barrier(nullptr);
    barrier.ID = "barrier";
    d.MovingBarrierData.push_back(barrier);
  }
  // 23 kinds with four entries each make 92 records.
  return d;
}

// Copies the objects into a fresh record, so the caller's set stays as it was and can be merged
// later. The returned reference belongs to a component of the new game object and is valid until
// the caller destroys that object.
Quenzo::LevelSection& NewSection(const Quenzo::SpawnableObjectsData& objects) {
  auto record = std::make_shared<Quenzo::LevelSectionData>(LevelTest::Record(10, 14));
  record->ObjectsData = objects;
  auto* go = engine::GameObject::Create("LevelSection-1-0");
  auto* section = go->AddComponent<Quenzo::LevelSection>();
  section->CreateEmptyFromData(record);
  section->Init(nullptr, record, Quenzo::GenerationSettings{}, nullptr);
  return *section;
}

// Counts through the JSON form, adding up the sizes of the top-level lists, so no kind has to be
// named here. It relies on each top-level value being a list.
int CountObjects(const Quenzo::SpawnableObjectsData& d) {
  int n = 0;
  // Kept in a named variable because items() refers to the value it is called on, which must
  // outlive the loop.
  const auto lists = d.ToJsonValue();
  for (const auto& [key, list] : lists.items()) n += static_cast<int>(list.size());
  return n;
}

void BM_SnapshotOfAFullSection(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  LevelTest::InstallObjectContent();
  auto& section = NewSection(FullSection());
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Collecting is repeated on every pass and is part of the measured time, along with copying
    // the record and writing the text.
    section.Objects()->FindObjects(&section);
    const Quenzo::SpawnableObjectsData record(*section.Objects());
    auto text = record.ToJson();
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  section.Objects()->FindObjects(&section);
  state.counters["objects"] = CountObjects(Quenzo::SpawnableObjectsData(*section.Objects()));
  state.counters["bytes"] = static_cast<double>(bytes);
  // The section reference is dead after this call, so the counters that read from it are set
  // first.
  engine::DestroyImmediate(&section.gameObject());
  LevelTest::ResetContent();
}
BENCHMARK(BM_SnapshotOfAFullSection)->Unit(benchmark::kMicrosecond);

void BM_RestoreAFullSectionFromItsSnapshot(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::testing::Harness harness(true);
  LevelTest::InstallObjectContent();
  const Quenzo::SpawnableObjectsData generated = FullSection();
  auto& section = NewSection(generated);
  section.Objects()->FindObjects(&section);
  // The text is made once, before timing; each pass below only parses it.
  const std::string saved = Quenzo::SpawnableObjectsData(*section.Objects()).ToJson();
  int created = 0;
  for (auto _ : state) {
    // From the saved text, as the save holds it, to the section's objects standing again.
    auto snapshot = Quenzo::SpawnableObjectsData::FromJson(saved);
    const auto merged = Quenzo::SpawnableObjectsData::MergeSnapshot(generated, *snapshot);
    // Tearing down the standing objects is timed too, as no pause surrounds it. The objects are
    // then collected again before the merged record creates new ones.
    section.Objects()->DestroyEverything();
    section.Objects()->FindObjects(&section);
    section.Objects()->CreateFromData(merged);
    // The market stands alone serve as the value that is kept alive; the reported object count
    // comes from the generated records.
    created = static_cast<int>(section.Objects()->MarketStands().size());
    benchmark::DoNotOptimize(created);
  }
  state.counters["objects"] = CountObjects(generated);
  engine::DestroyImmediate(&section.gameObject());
  LevelTest::ResetContent();
}
BENCHMARK(BM_RestoreAFullSectionFromItsSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
