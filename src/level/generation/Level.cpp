/*
 * Builds a level from part records and answers questions about its sections, gates and cells. Init
 * comes first, since the sections are handed the quest config it stores;
 * CreateLevelSectionsFromParts then fills the section list, and the pathfinding and environment
 * passes work on that list. The list holds references that can expire, so loops test each one, and
 * routines test again after a pause. World cells are looked up in the sections or in a cache that
 * counts from the corner of the environment bounds, which are derived from the sections' bounds.
 */
#include "level/generation/Level.h"

#include <algorithm>
#include <cmath>

#include "combat/AimingTrigger.h"
#include "config/AllLevelPartsConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/GraphicsConfig.h"
#include "config/LevelPartConfig.h"
#include "config/QuestConfig.h"
#include "config/QuestLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/generation/LevelCache.h"
#include "level/generation/LevelGate.h"
#include "level/generation/LevelTextures.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/objects/placed/PlayerStart.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionConnections.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionEnviroment.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace Quenzo {

namespace {

// Cell types travel as ints, so the enum value is converted once; it is also the answer for cells
// that no section covers.
constexpr int kSolid = static_cast<int>(EnviromentBrickType::Solid);

}  // namespace

// ---------------------------------------------------------------- set-up and construction

void Level::Init(std::shared_ptr<QuestConfig> questConfig, const Quenzo::QuestLevelData* questLevelData,
                 int levelInQuestNumber) {
  _levelInQuestNumber = levelInQuestNumber;
  // The level keeps its own copy, so the caller's data need not outlive the call. Null leaves the
  // data of an earlier Init in place.
  if (questLevelData) _questLevelData = std::make_shared<const Quenzo::QuestLevelData>(*questLevelData);
  _questConfig = std::move(questConfig);
  // A component already on the object is used before a new one is added, so calling Init again
  // does not pile up caches.
  if (!_levelAreaCache) {
    _levelAreaCache = GetComponent<LevelCache>();
    if (!_levelAreaCache) _levelAreaCache = gameObject().AddComponent<LevelCache>();
  }
  _levelAreaCache->Init(this);
  if (!_levelTextures) {
    _levelTextures = GetComponent<LevelTextures>();
    if (!_levelTextures) _levelTextures = gameObject().AddComponent<LevelTextures>();
  }
  _levelTextures->Init(this);
  if (_questConfig) {
    // Without visuals or a surface config the material names stay as they were; SetupMaterials
    // does nothing while the ground material is empty.
    const auto& visuals = _questConfig->GetVisualsConfigForLevel(levelInQuestNumber);
    if (visuals && visuals->EnviromentSurfaceConfig) {
      _groundMaterial = visuals->EnviromentSurfaceConfig->GroundMaterial;
      _surfaceMaterial = visuals->EnviromentSurfaceConfig->SurfaceMaterial;
      _surfaceEdgeMaterial = visuals->EnviromentSurfaceConfig->SurfaceEdgeMaterial;
    }
  }
}

void Level::SetHashes(const std::string& generatedPartsHash, const std::string& generatedRandHash) {
  partsHash = generatedPartsHash;
  randHash = generatedRandHash;
}

