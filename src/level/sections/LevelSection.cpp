/*
 * Runs one section of a level from its record to the end of its battle. Init copies the record,
 * wires and empties the containers, applies the saved snapshot and hands over to LoadFromData,
 * which fills them and computes the bounds. From then on Update moves the aiming line and tests
 * for completion, while turn calls are passed on to the bricks, enemies and custom logics. Things
 * beyond the grid's last row wait in a table by column, row and level until they drop in. Cells
 * are local to the section unless named world cells, and WorldCell is the offset between the two.
 */
#include "level/sections/LevelSection.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "combat/AimingTrigger.h"
#include "combat/BattleServices.h"
#include "combat/GameFlow.h"
#include "combat/Hittable.h"
#include "combat/Projectile.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/CameraShake.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/objects/HittableDynamic.h"
#include "level/objects/WorldResource.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionConnections.h"
#include "level/sections/LevelSectionCustomLogics.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionEnviroment.h"
#include "level/sections/LevelSectionHittables.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "level/sections/LevelSectionSpawner.h"
#include "level/sections/LevelSectionWarningArea.h"
#include "level/sections/LevelSnapshot.h"

namespace Quenzo {

namespace {

// Gives null when there is no finder, so callers test the result before reading a setting.
GameConfig* Config() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->GameConfig() : nullptr;
}

// Finds the container among the section's descendants, or makes a child named after it.
template <class T>
T* FindOrCreate(engine::Ref<T>& field, LevelSection& section, const char* name) {
  // A field that is already set ends the call here, so repeated calls neither search nor make a
  // second container.
  if (auto* existing = field.Get()) return existing;
  T* found = section.GetComponentInChildren<T>(true);
  if (!found) {
    auto* child = engine::GameObject::Create(name, &section.transform());
    // The container sits on the section's origin, so a local position means the same in both.
    child->transform().SetLocalPosition(engine::Vector3::zero);
    found = child->AddComponent<T>();
  }
  field = found;
  return found;
}

}  // namespace

// The height is dropped on purpose of the sum: adding this to a local cell moves it in x and z and
// keeps its own y. A section at (10.0, 2.0, 29.9) gives (10, 0, 30).
engine::Vector3Int LevelSection::WorldCell() const {
  const engine::Vector3 p = transform().position();
  return {engine::Mathf::RoundToInt(p.x), 0, engine::Mathf::RoundToInt(p.z)};
}

// Without bounds every cell counts as contained, here and in ContainsLocalPoint. The cell overload
// of IsPositionInsideSection answers false in that case, so the two are not interchangeable before
// the bounds exist.
bool LevelSection::ContainsWorldCell(engine::Vector3Int worldCell) const {
  auto* bounds = _levelSectionBounds.Get();
  return !bounds || bounds->_fullSectionBoundsIntWorld.Contains(worldCell);
}

bool LevelSection::ContainsLocalPoint(engine::Vector3 localPoint) const {
  auto* bounds = _levelSectionBounds.Get();
  return !bounds || bounds->_playableAreaBoundsLocal.Contains(localPoint);
}

engine::Vector3Int LevelSection::ClampToPlayableArea(engine::Vector3Int cell) const {
  auto* bounds = _levelSectionBounds.Get();
  if (!bounds) return cell;
  const engine::BoundsInt& area = bounds->_playableAreaBoundsIntLocal;
  // Max is one past the last cell, hence the -1: with x running from 0 to a Max of 6, a cell at 9
  // is brought to 5.
  return {engine::Mathf::Clamp(cell.x, area.Min().x, area.Max().x - 1),
          engine::Mathf::Clamp(cell.y, area.Min().y, area.Max().y - 1),
          engine::Mathf::Clamp(cell.z, area.Min().z, area.Max().z - 1)};
}

engine::Transform* LevelSection::DroppedParent() const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks ? &bricks->transform() : nullptr;
}

// Without a bricks container the ground height 0 is given, the same as a caller would use for a
// bare column.
int LevelSection::HeightAt(int x, int z) const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks ? bricks->GetHeightAtXZPositionLocal(x, z) : 0;
}

bool LevelSection::IsEnvironmentColumn(int x, int z) const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks && bricks->IsEnvironmentBrickAtXZPositionLocal(x, z);
}

bool LevelSection::IsSpecialBrickAt(engine::Vector3Int cell) const {
  auto* bricks = _levelSectionBricks.Get();
  Brick* brick = bricks ? bricks->GetBrickAtGridPositionLocal(cell) : nullptr;
  // A cell without a brick and a brick without a config both count as not special.
  return brick && brick->_brickConfig && brick->_brickConfig->IsSpecial;
}

// This and the other pathfinding calls that follow do nothing when the section has no pathfinding
// container, so callers need not ask first.
void LevelSection::UpdatePathfindingFor(Hittable& hittable) {
  if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->UpdatePathfindingForDamageable(hittable);
}

void LevelSection::ScanPathfindingWithin(const engine::Bounds& bounds) {
  if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->ScanGraphWithinBounds(bounds);
}

void LevelSection::InitPathfindingGraph() {
  if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->InitPathfinding(*this);
}

engine::Routine LevelSection::RefreshSectionConnections() {
  // The ref is held in the routine itself and tested before the wait, so a section without
  // pathfinding finishes at once.
  engine::Ref<LevelSectionPathfinding> pathfinding = _levelSectionPathfinding;
  if (pathfinding) co_await pathfinding->RefreshSectionNodeConnectionsAndWalkableAreas(false);
}

void LevelSection::RefreshWarning() {
  if (auto* area = _levelSectionWarningArea.Get()) area->RefreshWarning();
}

// Nothing is refreshed for a section without enemies and bricks. The section's members are read
// before the first wait; after it the loop uses its local ref and handle alone, and ends as soon
// as the pathfinding is gone or the refresh has finished.
engine::Routine LevelSection::RefreshPathfindingAfterTurn() {
  const bool hasEnemies = _levelSectionEnemies && _levelSectionEnemies->HasEnemies();
  const bool hasBricks = _levelSectionBricks && _levelSectionBricks->HasBricks();
  engine::Ref<LevelSectionPathfinding> pathfinding = _levelSectionPathfinding;
  if (!pathfinding || !(hasEnemies || hasBricks)) co_return;
  // Run on the pathfinding itself: a teleport may take the section away meanwhile.
  engine::RoutineHandle refresh =
      pathfinding->StartRoutine(pathfinding->RefreshSectionNodeConnectionsAndWalkableAreas(true));
  while (pathfinding && refresh.IsRunning()) co_await engine::NextFrame();
}

void LevelSection::EstablishPathfindingConnectionsBetweenSections() {
  if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->EstablishPathfindingConnectionsBetweenSections();
}

void LevelSection::RefreshEnemyPathfinding() {
  if (auto* enemies = _levelSectionEnemies.Get()) enemies->RefreshEnemyPathfinding();
}

bool LevelSection::HasPathfinding() const {
  // With NewMetaAB on, the presence of enemies decides and the record's own flag is not consulted;
  // otherwise the flag taken over by Init is given.
  if (auto* config = Config(); config && config->NewMetaAB()) {
    auto* enemies = _levelSectionEnemies.Get();
    return enemies && enemies->HasEnemies();
  }
  return _hasPathfinding;
}

// ---------------------------------------------------------------- building and loading

void LevelSection::CreateEmptyFromData(const std::shared_ptr<LevelSectionData>& record) {
  // Takes the grid size and the place and keeps the given record itself, not a copy. No container
  // is made and nothing is built; that is left to Init.
  if (!record) {
    engine::Log::Error("Could not get data from json");
    return;
  }
  _gridSize = record->GridSize;
  transform().SetLocalPosition(record->Position.ToVector3());
  _levelSectionData = record;
}