void Level::CreateLevelSectionsFromParts(const std::vector<LevelPartData>& levelPartDatas,
                                         const GenerationSettings& generationSettings) {
  // The old sections go first, so the list and the bounds computed below cover the new parts only.
  ClearAll();
  auto* catalogue = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllLevelPartsConfig() : nullptr;
  for (const auto& part : levelPartDatas) {
    std::shared_ptr<LevelPartConfig> partConfig;
    // A part without an ID is reported but its sections are still built, with a null part config.
    if (!part.UniqueID || part.UniqueID->empty()) {
      engine::Log::Error("LevelPart with hash '" + part.Hash + "' has no unique ID");
    } else if (_partsCatalogue) {
      // A catalogue set on this level takes precedence; the shared one from ConfigFinder is not
      // asked even when this lookup finds nothing.
      partConfig = _partsCatalogue->GetPartFromUniqueID(*part.UniqueID);
    } else if (catalogue) {
      partConfig = catalogue->GetPartFromUniqueID(*part.UniqueID);
    }
    for (const auto& record : part.LevelSectionDatas) {
      // Each section owns a copy of its record, so later changes to it do not reach the caller's
      // list.
      auto data = std::make_shared<LevelSectionData>(record);
      LevelSection* section = CreateSection(data);
      const std::string id = data->UniqueID.value_or("");
      // A battle listed as completed is marked before Init, so the section is already won while it
      // sets itself up.
      if (data->IsBattle &&
          std::find(_completedBattles.begin(), _completedBattles.end(), id) != _completedBattles.end())
        section->_battleComplete = true;
      section->Init(_questConfig, data, generationSettings, partConfig);
    }
  }
  // Bounds and connections wait until the loop is done: the bounds span all sections, and each
  // section's connections are worked out against the full list.
  CalculateAllBounds();
  for (const auto& ref : _levelSections)
    if (LevelSection* section = ref.Get(); section && section->Connections())
      section->Connections()->CalculateConnections(_levelSections);
  _groundPlane = engine::Plane(engine::Vector3(0, 1, 0), transform().position());
  // A level with no battle left to win, or with none at all, opens its exit as soon as it is
  // built.
  CheckOpenExitGateDoor();
}

LevelSection* Level::CreateSection(const std::shared_ptr<LevelSectionData>& data) {
  auto* go =
      engine::GameObject::Create("LevelSection-" + (data ? data->UniqueID.value_or("") : std::string()), &transform());
  auto* section = go->AddComponent<LevelSection>();
  section->CreateEmptyFromData(data);
  // The new section joins the list before it is initialised, so lookups made during its Init can
  // already find it.
  _levelSections.emplace_back(section);
  return section;
}

void Level::CalculateAllBounds() {
  if (!_levelSections.empty()) {
    // Start values beyond any expected cell, so the first section replaces all four; cells are
    // taken to lie within -99999 to 99999.
    int minX = 99999, minZ = 99999, maxX = -99999, maxZ = -99999;
    for (const auto& ref : _levelSections) {
      const LevelSection* section = ref.Get();
      if (!section) continue;
      const engine::Vector3Int cell = section->WorldCell();
      const engine::Vector2Int grid = section->GridSize();
      minX = std::min(minX, cell.x);
      minZ = std::min(minZ, cell.z);
      // The far edge is exclusive and the grid's y is the depth along z. Sections at x 0 with
      // width 10 and x 10 with width 8 give minX 0, maxX 18 and a size of 18.
      maxX = std::max(maxX, cell.x + grid.x);
      maxZ = std::max(maxZ, cell.z + grid.y);
    }
    _bounds.position = {minX, 0, minZ};
    _bounds.size = {maxX - minX, 1, maxZ - minZ};
  }
  // Runs for an empty list too, where the bounds keep their earlier value.
  CalculateEnviromentBounds();
}

void Level::CalculateEnviromentBounds() {
  // The corner moves out by the offset and the size grows by twice that, which leaves the same
  // margin on both sides: with an offset of 5, x 0 and width 18 become -5 and 28. The height is
  // not widened.
  _enviromentBounds.position = {_bounds.position.x - EnviromentOffset, _bounds.position.y,
                                _bounds.position.z - EnviromentOffset};
  _enviromentBounds.size = {_bounds.size.x + 2 * EnviromentOffset, _bounds.size.y,
                            _bounds.size.z + 2 * EnviromentOffset};
}

void Level::SetupMaterials() {
  if (!_levelTextures || _groundMaterial.empty()) return;
  _levelTextures->Init(this);
  const auto& env = _enviromentBounds;
  // The x-z corner and size go into the first two components, so z is found in the vector's y.
  _shaderGlobals.vectors["BoundsPosition"] =
      engine::Vector4(static_cast<float>(env.position.x), static_cast<float>(env.position.z), 0, 0);
  _shaderGlobals.vectors["BoundsSize"] =
      engine::Vector4(static_cast<float>(env.size.x), static_cast<float>(env.size.z), 0, 0);
  _shaderGlobals.floats["FogDistance"] = 0.75f;
  const auto& field = _levelTextures->EnviromentTexture();
  const auto& liquid = _levelTextures->LiquidFlowTex();
  _shaderGlobals.textures["DistanceField"] = field ? field->texture : nullptr;
  _shaderGlobals.textures["LiquidFlowField"] = liquid ? liquid->texture : nullptr;
  const auto& walkable = _levelTextures->WalkableTex();
  // The walkable texture is stored under each material's name; a missing texture is stored as
  // null, which replaces one left from before.
  for (const std::string* material : {&_groundMaterial, &_surfaceMaterial, &_surfaceEdgeMaterial})
    if (!material->empty()) _materialAOTextures[*material] = walkable ? walkable->texture : nullptr;
}

void Level::ActivateLevelSectionsAimingTrigger() {
  for (const auto& ref : _levelSections)
    if (auto* section = ref.Get()) section->InitiateAimingTrigger();
}

// Does the graph work of ActivateLevelSectionsPathfinding in one call with no frames in between,
// and without waiting for enemies.
void Level::ActivateLevelSectionsPathfindingNow() {
  auto& system = platform::PathfindingSystem::Active();
  for (platform::GridGraph* graph : system.Graphs()) system.RemoveGraph(graph);
  for (const auto& ref : _levelSections)
    if (LevelSection* section = ref.Get(); section && section->Pathfinding()) {
      engine::Log::Info("[Level] Creating pathfinding graph..");
      section->Pathfinding()->CreatePathfindingGraphNow(*section);
    }
  // A second loop, because connections reach from one section to another and every graph should
  // have been created by then.
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (!section) continue;
    section->CalculateLevelSectionBounds();
    if (auto* pathfinding = section->Pathfinding()) {
      pathfinding->RefreshSectionNodeConnectionsAndWalkableAreasNow();
      pathfinding->EstablishPathfindingConnectionsBetweenSections();
    }
  }
}

engine::Routine Level::ActivateLevelSectionsPathfinding() {
  // Every graph of the level before goes first; a section still being destroyed holds only
  // an expired handle to its graph, so it cannot remove a new one in its place.
  auto& system = platform::PathfindingSystem::Active();
  for (platform::GridGraph* graph : system.Graphs()) {
    system.RemoveGraph(graph);
    co_await engine::NextFrame{};
  }
  for (const auto& ref : _levelSections)
    if (auto* section = ref.Get()) {
      engine::Log::Info("[Level] Creating pathfinding graph..");
      section->InitPathfindingGraph();
    }
  // The graphs are started together above and awaited here, before any section is connected. The
  // reference is tested on every frame because a section can be destroyed during the wait; one
  // without pathfinding is not waited for.
  for (const auto& ref : _levelSections)
    while (ref && ref->Pathfinding() && !ref->Pathfinding()->Initiated()) co_await engine::NextFrame{};
  for (const auto& ref : _levelSections) {
    if (!ref) continue;
    ref->CalculateLevelSectionBounds();
    co_await ref->RefreshSectionConnections();
    // Refreshing the connections takes time, so the section may be gone when the routine resumes.
    if (!ref) continue;
    if (auto* pathfinding = ref->Pathfinding()) pathfinding->EstablishPathfindingConnectionsBetweenSections();
    auto* enemies = ref->Enemies();
    while (ref && enemies && !enemies->EnemiesPositionedAndReady()) co_await engine::NextFrame{};
    // Enemies are fetched again after the wait and not reused from before it. The sections are
    // finished one by one, so the next is not connected until this one's enemies are in place.
    if (ref && (enemies = ref->Enemies())) co_await enemies->CheckForCarriedDamageable();
  }
}

engine::Routine Level::RefreshEntireEnviromentRoutine() {
  for (const auto& ref : _levelSections) {
    if (auto* section = ref.Get()) section->CalculateLevelSectionBounds();
    co_await engine::NextFrame{};
  }
  // Marks the outermost sections before any environment is generated, and after every section has
  // had its own bounds refreshed.
  FindLowestAndHighestSections();
  for (const auto& ref : _levelSections) {
    if (!ref) continue;
    // Repeated for each section because a frame passes between them, so one that went away
    // meanwhile no longer counts towards the bounds.
    CalculateAllBounds();
    if (auto* section = ref.Get()) GenerateSectionEnviroment(*this, *section);
    co_await engine::NextFrame{};
  }
  // Comes last, so the shader values are taken from the final environment bounds and from the
  // textures as they stand after generation.
  SetupMaterials();
}