// A missing quest config is logged and the work goes on, but a missing record ends it before
// anything is changed. Init does not set the grid size or the position; those come from
// CreateEmptyFromData, and both the bounds and the waiting rows depend on them, so that call has
// to come first.
void LevelSection::Init(std::shared_ptr<QuestConfig> questConfig, const std::shared_ptr<LevelSectionData>& record,
                        const GenerationSettings& settings, std::shared_ptr<LevelPartConfig> levelPartConfig) {
  if (!questConfig) engine::Log::Error("Level section Init quest config is null");
  if (!record) {
    engine::Log::Error("Could not get data from json");
    return;
  }
  // Every later step reads a copy, so the part's own record is never changed by play: the
  // environment records, which the bricks container shares, are copied too.
  auto copy = std::make_shared<LevelSectionData>(*record);
  // The list is refilled with new objects made from the source's entries; null entries drop out on
  // the way.
  copy->EnviromentBrickData.clear();
  for (const auto& env : record->EnviromentBrickData)
    if (env) copy->EnviromentBrickData.push_back(std::make_shared<BrickData>(*env));
  _levelSectionData = copy;
  _levelPartConfig = std::move(levelPartConfig);
  _questConfig = std::move(questConfig);
  _uniqueID = copy->UniqueID.value_or("");
  _isCutout = copy->IsCutout;
  _hasPathfinding = copy->HasPathfinding;
  _allowGeneratedEnemies = copy->AllowGeneratedEnemies;
  _movingAimingTrigger = copy->MovingAimingTrigger;
  _aimingTriggerZPosition = copy->AimingTriggerZPosition;
  _attackPlayerZoneDepth = copy->AttackPlayerZoneDepth;

  // The containers have to exist before the lines below use them, and their links to this section
  // have to be set before LoadFromData asks them to build.
  GetOrCreateContainers();
  _levelSectionBricks->Init(*this);
  _levelSectionEnemies->_levelSection = this;
  _levelSectionHittables->_levelSection = this;
  _levelSectionCustomLogics->Init(*this);
  _levelSectionObjects->Init(*this);
  // A container found among the descendants may already hold things; without this they would stay
  // beside what the record builds.
  DestroyContainerContents();
  if (_isPlaying)
    if (const LevelSnapshot* snapshot = Service<LevelSnapshot>::Get()) {
      // The snapshot has to be applied before loading: the completed flag decides whether bricks
      // and enemies are built at all, and the merged objects are the ones LoadFromData activates.
      // Merging into the copy leaves the given record as it was.
      if (snapshot->IsBattleCompleted(_uniqueID)) _battleComplete = true;
      if (const SpawnableObjectsData* saved = snapshot->FindSectionObjects(_uniqueID))
        copy->ObjectsData = SpawnableObjectsData::MergeSnapshot(copy->ObjectsData, *saved);
    }
  LoadFromData(*copy, settings);
}

void LevelSection::DestroyContainerContents() {
  // The containers are used without a test, so GetOrCreateContainers must have run before this.
  _levelSectionBricks->DestroyEverything();
  _levelSectionEnemies->DestroyEverything();
  _levelSectionObjects->DestroyEverything();
  _levelSectionHittables->DestroyEverything();
  _levelSectionCustomLogics->DestroyEverything();
}

// A completed battle skips bricks and enemies, so _battleComplete has to be settled before the
// call. The settings switch off bricks, enemies and objects one by one; custom logics and
// hittables are activated in any case.
void LevelSection::LoadFromData(const LevelSectionData& record, const GenerationSettings& settings) {
  GetOrCreateContainers();
  if (!_battleComplete) {
    if (settings.CreateBricks) _levelSectionBricks->CreateFromData(record);
    if (settings.CreateEnemies) _levelSectionEnemies->CreateFromData(record);
  } else if (settings.CreateBricks) {
    // A won battle comes back without bricks, but its ground (holes, liquid, walls) is the
    // same as on a fresh build.
    _levelSectionBricks->AddEnviromentBricksFromData(record);
  }
  _levelSectionCustomLogics->Activate(record);
  _levelSectionHittables->Activate(record);
  // The waiting table is built by a routine, and one is started just while playing and when the
  // object is active in its hierarchy. Without it the table keeps its former size.
  if (_isPlaying && gameObject().activeInHierarchy()) StartRoutine(EstablishOutsideDamageables());
  _active = true;
  CalculateLevelSectionBounds();
  // The warning area is placed from the playable bounds and needs bricks or enemies to be present,
  // so this comes after both the building and the bounds.
  if (record.IsBattle) GetOrCreateBattleOnlyContainers();
  if (settings.CreateObjects) _levelSectionObjects->Activate(record.ObjectsData);
}

// An area already among the descendants is used before a new one is made from the prefab. When the
// prefab is not set or its template does not exist, the section goes without an area, which is why
// RefreshWarning tests for it.
void LevelSection::GetOrCreateBattleOnlyContainers() {
  const bool hasBricks = _levelSectionBricks && _levelSectionBricks->HasBricks();
  const bool hasEnemies = _levelSectionEnemies && _levelSectionEnemies->HasEnemies();
  if (!hasBricks && !hasEnemies) return;
  if (!_levelSectionWarningArea) _levelSectionWarningArea = GetComponentInChildren<LevelSectionWarningArea>(true);
  if (!_levelSectionWarningArea) {
    auto* finder = ConfigFinder::Instance();
    const auto* prefabs = finder ? finder->PrefabsConfig() : nullptr;
    if (!prefabs || prefabs->LevelSectionWarningAreaPrefab.empty() ||
        !engine::Templates::Exists(prefabs->LevelSectionWarningAreaPrefab.name))
      return;
    engine::GameObject* go = prefabs->LevelSectionWarningAreaPrefab.Instantiate(&transform());
    _levelSectionWarningArea = go->GetComponent<LevelSectionWarningArea>();
    if (!_levelSectionWarningArea) _levelSectionWarningArea = go->AddComponent<LevelSectionWarningArea>();
  }
  LevelSectionWarningArea& area = *_levelSectionWarningArea;
  const engine::Bounds box = _levelSectionBounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
  const engine::Vector3 size = box.Size();
  // Turned this way, the area's own x runs along the section's depth, so the scale takes size.z
  // first. A playable box 6 wide and 10 deep gives a scale of (10.75, 6, 1).
  area.transform().SetLocalRotation(engine::Quaternion::Euler(90, 90, 0));
  area.transform().SetPosition({box.center.x, -0.499f, box.center.z + 0.5f});
  area.transform().SetLocalScale({size.z + 0.75f, size.x, 1});
  area.Init(*this);
  // Switched off once Init is done, so building a section does not show the warning.
  area.gameObject().SetActive(false);
}

// May be called at any time and as often as needed: what exists is kept. The Init calls of the
// connections and the spawner are repeated on each call, however. The containers are child
// objects, while the bounds and the spawner are components of the section's own object.
void LevelSection::GetOrCreateContainers() {
  FindOrCreate(_levelSectionBricks, *this, "LevelSectionBricks");
  FindOrCreate(_levelSectionEnemies, *this, "LevelSectionEnemies");
  FindOrCreate(_levelSectionHittables, *this, "LevelSectionHittables");
  FindOrCreate(_levelSectionObjects, *this, "LevelSectionObjects");
  FindOrCreate(_levelSectionEnviroment, *this, "LevelSectionEnviroment");
  FindOrCreate(_levelSectionPathfinding, *this, "LevelSectionPathfinding");
  FindOrCreate(_levelSectionCustomLogics, *this, "LevelSectionCustomLogics");
  FindOrCreate(_levelSectionConnections, *this, "LevelSectionConnections")->Init(*this);
  if (!_levelSectionBounds) {
    _levelSectionBounds = GetComponent<LevelSectionBounds>();
    if (!_levelSectionBounds) _levelSectionBounds = gameObject().AddComponent<LevelSectionBounds>();
  }
  if (!_levelSectionSpawner) {
    _levelSectionSpawner = GetComponent<LevelSectionSpawner>();
    if (!_levelSectionSpawner) _levelSectionSpawner = gameObject().AddComponent<LevelSectionSpawner>();
  }
  _levelSectionSpawner->Init(*this);
  // A caller such as CreateJsonAndData can arrive without Init having run; the bricks still get
  // their link to the section, and a link already set is left alone.
  if (!_levelSectionBricks->_levelSection) _levelSectionBricks->_levelSection = this;
}