void Level::ClearAll() {
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (!section) continue;
    // Destruction can still be under way after this returns, so the object is switched off first;
    // emptying the list then hides the old sections from every lookup.
    section->gameObject().SetActive(false);
    engine::Destroy(&section->gameObject());
  }
  _levelSections.clear();
}

void Level::ClearEnviroment() {
  // The environment meshes belong to the sections' environment builder; nothing is built yet.
}

void Level::FindSections() {
  // Rebuilds the list from the objects under this level instead of from records, dropping whatever
  // it held.
  _levelSections.clear();
  for (LevelSection* section : gameObject().GetComponentsInChildren<LevelSection>(true))
    _levelSections.emplace_back(section);
}

void Level::FindEverythingInAllSections() {
  for (const auto& ref : _levelSections)
    if (auto* section = ref.Get()) section->FindEverything();
}

void Level::FindLowestAndHighestSections() {
  LevelSection* lowest = nullptr;
  LevelSection* highest = nullptr;
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (!section) continue;
    const int z = section->WorldCell().z;
    // The highest section is the one whose far edge reaches furthest, not the one that starts
    // last: z 0 with depth 20 beats z 12 with depth 6, since 20 is more than 18. On a tie the
    // earlier section stays, and a lone section is marked as both.
    const int far = z + section->GridSize().y;
    if (!lowest || z < lowest->WorldCell().z) lowest = section;
    if (!highest || far > highest->WorldCell().z + highest->GridSize().y) highest = section;
  }
  if (lowest) lowest->SetAsLowestSection();
  if (highest) highest->SetAsHighestSection();
}

// ---------------------------------------------------------------- queries

std::string Level::LevelID() const { return _questLevelData ? _questLevelData->ID : std::string(); }

LevelSection* Level::GetLevelSectionFromID(const std::string& id) const {
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (!section) continue;
    const auto& data = section->GetLevelSectionData();
    // Sections without data or without an ID cannot match; if two share an ID, the first in the
    // list is returned.
    if (data && data->UniqueID && *data->UniqueID == id) return section;
  }
  return nullptr;
}

LevelSection* Level::GetLevelSectionFromWorldPosition(engine::Vector3 point) const {
  for (const auto& ref : _levelSections)
    if (auto* section = ref.Get(); section && section->IsPositionInsideSection(point)) return section;
  return nullptr;
}

LevelSection* Level::GetLevelSectionFromWorldCell(engine::Vector3Int cell) const {
  for (const auto& ref : _levelSections)
    if (auto* section = ref.Get(); section && section->ContainsWorldCell(cell)) return section;
  return nullptr;
}

// Picks by the same rule as FindLowestAndHighestSections but marks nothing, so it can be asked at
// any time; null when there are no sections.
LevelSection* Level::GetLowestSection() const {
  LevelSection* lowest = nullptr;
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (section && (!lowest || section->WorldCell().z < lowest->WorldCell().z)) lowest = section;
  }
  return lowest;
}

int Level::GetTotalBattles() const {
  int total = 0;
  for (const auto& ref : _levelSections) {
    const LevelSection* section = ref.Get();
    // Won battles are counted as well, so the total does not shrink as the level is played.
    if (section && section->GetLevelSectionData() && section->GetLevelSectionData()->IsBattle) ++total;
  }
  return total;
}

LevelSection* Level::GetSectionForBattle(int battleIndex) const {
  const int total = GetTotalBattles();
  // Must come before the clamp, whose upper limit would be -1 and so below its lower one.
  if (total == 0) return nullptr;
  // An index out of range lands on the nearest battle: with three battles, -1 gives the first and
  // 7 gives the last. Battles are numbered by their order in the section list.
  const int wanted = std::clamp(battleIndex, 0, total - 1);
  int count = 0;
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (!section || !section->GetLevelSectionData() || !section->GetLevelSectionData()->IsBattle) continue;
    if (count == wanted) return section;
    ++count;
  }
  return nullptr;
}