// With a record the bounds come from it and from the section's present world cell, so a section
// that is moved afterwards needs them calculated again. Without a record they are generated from
// the section itself.
void LevelSection::CalculateLevelSectionBounds() {
  GetOrCreateContainers();
  if (_levelSectionData)
    _levelSectionBounds->CalculateSectionBounds(*_levelSectionData, WorldCell());
  else
    _levelSectionBounds->GenerateBounds(*this);
}

// Sections that are not battles get no trigger, and Update's completion test depends on one, so
// those sections never complete through it. A second call keeps the existing trigger and only
// places it again.
void LevelSection::InitiateAimingTrigger() {
  if (!_levelSectionData || !_levelSectionData->IsBattle) return;
  if (!_aimingTrigger) {
    auto* finder = ConfigFinder::Instance();
    auto* prefabs = finder ? finder->PrefabsConfig() : nullptr;
    engine::GameObject* go = prefabs && !prefabs->AimingTriggerPrefab.empty()
                                 ? prefabs->AimingTriggerPrefab.Instantiate(&transform())
                                 : nullptr;
    if (!go) {
      // Without a template: a bare line facing the player, as the template's is.
      go = engine::GameObject::Create("AimingTrigger", &transform());
      go->SetTag("FireModeTrigger");
      go->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
      go->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back));
    }
    _aimingTrigger = go->GetComponent<AimingTrigger>();
    if (!_aimingTrigger) _aimingTrigger = go->AddComponent<AimingTrigger>();
    _aimingTrigger->Init(*this);
  }
  // A moving line is placed from the nearest target. With the section at world z 0, a trigger
  // position of 3 and a zone depth of 2, a target at z 20 gives row 20 - 2 - 3 = 15, and one at z
  // 6 gives 1, which FollowingAimingRow raises to 3. With no target left the line is not moved.
  if (_movingAimingTrigger) {
    if (Hittable* closest = GetClosestDamageableZ<Hittable>())
      _aimingTrigger->Move(FollowingAimingRow(engine::Mathf::RoundToInt(closest->Position().z) -
                                              _attackPlayerZoneDepth - _aimingTriggerZPosition),
                           false);
  } else {
    _aimingTrigger->Move(WorldCell().z + _aimingTriggerZPosition, false);
  }
  // A section restored as completed still gets its trigger, but switched off as SectionComplete
  // would have left it.
  if (_battleComplete) _aimingTrigger->gameObject().SetActive(false);
}

// A line that follows the bricks stops at its own row: nearer the player its attack zone
// would leave the playable rows, and bricks rolling out of them would be removed instead of
// attacking.
int LevelSection::FollowingAimingRow(int row) const { return std::max(row, WorldCell().z + _aimingTriggerZPosition); }

// Has the containers look up their contents again, for a section whose objects were placed without
// being built from a record.
void LevelSection::FindEverything() {
  GetOrCreateContainers();
  _levelSectionBricks->FindBricks(*this);
  _levelSectionEnemies->FindEnemies(*this);
  _levelSectionObjects->FindObjects(this);
  _levelSectionHittables->FindHittables();
  _levelSectionCustomLogics->FindLogics();
}

// The order matters: the new record is made from this section, so the containers must have found
// their contents first. The section then adopts that record, and the caller shares the same
// object.
std::pair<std::string, std::shared_ptr<LevelSectionData>> LevelSection::CreateJsonAndData() {
  GetOrCreateContainers();
  FindEverything();
  auto record = std::make_shared<LevelSectionData>(this);
  _levelSectionData = record;
  return {record->ToJson(), record};
}

// The id is also the key under which the snapshot is asked for this section's battle and objects.
// Init overwrites it with the record's id.
void LevelSection::SetNewUniqueID(const std::string& id) {
  _uniqueID = id;
  gameObject().SetName("LevelSection-" + id);
}

// The letters are drawn one by one and nothing compares the result with texts given before, so a
// repeat is possible. A length of 0 or less gives an empty text.
std::string LevelSection::CreateRandomString(int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>('a' + engine::Random::Range(0, 26)));
  return out;
}

void LevelSection::Update() {
  auto* controller = Service<GameFlow>::Get();
  // _active is set by LoadFromData, so a section that has not been loaded does nothing here, nor
  // does any section while no game is in progress.
  if (!controller || !controller->IsGameInProgress() || !_active) return;
  auto* config = Config();
  // Unless the config keeps the line static, it follows the nearest brick each frame; enemies and
  // hittables do not move it here. With no brick left it stays where it is.
  if (_aimingTrigger && !(config && config->UseStaticAimingTrigger))
    if (Brick* closest = GetClosestDamageableZ<Brick>())
      _aimingTrigger->Move(
          FollowingAimingRow(engine::Mathf::RoundToInt(closest->Position().z) - _aimingTriggerZPosition), true);
  // SectionComplete sets _battleComplete, so this test lets it run once. CompleteCheck comes last
  // because it walks the bricks and enemies.
  if (_aimingTrigger && !_battleComplete && CompleteCheck()) SectionComplete();
}

// ---------------------------------------------------------------- turn and completion

void LevelSection::BattleBegin() {
  // Enemies and custom logics are told of the beginning once in the section's life, whereas the
  // begun flag and the turn count are set again on every call.
  if (!_battleBegunOnce) {
    _battleBegunOnce = true;
    if (auto* enemies = _levelSectionEnemies.Get()) enemies->BattleBegin();
    if (auto* logics = _levelSectionCustomLogics.Get()) logics->ForEach([](CustomSectionLogic& l) { l.BattleBegin(); });
  }
  _hasBattleBegun = true;
  _currentTurn = 1;
}

void LevelSection::EnemyTurnBegin() {
  if (auto* logics = _levelSectionCustomLogics.Get())
    logics->ForEach([](CustomSectionLogic& l) { l.EnemyTurnBegin(); });
}

void LevelSection::PreBricksRoll() {
  if (auto* bricks = _levelSectionBricks.Get()) bricks->PreBricksRoll();
}

bool LevelSection::HasAliveEnemies() const {
  auto* enemies = _levelSectionEnemies.Get();
  return enemies && enemies->HasAliveEnemies();
}

void LevelSection::EnemyTurnStart() {
  if (auto* enemies = _levelSectionEnemies.Get()) enemies->EnemyTurnStart();
}

engine::Routine LevelSection::RollBricks(int rollCount) {
  auto* bricks = _levelSectionBricks.Get();
  // The container's routine is handed to the caller unstarted by this method; without a container
  // an empty Routine takes its place.
  return bricks ? bricks->RollBricks(rollCount) : engine::Routine{};
}

void LevelSection::EnemyLateTurnStart() {
  if (auto* enemies = _levelSectionEnemies.Get()) enemies->EnemyLateTurnStart();
}

bool LevelSection::BricksAreDoingSpecialRoutine() const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks && bricks->BricksAreDoingSpecialRoutine();
}

bool LevelSection::EnemiesAreDoingSpecialRoutine() const {
  auto* enemies = _levelSectionEnemies.Get();
  // Enemies still waiting outside the section are not asked, so they cannot hold up a turn.
  if (!enemies) return false;
  // A dead enemy's routine may still be winding down; it holds no turn.
  for (const auto& ref : enemies->EnemiesInsideSection())
    if (const Hittable* enemy = ref.Get(); enemy && enemy->Alive() && enemy->IsDoingSpecialRoutine()) return true;
  return false;
}