LevelSection* Level::GetClosestLevelSectionWithEnemies(const engine::Transform& from) const {
  LevelSection* best = nullptr;
  // Doubles as a reach limit: a section whose trigger is 9999 or more away is not chosen.
  float bestDistance = 9999;
  for (const auto& ref : _levelSections) {
    LevelSection* section = ref.Get();
    if (!section || !section->GetAimingTrigger() || !section->Enemies()) continue;
    if (section->Enemies()->EnemiesInsideSection().empty()) continue;
    // Measured to the aiming trigger and not to the section's middle, which is why a section
    // without a trigger is skipped above.
    const float distance = (section->GetAimingTrigger()->transform().position() - from.position()).Magnitude();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = section;
    }
  }
  return best;
}

// The teleport gates among the section's objects answer through the level's gate interface.
std::vector<LevelGate*> Level::GatesOf(const LevelSection& section) const {
  return section.gameObject().GetComponentsInChildren<LevelGate>(true);
}

LevelGate* Level::LocateEntranceTeleportGate() const {
  for (const auto& ref : _levelSections)
    if (const LevelSection* section = ref.Get())
      for (LevelGate* gate : GatesOf(*section))
        if (gate->IsLevelEntrance()) return gate;
  return nullptr;
}

LevelGate* Level::LocateExitTeleportGate() const {
  for (const auto& ref : _levelSections)
    if (const LevelSection* section = ref.Get())
      for (LevelGate* gate : GatesOf(*section))
        if (gate->IsLevelExit()) return gate;
  return nullptr;
}

LevelGate* Level::LocateCheckpointTeleportGate() const {
  for (const auto& ref : _levelSections) {
    const LevelSection* section = ref.Get();
    if (!section || !section->_levelPartConfig || section->_levelPartConfig->Type != LevelPartType::Checkpoint)
      continue;
    const auto gates = GatesOf(*section);
    // A checkpoint section that holds no gate does not end the search; the next one is tried.
    if (!gates.empty()) return gates.front();
  }
  return nullptr;
}

ItemSelectionChest* Level::GetItemSelectionChest() const {
  for (const auto& ref : _levelSections)
    if (const LevelSection* section = ref.Get())
      if (auto* chest = section->gameObject().GetComponentInChildren<ItemSelectionChest>(true)) return chest;
  return nullptr;
}

SkillUpgradeTrader* Level::GetSkillUpgradeTrader() const {
  for (const auto& ref : _levelSections)
    if (const LevelSection* section = ref.Get())
      if (auto* trader = section->gameObject().GetComponentInChildren<SkillUpgradeTrader>(true)) return trader;
  return nullptr;
}

PlayerStart* Level::GetPositionMarkerFromID(const std::string& id) const {
  for (const auto& ref : _levelSections)
    if (const LevelSection* section = ref.Get())
      for (PlayerStart* marker : section->gameObject().GetComponentsInChildren<PlayerStart>(true))
        if (marker->ID() && *marker->ID() == id) return marker;
  // A missing marker is reported as an error, whereas the gate, chest and trader lookups return
  // null quietly.
  engine::Log::Error("Could not find PositionMarker with id '" + id + "'");
  return nullptr;
}

bool Level::IsWorldCellOpen(int worldX, int worldZ, bool useTexture) const {
  if (useTexture) {
    const auto& env = _enviromentBounds;
    // The far edges are exclusive: a corner at -5 with size 28 covers -5 to 22.
    if (worldX < env.position.x || worldZ < env.position.z || worldX >= env.position.x + env.size.x ||
        worldZ >= env.position.z + env.size.z)
      return false;
    // While the cache is not ready the cell counts as closed; there is no fallback to the sections
    // on this path.
    if (!_levelAreaCache || !_levelAreaCache->CacheReady()) return false;
    // The cache counts from the environment's corner, so with a corner at -5 the world cell -3 is
    // cache cell 2.
    return _levelAreaCache->IsPositionOpen(worldX - env.position.x, worldZ - env.position.z);
  }
  for (const auto& ref : _levelSections) {
    const LevelSection* section = ref.Get();
    if (!section || !section->gameObject().activeInHierarchy()) continue;
    const engine::Vector3Int cell{worldX, 0, worldZ};
    // One section that calls the cell walkable is enough, even if another section covering it does
    // not.
    if (section->ContainsWorldCell(cell) && section->IsPositionInsideSectionWalkable(cell)) return true;
  }
  return false;
}