bool LevelSection::CustomLogicsAreDoingSpecialRoutine() const {
  auto* logics = _levelSectionCustomLogics.Get();
  return logics && logics->CustomLogicsAreDoingSpecialRoutine();
}

void LevelSection::PostBricksRolled() {
  if (auto* logics = _levelSectionCustomLogics.Get())
    logics->ForEach([](CustomSectionLogic& l) { l.PostBricksRolled(); });
}

void LevelSection::EnemyTurnEnd() {
  if (auto* logics = _levelSectionCustomLogics.Get()) logics->ForEach([](CustomSectionLogic& l) { l.EnemyTurnEnd(); });
}

// One living thing that is needed for completion is enough to answer false, whether it stands
// inside or still waits outside; a section is not won while needed rows have yet to drop in. With
// nothing needed left, or no containers, the answer is true.
bool LevelSection::CompleteCheck() const {
  if (auto* bricks = _levelSectionBricks.Get()) {
    for (const auto* list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
      for (const auto& ref : *list) {
        const Brick* b = ref.Get();
        // A brick without a config is treated as one that can take damage, so it holds the section
        // open rather than being passed over.
        if (b && b->Alive() && (!b->_brickConfig || b->_brickConfig->CanTakeDamage) && b->IsNeededForComplete())
          return false;
      }
  }
  if (auto* enemies = _levelSectionEnemies.Get()) {
    for (const auto* list : {&enemies->EnemiesInsideSection(), &enemies->EnemiesOutsideSection()})
      for (const auto& ref : *list)
        if (const Hittable* e = ref.Get(); e && e->Alive() && e->IsNeededForComplete()) return false;
  }
  return true;
}

void LevelSection::SectionComplete() {
  // Set before anything else, so that Update does not complete the section a second time and
  // whatever the calls below set off already sees a finished battle.
  _battleComplete = true;
  if (auto* trigger = _aimingTrigger.Get()) trigger->gameObject().SetActive(false);
  if (auto* bricks = _levelSectionBricks.Get()) bricks->SectionComplete();
  if (auto* enviroment = _levelSectionEnviroment.Get()) enviroment->SectionComplete();
  if (gameObject().activeInHierarchy()) StartRoutine(MakeResourcesCollectableRoutine());
  MakeSpawnedProjectilesCollectable();
  if (auto* logics = _levelSectionCustomLogics.Get())
    logics->ForEach([](CustomSectionLogic& l) { l.BattleComplete(); });
}

void LevelSection::AddWorldResourceToCache(WorldResource& worldResource) {
  // The list holds refs and is not pruned: a resource that is destroyed later leaves an empty
  // entry, which the collecting routine skips.
  _worldResourcesInSection.emplace_back(&worldResource);
}

void LevelSection::MakeResourcesCollectable() {
  if (gameObject().activeInHierarchy()) StartRoutine(MakeResourcesCollectableRoutine());
}

// Releases resources as a wave from the player's end, one row after another. Rows with nothing in
// them cost no wait, and a resource lying before row 0 or beyond the last row is not touched.
engine::Routine LevelSection::MakeResourcesCollectableRoutine() {
  const int originZ = WorldCell().z;
  for (int z = 0; z < _gridSize.y; ++z) {
    bool any = false;
    // By index, re-reading the list: a resource may be added or destroyed between rows.
    for (std::size_t i = 0; i < _worldResourcesInSection.size(); ++i) {
      WorldResource* resource = _worldResourcesInSection[i].Get();
      if (!resource) continue;
      // Floor puts a resource into the row it has passed: with the section at z 30, one at 34.6
      // lies in row 4. The place is read again for each row, since resources may move during the
      // waits.
      const int row = engine::Mathf::FloorToInt(resource->transform().position().z - static_cast<float>(originZ));
      if (row != z) continue;
      resource->SetTransparent(false);
      resource->Bounce();
      any = true;
    }
    if (any) co_await engine::WaitForSeconds(0.05f);
  }
}

void LevelSection::MakeSpawnedProjectilesCollectable() {
  auto* objects = _levelSectionObjects.Get();
  if (!objects) return;
  // A copy: a ball made collectable may leave the list.
  const auto balls = objects->GroundProjectiles();
  for (const auto& ref : balls)
    if (Projectile* ball = ref.Get(); ball && ball->IsWaitingUntilLevelCompleteToCollect())
      ball->MakeCollectableAfterLevelComplete();
}

// Kills what is alive inside the section, nearest to `origin` first, by dealing each target its
// whole remaining health. Things waiting outside are not touched.
engine::Routine LevelSection::DestroyAllDamageablesRoutine(engine::Vector3 origin, DamageType damageType) {
  Battle::PlaySound("LargeVibration");
  engine::CameraShake::ShakeAllCameras();
  auto found = GetAliveDamageablesInSection();
  std::stable_sort(found.begin(), found.end(), [&](Hittable* a, Hittable* b) {
    return engine::Distance(a->Position(), origin) < engine::Distance(b->Position(), origin);
  });
  // The waits below span frames in which a target may be destroyed, so the plain pointers are
  // turned into refs before the first one, and each target is tested again when its turn comes.
  std::vector<engine::Ref<Hittable>> targets(found.begin(), found.end());
  for (auto& ref : targets) {
    Hittable* target = ref.Get();
    if (!target || !target->Alive()) continue;
    target->AddDamage(target->Health(), damageType, std::nullopt, false);
    co_await engine::WaitForSeconds(0.025f);
  }
}

// ---------------------------------------------------------------- waiting rows and drop-in

std::vector<engine::Vector3Int> LevelSection::DamageableEnterLevelSectionPositions() const {
  std::vector<engine::Vector3Int> cells;
  cells.reserve(_damageableArrayOutsideSection.size());
  const int y = engine::Mathf::RoundToInt(transform().localPosition().y);
  // In the grid size, y is the depth. With a depth of 12 and an offset of 1 things enter at row
  // 10. There is one entry cell for each column of the waiting table, so the result is empty until
  // that table exists.
  const int z = _gridSize.y - 1 - _damageableEnterSectionOffset;
  for (int x = 0; x < static_cast<int>(_damageableArrayOutsideSection.size()); ++x) cells.push_back({x, y, z});
  return cells;
}

engine::Routine LevelSection::EstablishOutsideDamageables() {
  int maxZ = 0, maxY = 0;
  if (auto* bricks = _levelSectionBricks.Get())
    for (const auto& ref : bricks->BricksOutsideSection())
      if (Brick* b = ref.Get()) {
        maxZ = std::max(maxZ, b->GridPosition().z);
        maxY = std::max(maxY, b->GridPosition().y);
      }
  if (auto* enemies = _levelSectionEnemies.Get())
    for (const auto& ref : enemies->EnemiesOutsideSection())
      if (const BoardEnemy* e = ref.Get()) {
        maxZ = std::max(maxZ, static_cast<int>(e->RecordOnBoard().GridPosition.z));
        maxY = std::max(maxY, static_cast<int>(e->RecordOnBoard().GridPosition.y));
      }
  // Authored records may place things absurdly far; the table never grows past this.
  constexpr int cMaxWaitingRows = 256;
  // The first waiting row is the one just past the grid. With a depth of 12 and the furthest thing
  // at z 14 there are 14 - 12 + 1 = 3 rows, for z 12, 13 and 14; with nothing past the grid there
  // are none.
  const int rows = std::clamp(maxZ - _gridSize.y + 1, 0, cMaxWaitingRows);
  const int levels = std::clamp(maxY + 1, 1, LevelSectionBricks::cMaxStackLevels);
  // The table is indexed by column, then row, then level, and starts out empty. It has to have its
  // full size before things are parked, because WaitOutside refuses a cell without a slot.
  _damageableArrayOutsideSection.assign(
      static_cast<std::size_t>(std::max(0, _gridSize.x)),
      std::vector<std::vector<engine::Ref<Hittable>>>(
          static_cast<std::size_t>(rows), std::vector<engine::Ref<Hittable>>(static_cast<std::size_t>(levels))));
  co_await engine::NextFrame();
  // Parking a thing may append to a container's outside list through
  // AddDamageableOutsideLevelSection, so the loop that parks them runs over a list of its own.
  std::vector<engine::Ref<Hittable>> waiting;
  if (auto* bricks = _levelSectionBricks.Get())
    for (const auto& ref : bricks->BricksOutsideSection()) waiting.emplace_back(ref.Get());
  if (auto* enemies = _levelSectionEnemies.Get())
    for (const auto& ref : enemies->EnemiesOutsideSection()) waiting.emplace_back(ref.Get());
  for (auto& ref : waiting)
    if (Hittable* h = ref.Get()) h->SetOutsideLevelSection();
}

void LevelSection::AddDamageableOutsideLevelSection(Brick& brick) {
  // A brick parked from elsewhere than the record joins the waiting list too, so the
  // completion check still sees it.
  if (auto* bricks = _levelSectionBricks.Get();
      bricks && std::none_of(bricks->_bricksOutsideSection.begin(), bricks->_bricksOutsideSection.end(),
                             [&](const engine::Ref<Brick>& b) { return b.Get() == &brick; }))
    bricks->_bricksOutsideSection.emplace_back(&brick);
  // A brick with custom boxes waits under the cell of its first box; any other waits under the
  // corner of its bounds.
  const engine::Vector3Int cell = brick.UsesCustomShapeBounds() && !brick.CustomBrickBounds().empty()
                                      ? brick.CustomBrickBounds().front().position
                                      : brick.DamageableBounds().position;
  WaitOutside(brick, cell, "brick '" + brick.ID() + "'");
}

void LevelSection::AddDamageableOutsideLevelSection(BoardEnemy& enemy) {
  if (auto* enemies = _levelSectionEnemies.Get();
      enemies && std::none_of(enemies->_enemiesOutsideSection.begin(), enemies->_enemiesOutsideSection.end(),
                              [&](const engine::Ref<BoardEnemy>& e) { return e.Get() == &enemy; }))
    enemies->_enemiesOutsideSection.emplace_back(&enemy);
  // The cell is the one in the enemy's record rather than where its object stands. The record
  // holds fractions, so each axis is rounded.
  const engine::Vector3 p = enemy.RecordOnBoard().GridPosition;
  WaitOutside(enemy, {engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y), engine::Mathf::RoundToInt(p.z)},
              "enemy '" + enemy.RecordOnBoard().ID.value_or("") + "'");
}