int Level::GetWorldCellType(int worldX, int worldZ, bool useCache) const {
  // Unlike IsWorldCellOpen, this falls back to asking the sections when the cache is absent or not
  // ready.
  if (useCache && _levelAreaCache && _levelAreaCache->CacheReady()) {
    const auto& env = _enviromentBounds;
    if (worldX < env.position.x || worldZ < env.position.z || worldX >= env.position.x + env.size.x ||
        worldZ >= env.position.z + env.size.z) {
      engine::Log::Error("Getting point outside enviroment bounds! worldX = " + std::to_string(worldX) +
                         ", worldZ = " + std::to_string(worldZ));
      return kSolid;
    }
    return _levelAreaCache->GetEnviromentBrickTypeAtPosition(worldX - env.position.x, worldZ - env.position.z);
  }
  const engine::Vector3Int cell{worldX, 0, worldZ};
  // The first section in the list that covers the cell decides its type, whether or not its object
  // is active.
  for (const auto& ref : _levelSections)
    if (const LevelSection* section = ref.Get(); section && section->ContainsWorldCell(cell))
      return section->GetEnviromentBrickTypeFromWorldCellPosition(cell);
  return kSolid;
}

bool Level::GetIsRemoveable(int worldX, int worldZ) const {
  // Only the cache knows this, so without a ready one nothing counts as removeable.
  if (!_levelAreaCache || !_levelAreaCache->CacheReady()) return false;
  const auto& env = _enviromentBounds;
  if (worldX < env.position.x || worldZ < env.position.z || worldX >= env.position.x + env.size.x ||
      worldZ >= env.position.z + env.size.z)
    return false;
  return _levelAreaCache->IsCellRemoveable(worldX - env.position.x, worldZ - env.position.z);
}

bool Level::IsWorldCellInsideSection(int worldX, int worldZ, bool /*useTexture*/) const {
  const engine::Vector3Int cell{worldX, 0, worldZ};
  for (const auto& ref : _levelSections) {
    const LevelSection* section = ref.Get();
    // Sections that are switched off do not count, in line with the section path of
    // IsWorldCellOpen.
    if (section && section->gameObject().activeInHierarchy() && section->ContainsWorldCell(cell)) return true;
  }
  return false;
}

// Undoes WorldCellTypeToPixel. The factor 256 against its 255 leaves a little room before the cut
// to int: type 3 is stored as about 0.98824 and comes back as 3.01, so 3, where 255 could land
// just under it. This holds for types 0 to 254.
int Level::PixelToWorldCellType(float value) { return static_cast<int>((1.0f - value) * 256.0f); }

float Level::WorldCellTypeToPixel(int type) { return 1.0f - static_cast<float>(type) / 255.0f; }

// ---------------------------------------------------------------- state changes

void Level::SetLevelSectionAsActive(LevelSection* section) {
  // Stored before the section is told, so code that runs from SetAsActive already finds it as the
  // active one. Null just clears the active section.
  _activeLevelSection = section;
  if (section) section->SetAsActive();
}

// Which section was won does not matter, since the check goes through all of them again.
void Level::SectionBattleComplete(LevelSection* /*section*/) { CheckOpenExitGateDoor(); }

void Level::CheckOpenExitGateDoor() {
  // The first battle still unwon keeps the door shut. Expired sections and those without data do
  // not hold it back, and a level without an exit gate is left as it is.
  for (const auto& ref : _levelSections) {
    const LevelSection* section = ref.Get();
    if (section && section->GetLevelSectionData() && section->GetLevelSectionData()->IsBattle &&
        !section->BattleComplete())
      return;
  }
  if (LevelGate* gate = LocateExitTeleportGate()) gate->OpenDoors(2.0f);
}

}  // namespace Quenzo