// Turns a cell into table indices: with a depth of 12, cell (3, 0, 13) goes to column 3, row 1,
// level 0. The tests run from the outside in, so an inner list is looked at after its index is
// known to exist. A refused thing stays in the container's outside list, where CompleteCheck still
// counts it.
void LevelSection::WaitOutside(Hittable& hittable, engine::Vector3Int cell, const std::string& kind) {
  const int x = cell.x, row = cell.z - _gridSize.y, y = cell.y;
  // The cell comes from an authored record: a slot the table does not have is refused.
  const bool fits = x >= 0 && x < static_cast<int>(_damageableArrayOutsideSection.size()) && row >= 0 &&
                    row < static_cast<int>(_damageableArrayOutsideSection[x].size()) && y >= 0 &&
                    y < static_cast<int>(_damageableArrayOutsideSection[x][row].size());
  if (!fits) {
    engine::Log::Error("[LevelSection] Waiting " + kind + " at (" + std::to_string(cell.x) + ", " +
                       std::to_string(cell.y) + ", " + std::to_string(cell.z) + ") has no slot in section '" +
                       _uniqueID + "'; it stays outside");
    return;
  }
  // A slot holds one thing; a second one parked on the same cell takes the first one's place in
  // the table.
  _damageableArrayOutsideSection[x][row][y] = &hittable;
}

engine::Routine LevelSection::AddDamageablesToLevelSectionRoutine() {
  // With a depth of 12, an offset of 1 and the furthest thing at row 7, 12 - 2 - 7 = 3 rows may
  // drop, and they land on rows 8, 9 and 10. A count of 0 or less drops nothing.
  const int depth = _gridSize.y;
  int rows = 0;
  if (Hittable* furthest = GetFurthestDamageableZ<Hittable>())
    rows = depth - 2 * _damageableEnterSectionOffset - furthest->GridPosition().z;
  else
    // A shallow board leaves no rows by this count; with nothing left on it the waiting
    // things would never come and the battle could never be won, so at least one row drops.
    rows = std::max(1, depth - _damageableEnterSectionOffset - _aimingTriggerZPosition - 3 - _attackPlayerZoneDepth);
  const bool anyWaiting = std::any_of(_damageableArrayOutsideSection.begin(), _damageableArrayOutsideSection.end(),
                                      [](const auto& column) { return !column.empty(); });
  if (!anyWaiting) co_return;
  for (int repeat = 0; repeat < rows; ++repeat) {
    // Room is asked for the whole batch before any of it drops. A pass without room drops nothing
    // and the next pass asks again.
    if (!CheckRowsHaveSpaceToEnterSection(rows)) continue;
    for (int k = 0; k < rows; ++k) {
      const auto entries = DamageableEnterLevelSectionPositions();
      for (std::size_t c = 0; c < _damageableArrayOutsideSection.size() && c < entries.size(); ++c) {
        auto& column = _damageableArrayOutsideSection[c];
        if (column.empty() || column.front().empty()) continue;
        const engine::Vector3Int entry = entries[c];
        // The first row to drop goes nearest to the player and each later one a row further back,
        // ending on the entry row: with 3 rows and an entry at 10, k = 0, 1, 2 gives 8, 9, 10.
        const int row = entry.z + k - rows + 1;
        int level = entry.y;
        std::vector<engine::Ref<Hittable>> front = column.front();
        for (std::size_t slot = 0; slot < front.size(); ++slot) {
          if (Hittable* h = front[slot].Get()) {
            h->SpawnIntoLevelSection(SpawnMode::DropIn, {entry.x, level, row}, false);
            // The next thing stands on top of this one. With a thing of height 2 in slot 0, an
            // empty slot 1 and another thing in slot 2, the level goes from 0 to 2, stays at 2 and
            // places the third at level 2.
            level += std::max(1, h->DamageableBounds().size.y);
          } else {
            // An empty level lifts what follows, unless a tall thing below already covers it.
            level = std::max(level, entry.y + static_cast<int>(slot) + 1);
          }
        }
        // Read from the copied row, since the next line removes that row from the table. Removing
        // it brings the next waiting row to the front for the next k, and a column pauses just
        // when something stood at its ground level.
        const bool groundHeld = static_cast<bool>(front.front());
        column.erase(column.begin());
        if (groundHeld) co_await engine::WaitForSeconds(0.05f);
      }
    }
  }
}

bool LevelSection::CheckRowsHaveSpaceToEnterSection(int rowCount) const {
  auto* bricks = _levelSectionBricks.Get();
  if (!bricks) return true;
  const auto entries = DamageableEnterLevelSectionPositions();
  // Only ground level is looked at, and a brick that is being carried does not block, as it is not
  // resting on the cell.
  auto blockedBy = [&](int x, int z) {
    Brick* b = bricks->GetAliveBrickInsideSectionAtGridPositionLocal(x, 0, z);
    return b && !b->IsBeingCarried();
  };
  for (int r = 0; r < rowCount; ++r) {
    for (std::size_t c = 0; c < entries.size() && c < _damageableArrayOutsideSection.size(); ++c) {
      const auto& column = _damageableArrayOutsideSection[c];
      if (static_cast<int>(column.size()) <= r || column[r].empty()) continue;
      Hittable* t = column[r].front().Get();
      const engine::Vector3Int e = entries[c];
      // An empty ground slot still needs its entry cell clear. A thing that gives no RoomToEnter
      // is not tested at all.
      if (!t) {
        if (blockedBy(e.x, e.z)) return false;
      } else if (const std::optional<engine::Vector3Int> room = t->RoomToEnter()) {
        const engine::Vector3Int size = *room;
        // The room reaches from the entry cell to higher x and towards the player: a size of 2 by
        // 3 at (4, 10) covers x 4 to 5 and z 10 to 8.
        for (int dx = 0; dx < size.x; ++dx)
          for (int dz = 0; dz < size.z; ++dz) {
            if (blockedBy(e.x + dx, e.z - dz)) return false;
            if (bricks->IsEnvironmentBrickAtXZPositionLocal(e.x + dx, e.z - dz)) {
              engine::Log::Error("[LevelSection] Environment brick blocking: " + t->gameObject().name() +
                                 ".. this shouldn't happen!");
              return false;
            }
          }
      }
    }
  }
  return true;
}

// Follows rows for as long as they hold something at least 2 deep, which would be torn apart if
// its rows dropped separately. The result is the index of the last connected row: starting at 0,
// with a thing 2 deep in row 0 and nothing deep in row 1, it is 1. A row with nothing deep gives
// itself.
int LevelSection::GetCountOfRowsConnectedToRow(int row) const {
  // Rows past a column's end have nothing deep in them, so the count stops there.
  for (int r = row;; ++r) {
    int deepest = 0;
    bool anyRow = false;
    for (const auto& column : _damageableArrayOutsideSection) {
      if (r < 0 || r >= static_cast<int>(column.size())) continue;
      anyRow = true;
      for (const auto& slot : column[r])
        if (Hittable* h = slot.Get()) deepest = std::max(deepest, h->DamageableBounds().size.z);
    }
    if (!anyRow || deepest < 2) return r;
  }
}

bool LevelSection::HasAliveDamageablesInsideSection() const {
  auto* bricks = _levelSectionBricks.Get();
  if (!bricks) return false;
  // A brick counts here when it has a config that lets it take damage; one without a config is
  // passed over, which differs from CompleteCheck.
  for (const auto& ref : bricks->BricksInsideSection())
    if (const Brick* b = ref.Get(); b && b->Alive() && b->_brickConfig && b->_brickConfig->CanTakeDamage) return true;
  if (auto* enemies = _levelSectionEnemies.Get())
    for (const auto& ref : enemies->EnemiesInsideSection())
      if (ref && ref->Alive()) return true;
  return false;
}

// Any living brick or enemy in the waiting lists counts, with no look at its config. Both
// containers have to exist, or the answer is false.
bool LevelSection::HasAliveDamageablesOutsideSection() const {
  auto* bricks = _levelSectionBricks.Get();
  auto* enemies = _levelSectionEnemies.Get();
  if (!bricks || !enemies) return false;
  for (const auto& ref : bricks->BricksOutsideSection())
    if (ref && ref->Alive()) return true;
  for (const auto& ref : enemies->EnemiesOutsideSection())
    if (ref && ref->Alive()) return true;
  return false;
}

void LevelSection::SquashEnemiesWithin(const engine::BoundsInt& box) {
  auto* enemies = _levelSectionEnemies.Get();
  if (!enemies) return;
  // The callback gives true to go on to the next cell, so the whole box is covered and not just
  // the first enemy found.
  GridBox::ForEachCell(box, [&](engine::Vector3Int cell) {
    if (auto* enemy = enemies->GetAliveEnemyInsideSectionAtGridPositionLocal(cell)) enemy->Squash();
    return true;
  });
}

void LevelSection::ShiftStackAboveRisingBrick(Brick& riser, float duration) {
  auto* bricks = _levelSectionBricks.Get();
  if (!bricks) return;
  // The bounds serve twice: they pick out the stack to move, and their height is the distance it
  // moves. A riser 2 high lifts what is above it by 2 levels.
  const engine::BoundsInt bounds = riser.DamageableBounds();
  auto stack = bricks->GetFullBrickStackWithinBounds(bounds);
  // The riser already stands in its cells; it rises by its own tween.
  std::erase(stack, &riser);
  bricks->ShiftBricksUp(stack, duration, bounds.size.y);
}

void LevelSection::AddProjectile(Projectile& projectile) {
  if (auto* objects = _levelSectionObjects.Get()) objects->AddProjectile(projectile);
}

int LevelSection::BrickRowsLeft() const {
  auto* bricks = _levelSectionBricks.Get();
  if (!bricks) return 0;
  // A set counts each row once: three living bricks on row 4 and one waiting on row 13 give 2. A
  // brick counts for the row of its grid position alone, however deep it is.
  std::set<int> rows;
  for (const auto* list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
    for (const auto& ref : *list)
      if (const Brick* brick = ref.Get(); brick && brick->Alive()) rows.insert(brick->GridPosition().z);
  return static_cast<int>(rows.size());
}

// Gives the distinct ids of living special bricks, inside and waiting, so several bricks of one
// kind appear once.
std::set<std::string> LevelSection::SpecialBrickKindsLeft() const {
  std::set<std::string> ids;
  auto* bricks = _levelSectionBricks.Get();
  if (!bricks) return ids;
  for (const auto* list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
    for (const auto& ref : *list)
      if (const Brick* b = ref.Get(); b && b->Alive() && b->BrickConfig() && b->BrickConfig()->IsSpecial)
        ids.insert(b->ID());
  return ids;
}

// ---------------------------------------------------------------- kills, falls and area damage

void LevelSection::OnDamageableKilled(Hittable& killed) {
  // Opens the killed thing's cells to pathfinding when there are enemies to use it, then lets what
  // stood above the killed thing come down by a level.
  auto* enemies = _levelSectionEnemies.Get();
  if (enemies && enemies->HasEnemies())
    if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->UpdatePathfindingForDamageable(killed);
  const engine::Vector3Int k = killed.DamageableBounds().position;
  // Nothing falls for a kill in the rows of the attack zone or nearer. With a trigger position of
  // 3 and a zone depth of 2 that means rows up to 4.
  if (k.z <= _aimingTriggerZPosition + _attackPlayerZoneDepth - 1) return;
  auto* bricks = _levelSectionBricks.Get();
  auto* hittables = _levelSectionHittables.Get();
  for (const auto& box : killed.Footprint()) {
    GridBox::ForEachCell(box, [&](engine::Vector3Int cell) {
      if (bricks) {
        for (Brick* b : bricks->GetAliveBricksInsideSectionAtXZPositionLocal(cell.x, cell.z)) {
          const engine::BoundsInt bb = b->DamageableBounds();
          if (bb.position.y <= k.y) continue;
          // A brick of one column and one row has nothing else to rest on and falls directly. A
          // larger one may still be held up by a neighbour of the killed thing, so the cells below
          // its whole footprint are searched first.
          bool falls = bb.size.x <= 1 && bb.size.z < 2;
          if (!falls) {
            falls = true;
            for (const auto& own : b->Footprint())
              GridBox::ForEachCell(own, [&](engine::Vector3Int c) {
                Brick* under = bricks->GetAliveBrickInsideSectionAtGridPositionLocal(c.x, c.y - 1, c.z);
                // The cell under a tall brick's upper part belongs to the brick itself and must
                // not count as support. One other living brick below is enough to hold it, and
                // giving false then ends the walk over that box.
                if (under && under != b) falls = false;
                return falls;
              });
          }
          if (falls) b->DecreaseYLevel();
        }
      }
      if (hittables)
        if (HittableDynamic* h = hittables->GetAliveHittableAtXZPositionLocal(cell.x, cell.z);
            h && h->DamageableBounds().position.y > k.y)
          h->DecreaseYLevel();
      if (enemies)
        for (Hittable* e : enemies->GetAliveEnemiesInsideSectionAtXZPositionLocal(cell.x, cell.z))
          if (e->DamageableBounds().position.y > k.y) e->DecreaseYLevel();
      return true;
    });
  }
}

void LevelSection::StartAreaDamageRoutine(engine::Vector3 worldPosition, float radius, float damageAmount,
                                          DamageType damageType, bool instantKill, bool fallOffDamage) {
  // A section that is not active in its hierarchy deals no damage at all; the call is dropped, not
  // put off.
  if (!gameObject().activeInHierarchy()) return;
  StartRoutine(AreaDamageRoutine(worldPosition, radius, damageAmount, damageType, instantKill, fallOffDamage));
}

engine::Routine LevelSection::AreaDamageRoutine(engine::Vector3 centre, float radius, float amount,
                                                DamageType damageType, bool instantKill, bool fallOffDamage) {
  Battle::PlaySound("LargeVibration");
  engine::CameraShake::ShakeAllCameras();
  const engine::Vector3Int worldCell = WorldCell();
  auto found = GetAliveDamageablesInRadius(centre, radius);
  std::vector<std::pair<float, engine::Ref<Hittable>>> targets;
  targets.reserve(found.size());
  // Distances are taken to the nearest point of each target rather than its middle, so a large
  // thing is reached when its edge is. The sort makes the damage spread outwards from the centre.
  for (Hittable* h : found) targets.emplace_back(engine::Distance(h->NearestPointTo(centre, worldCell), centre), h);
  std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [unused, ref] : targets) {
    Hittable* target = ref.Get();
    if (!target || !target->Alive()) continue;
    // Measured again for each target, because things may have fallen or moved during the waits
    // since the list was made. One that is now out of reach is left out.
    const float d = engine::Distance(target->NearestPointTo(centre, worldCell), centre);
    if (d >= radius) continue;
    const float t = radius > 0 ? d / radius : 1.0f;
    // With falloff, an amount of 100 and a radius of 4, a distance of 0.2 gives 90, a distance of
    // 1 gives 75 and a distance of 3 gives 25. Without falloff the full amount is dealt anywhere
    // within the radius.
    const float damage = fallOffDamage ? amount * (t < 0.1f ? 0.9f : 1.0f - std::min(t, 1.0f)) : amount;
    target->AddDamage(damage, damageType, std::nullopt, false);
    // A shield is hit on top of its owner, with the damage worked out for the owner, when its own
    // position lies within the radius.
    if (Hittable* shield = target->Shield(); shield && engine::Distance(shield->Position(), centre) < radius)
      shield->AddDamage(damage, damageType, std::nullopt, false);
    // instantKill does not change the damage; it removes the pauses, so all targets are hit in one
    // go.
    if (!instantKill) co_await engine::WaitForSeconds(0.025f);
  }
}

std::vector<Hittable*> LevelSection::GetAliveDamageablesInRadius(engine::Vector3 centre, float radius) const {
  std::vector<Hittable*> out;
  const engine::Vector3Int worldCell = WorldCell();
  if (auto* bricks = _levelSectionBricks.Get(); bricks && bricks->HasAliveBricks()) {
    for (const auto& ref : bricks->BricksInsideSection()) {
      Brick* b = ref.Get();
      if (!b || !b->Alive()) continue;
      bool near = false;
      for (const auto& box : b->Footprint())
        GridBox::ForEachCell(box, [&](engine::Vector3Int c) {
          // Brick cells are local, so the section's world cell is added before they are compared
          // with the world-space centre.
          near = engine::Distance((c + worldCell).ToVector3(), centre) < radius;
          return !near;
        });
      if (near) out.push_back(b);
    }
  }
  if (auto* enemies = _levelSectionEnemies.Get(); enemies && enemies->HasAliveEnemies()) {
    for (const auto& ref : enemies->EnemiesInsideSection()) {
      BoardEnemy* e = ref.Get();
      if (!e || !e->Alive()) continue;
      engine::Vector3 point = e->Position();
      const EnemyConfig* config = e->Config();
      if (config && config->IsBoss) {
        const engine::Vector3 d = point - centre;
        const float length = d.Magnitude();
        const engine::Vector3 u = length < 0.00001f ? engine::Vector3::zero : d / length;
        // A boss is measured from its edge: the point moves from its middle towards the centre by
        // its radius, so a boss 5 away with a radius of 2 counts as 3 away. When the two places
        // coincide there is no direction, and the zero vector avoids a division by zero.
        point = point - u * config->BossRadius;
      }
      if (engine::Distance(point, centre) < radius) out.push_back(e);
    }
  }
  return out;
}

// Gives plain pointers to living bricks and enemies inside the section, bricks first. They are
// meant for use at once; a routine that waits has to turn them into refs, as
// DestroyAllDamageablesRoutine does.
std::vector<Hittable*> LevelSection::GetAliveDamageablesInSection() const {
  std::vector<Hittable*> out;
  if (auto* bricks = _levelSectionBricks.Get(); bricks && bricks->HasAliveBricks())
    for (const auto& ref : bricks->BricksInsideSection())
      if (ref && ref->Alive()) out.push_back(ref.Get());
  if (auto* enemies = _levelSectionEnemies.Get(); enemies && enemies->HasAliveEnemies())
    for (const auto& ref : enemies->EnemiesInsideSection())
      if (ref && ref->Alive()) out.push_back(ref.Get());
  return out;
}

// ---------------------------------------------------------------- damageable queries

Hittable* LevelSection::ClosestDamageable(engine::Vector3 position, bool prioritize, bool ignoreSpecial, bool bricks,
                                          bool enemies, bool hittables) const {
  Hittable* candidate = nullptr;
  float best = 99999;
  if (auto* container = bricks ? _levelSectionBricks.Get() : nullptr)
    for (const auto& ref : container->BricksInsideSection()) {
      Brick* b = ref.Get();
      if (!b) continue;
      // A brick already targeted is passed over once there is a candidate, so the first living
      // brick may be chosen even if it is targeted, and a result is found when all of them are.
      if (candidate && prioritize && b->IsTargetedForAttack()) continue;
      if (ignoreSpecial && b->_brickConfig && b->_brickConfig->IsSpecial) continue;
      const float d = engine::Distance(b->Position(), position);
      if (b->Alive() && (!candidate || best > d)) {
        candidate = b;
        best = d;
      }
    }
  // Bricks are compared by distance to `position`, but enemies and hittables by depth: one
  // replaces the candidate when it is nearer the player in z, whatever its distance.
  auto byZ = [&](Hittable* h) {
    if (!h || !h->Alive()) return;
    if (!candidate || (h->Position().z < candidate->Position().z && (!prioritize || !h->IsTargetedForAttack())))
      candidate = h;
  };
  if (auto* container = enemies ? _levelSectionEnemies.Get() : nullptr)
    for (const auto& ref : container->EnemiesInsideSection()) byZ(ref.Get());
  if (auto* container = hittables ? _levelSectionHittables.Get() : nullptr)
    for (const auto& ref : container->Hittables()) byZ(ref.Get());
  return candidate;
}

Hittable* LevelSection::ExtremeZ(bool closest, bool bricks, bool enemies, bool hittables) const {
  // Runs every frame of a battle: each one's place is read once (a read walks its parents)
  // and the best so far is kept by its depth.
  Hittable* candidate = nullptr;
  float best = 0.0f;
  // The comparison is strict, so of several things at the same depth the first one met is kept:
  // bricks before enemies, enemies before hittables.
  auto better = [&](float z) { return !candidate || (closest ? z < best : z > best); };
  if (auto* container = bricks ? _levelSectionBricks.Get() : nullptr)
    for (const auto& ref : container->BricksInsideSection()) {
      Brick* b = ref.Get();
      if (!b || !b->Alive()) continue;
      const float z = b->Position().z;
      if (!better(z)) continue;
      // These exclusions hold for the nearest search alone; the furthest search counts any living
      // brick, since AddDamageablesToLevelSectionRoutine uses it to find how far back the board is
      // filled.
      if (closest && (b->SkippedAsNearestTarget() || !b->_brickConfig || !b->_brickConfig->CanTakeDamage)) continue;
      candidate = b;
      best = z;
    }
  auto consider = [&](Hittable* h) {
    if (!h || !h->Alive()) return;
    const float z = h->Position().z;
    if (!better(z)) return;
    candidate = h;
    best = z;
  };
  if (auto* container = enemies ? _levelSectionEnemies.Get() : nullptr)
    for (const auto& ref : container->EnemiesInsideSection()) consider(ref.Get());
  if (auto* container = hittables ? _levelSectionHittables.Get() : nullptr)
    for (const auto& ref : container->Hittables()) consider(ref.Get());
  return candidate;
}

// Things waiting outside are included for bricks and enemies, unlike in the searches by depth. At
// equal heights the first one met is kept.
Hittable* LevelSection::HighestY(bool bricks, bool enemies, bool hittables) const {
  Hittable* candidate = nullptr;
  auto consider = [&](Hittable* h) {
    if (h && h->Alive() && (!candidate || h->Position().y > candidate->Position().y)) candidate = h;
  };
  if (auto* container = bricks ? _levelSectionBricks.Get() : nullptr) {
    for (const auto& ref : container->BricksInsideSection()) consider(ref.Get());
    for (const auto& ref : container->BricksOutsideSection()) consider(ref.Get());
  }
  if (auto* container = enemies ? _levelSectionEnemies.Get() : nullptr) {
    for (const auto& ref : container->EnemiesInsideSection()) consider(ref.Get());
    for (const auto& ref : container->EnemiesOutsideSection()) consider(ref.Get());
  }
  if (auto* container = hittables ? _levelSectionHittables.Get() : nullptr)
    for (const auto& ref : container->Hittables()) consider(ref.Get());
  return candidate;
}

// ---------------------------------------------------------------- position queries

bool LevelSection::IsPositionInsideSection(engine::Vector3Int worldCell) const {
  auto* bounds = _levelSectionBounds.Get();
  const BoundsGenerator* generator = bounds ? bounds->GetBoundsGenerator() : nullptr;
  // Without bounds or without a generator no cell is inside, so callers get false until the bounds
  // have been set up.
  return generator && GridBox::Contains(generator->FullSectionBoundsIntWorld(), worldCell);
}

bool LevelSection::IsPositionInsideSection(engine::Vector3 p) const {
  // Cells are centred on whole numbers, hence the half steps: a section at x 10 that is 6 wide
  // covers 9.5 to 15.5, both edges excluded. The height is not looked at, and the grid size is
  // used, so this works without bounds.
  const engine::Vector3 origin = transform().position();
  return p.x > origin.x - 0.5f && p.x < origin.x + static_cast<float>(_gridSize.x) - 0.5f && p.z > origin.z - 0.5f &&
         p.z < origin.z + static_cast<float>(_gridSize.y) - 0.5f;
}

bool LevelSection::IsPositionInsideSectionWalkable(engine::Vector3Int worldCell) const {
  // The answer is false just for a cell with an environment brick, of whatever type. A cell
  // outside the section gives true, so membership has to be asked separately, and the height of
  // the cell is ignored.
  auto* bricks = _levelSectionBricks.Get();
  if (!bricks) return true;
  const engine::Vector3Int origin = WorldCell();
  for (const auto& e : bricks->EnviromentBricks())
    if (e && e->PositionX + origin.x == worldCell.x && e->PositionZ + origin.z == worldCell.z) return false;
  return true;
}

std::shared_ptr<BrickData> LevelSection::GetEnviromentBrickDataFromWorldCellPosition(
    engine::Vector3Int worldCell) const {
  // The first record at the cell's x and z is given. It is the section's own shared object, so a
  // change made through the pointer shows in the section too.
  if (!_levelSectionData) return nullptr;
  const engine::Vector3Int origin = WorldCell();
  for (const auto& e : _levelSectionData->EnviromentBrickData)
    if (e && e->PositionX + origin.x == worldCell.x && e->PositionZ + origin.z == worldCell.z) return e;
  return nullptr;
}

int LevelSection::GetEnviromentBrickTypeFromWorldCellPosition(engine::Vector3Int worldCell) const {
  if (auto record = GetEnviromentBrickDataFromWorldCellPosition(worldCell)) return record->EnvBrickType;
  // A cell without an environment record takes the section's default: liquid for a cutout, free
  // ground otherwise. The record's flag comes first, and the member stands in when there is no
  // record.
  const bool cutout = _levelSectionData ? _levelSectionData->IsCutout : _isCutout;
  return static_cast<int>(cutout ? EnviromentBrickType::LiquidFlow : EnviromentBrickType::Free);
}

engine::Bounds LevelSection::PlayableAreaWorldBounds() const {
  auto* bounds = _levelSectionBounds.Get();
  // Without bounds the box has no size and sits at the section's position.
  if (!bounds) return {transform().position(), engine::Vector3::zero};
  return bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
}

engine::Vector3 LevelSection::GetRandomPositionWithinThePlayableBounds(float margin) const {
  auto* bounds = _levelSectionBounds.Get();
  if (!bounds) return transform().position();
  const engine::Bounds box = bounds->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
  // The extents are half sizes, so twice the extent is the full width. For a box from x 0 to 6 and
  // a margin of 1, `a` lies between 1 and 5. The height stays at the box's middle.
  const float a = engine::Random::Range(margin, 2 * box.extents.x - margin);
  const float b = engine::Random::Range(margin, 2 * box.extents.z - margin);
  return {box.center.x - box.extents.x + a, box.center.y, box.center.z - box.extents.z + b};
}

Hittable* LevelSection::GetDamageableAtPosition(engine::Vector3Int cell) const {
  // The order sets the precedence when things share a cell: a living brick hides an enemy, and an
  // enemy hides a hittable.
  if (auto* bricks = _levelSectionBricks.Get())
    if (Brick* b = bricks->GetAliveBrickInsideSectionAtGridPositionLocal(cell.x, cell.y, cell.z)) return b;
  if (auto* enemies = _levelSectionEnemies.Get())
    if (Hittable* e = enemies->GetAliveEnemyInsideSectionAtGridPositionLocal(cell)) return e;
  if (auto* hittables = _levelSectionHittables.Get())
    if (HittableDynamic* h = hittables->GetAliveHittableAtGridPositionLocal(cell.x, cell.y, cell.z)) return h;
  return nullptr;
}

engine::Vector3 LevelSection::GetAttackLinePosition() const {
  const engine::Vector3 origin = transform().position();
  // The middle of the section's width, given cells centred on whole numbers: an origin of 10 and a
  // width of 6 cover cells 10 to 15, whose middle is 12.5.
  const float x = origin.x + static_cast<float>(_gridSize.x) * 0.5f - 0.5f;
  float z = static_cast<float>(WorldCell().z + _aimingTriggerZPosition) - 0.5f;
  // A moving line is worked out from the nearest target's exact place, not a rounded row: with a
  // target at z 20, a trigger position of 3 and a zone depth of 2 it lies at 14.5. With no target
  // left the section's own row from above stands.
  if (_movingAimingTrigger)
    if (Hittable* closest = GetClosestDamageableZ<Hittable>())
      z = closest->Position().z - static_cast<float>(_aimingTriggerZPosition) -
          static_cast<float>(_attackPlayerZoneDepth) - 0.5f;
  return {x, -0.3f, z};
}

}  // namespace Quenzo
