/*
 * Builds the static surroundings of one level section and takes part of them away when its battle
 * is won. GenerateSectionEnviroment works out the bounds, wraps the level in a read-only view and
 * hands both to LevelSectionEnviroment, which makes three child components on first use: surface,
 * props and containing colliders. The surface lays raised ground, brick tiles and brick colliders;
 * the props then scatter over the parts the surface has listed, so the surface must come first.
 * Whether a flat floor is added also hangs on the surface, since a holed floor takes its place. On
 * a win, SectionComplete switches the walls off and sinks the removeable tiles.
 */
#include "level/sections/LevelSectionEnviroment.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigFinder.h"
#include "config/EnviromentPropsConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/PrefabsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "level/generation/Level.h"
#include "level/generation/LevelTextures.h"
#include "level/objects/LevelObjectTemplates.h"
#include "level/objects/LevelSectionGate.h"
#include "level/sections/FloorMaterials.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionObjects.h"

namespace Quenzo {

namespace {

using MeshList = std::vector<std::shared_ptr<EnviromentMeshConfig>>;
using Check = EnviromentSurfacePart::RemoveableCheck;

// Destruction has to be immediate: the loop ends on childCount, which would not fall if the
// objects were removed later in the frame.
void DestroyChildren(engine::Transform& t) {
  while (t.childCount() > 0) engine::DestroyImmediate(&t.GetChild(0)->gameObject());
}

// The section's whole box in world cells; from its grid when its bounds are not worked out.
engine::BoundsInt FullSectionWorldBox(const LevelSection& section) {
  // A generator whose box is still zero wide counts as not worked out, so the grid answers instead
  // of an empty box that would put floors and props in the wrong place.
  if (const LevelSectionBounds* bounds = section.Bounds())
    if (const BoundsGenerator* generator = bounds->GetBoundsGenerator();
        generator && generator->FullSectionBoundsIntWorld().size.x > 0)
      return generator->FullSectionBoundsIntWorld();
  const engine::Vector2Int grid = section.GridSize();
  return {section.WorldCell(), {grid.x, LevelSectionBounds::cSectionHeight, grid.y}};
}

// Cells are centred on whole coordinates, hence the half taken off. A box at x 4 with size 3
// covers cells 4, 5 and 6, and its centre is 1.5 + 4 - 0.5 = 5.
engine::Vector3 CellCentre(const engine::BoundsInt& box, float y) {
  return {static_cast<float>(box.size.x) * 0.5f + static_cast<float>(box.position.x) - 0.5f, y,
          static_cast<float>(box.size.z) * 0.5f + static_cast<float>(box.position.z) - 0.5f};
}

// The child starts at the parent's origin; callers place it afterwards, some in local and some in
// world space. The size goes to the collider and the scale is left alone, so a caller that scales
// the object multiplies the two.
engine::GameObject* BoxChild(engine::Transform& parent, const char* name, const char* layer, engine::Vector3 size) {
  auto* go = engine::GameObject::Create(name, &parent);
  go->SetLayer(engine::LayerMask::NameToLayer(layer));
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  return go;
}

}  // namespace

// ---------------------------------------------------------------- the level's view

LevelEnviromentView::LevelEnviromentView(const Level& level) : _level(level) {}

// The level answers with a plain value that is cast unchecked, so its numbers have to match the
// enumerators.
EnviromentBrickType LevelEnviromentView::GetWorldCellType(int x, int z) const {
  return static_cast<EnviromentBrickType>(_level.GetWorldCellType(x, z, true));
}
bool LevelEnviromentView::GetIsRemoveable(int x, int z) const { return _level.GetIsRemoveable(x, z); }
bool LevelEnviromentView::IsWorldCellOpen(int x, int z) const { return _level.IsWorldCellOpen(x, z, true); }
engine::BoundsInt LevelEnviromentView::EnviromentBounds() const { return _level.EnviromentBounds(); }
engine::BoundsInt LevelEnviromentView::Bounds() const { return _level.Bounds(); }
int LevelEnviromentView::EnviromentOffset() const { return _level.EnviromentOffset; }
bool LevelEnviromentView::IsWorldCellInsideSection(int x, int z) const {
  return _level.IsWorldCellInsideSection(x, z, true);
}
std::string LevelEnviromentView::GroundMaterial() const { return _level._groundMaterial; }
std::string LevelEnviromentView::SurfaceMaterial() const { return _level._surfaceMaterial; }
std::string LevelEnviromentView::SurfaceEdgeMaterial() const { return _level._surfaceEdgeMaterial; }

// Looked up anew on each call from the quest's visuals for this level's number. Null when there is
// no quest or no visuals, and callers fall back to empty mesh lists and names. The raw pointer
// keeps nothing alive.
const EnviromentSurfaceConfig* LevelEnviromentView::SurfaceConfig() const {
  const auto& quest = _level.GetQuestConfig();
  if (!quest) return nullptr;
  const auto& visuals = quest->GetVisualsConfigForLevel(_level.LevelInQuestNumber());
  return visuals ? visuals->EnviromentSurfaceConfig.get() : nullptr;
}

const EnviromentPropsConfig* LevelEnviromentView::PropsConfig() const {
  const auto& quest = _level.GetQuestConfig();
  if (!quest) return nullptr;
  const auto& visuals = quest->GetVisualsConfigForLevel(_level.LevelInQuestNumber());
  return visuals ? visuals->EnviromentPropsConfig.get() : nullptr;
}

bool LevelEnviromentView::HasEnviromentTexture() const {
  const LevelTextures* textures = _level.GetLevelTextures();
  return textures && textures->EnviromentTexture();
}

// A missing texture reads as 0, the same as a real zero, so CreatePropsInBounds asks
// HasEnviromentTexture first.
float LevelEnviromentView::EnviromentFieldAt(int px, int pz) const {
  const LevelTextures* textures = _level.GetLevelTextures();
  if (!textures || !textures->EnviromentTexture()) return 0;
  return textures->EnviromentTexture()->Channel(px, pz, 1);
}

// ---------------------------------------------------------------- surface

bool LevelSectionEnviromentSurface::HasHoledFloor() const {
  // The answer means something once GenerateEnviroment has run. A part that was made without
  // meshes does not count, so the section still gets its flat floor.
  const EnviromentSurfacePart* part = _holedFloorSurface.Get();
  return part && part->HasMeshes();
}

// The brick colliders hang under a container that is itself a child here, so they go together with
// the tiles. The lists are emptied along with the objects so that no later pass walks over
// destroyed parts.
void LevelSectionEnviromentSurface::ClearEnviroment() {
  _surfaceParts.clear();
  _removeableEnviromentColliders.clear();
  DestroyChildren(transform());
}

EnviromentSurfacePart* LevelSectionEnviromentSurface::NewPart() {
  engine::GameObject* go = nullptr;
  // A look without a part template, or with one that is not registered, still gets its terrain on
  // a bare object.
  if (_prefab.empty() || !engine::Templates::Exists(_prefab))
    go = engine::GameObject::Create("EnviromentSurfacePart", &transform());
  else
    go = engine::Templates::Instantiate(_prefab, &transform());
  auto* part = go->GetComponent<EnviromentSurfacePart>();
  // A template need not carry the component; it is added when absent, so callers can use the
  // result without a null check.
  return part ? part : go->AddComponent<EnviromentSurfacePart>();
}

// Adds one rectangle of ground, with position and size in world cells. It is listed even when the
// look has no meshes, and being listed is what lets the props find it.
void LevelSectionEnviromentSurface::RaisedGround(const EnviromentLevel& level, engine::Vector3Int position,
                                                 engine::Vector3Int size) {
  const EnviromentSurfaceConfig* config = level.SurfaceConfig();
  const MeshList meshes = config ? config->EnviromentMeshes : MeshList{};
  EnviromentSurfacePart* part = NewPart();
  part->Init(level, position, size, meshes, config ? config->SurfaceMesh : std::string(), false, Check::SolidOnly);
  _surfaceParts.emplace_back(part);
}

// Rebuilds from nothing, so it can be called again for the same section. The side surfaces are
// made for any section, the bands before and after for the lowest and highest.
void LevelSectionEnviromentSurface::GenerateEnviroment(const EnviromentLevel& level, LevelSection& section) {
  ClearEnviroment();
  const EnviromentSurfaceConfig* config = level.SurfaceConfig();
  // Must be set before the first part is made, because NewPart reads it.
  _prefab = config ? config->EnviromentSurfacePrefab.name : std::string();
  CreateLeftSurface(level, section);
  CreateRightSurface(level, section);
  if (section._isHighestSection) CreateUpperSurface(level, section);
  if (section._isLowestSection) CreateLowerSurface(level, section);

  // A copy of the list, so the surrounded mesh added below does not end up in the shared config.
  MeshList main = config ? config->EnviromentMeshes : MeshList{};
  // Taken before the surrounded mesh is added: a look that has that mesh and no main ones gets no
  // brick tiles at all.
  const bool hasMain = !main.empty();
  if (config && config->SurroundedMeshConfig) main.push_back(config->SurroundedMeshConfig);
  _mainEnviromentSurface = SectionTiles(level, section, hasMain ? main : MeshList{}, Check::SolidOnly,
                                        "SurfacePart-SectionEnviromentBricksMain");
  // Removeable bricks get a part of their own, from the same meshes, so that they can sink while
  // the solid ones stay.
  _removeableEnviromentSurface = SectionTiles(level, section, hasMain ? main : MeshList{}, Check::RemoveableOnly,
                                              "SurfacePart-SectionEnviromentBricksRemoveable");
  const LevelSectionBricks* bricks = section.Bricks();
  if (bricks && bricks->HasHoleBricks())
    _holedFloorSurface =
        SectionTiles(level, section, config ? config->HoleMeshes : MeshList{}, Check::Both, "SurfacePart-HoledFloor");
  // Liquid without meshes is reported and left out; the rest of the section is still built.
  if (bricks && bricks->HasLiquid()) {
    if (!config || config->HoleLiquidMeshes.empty())
      engine::Log::Error("Missing surface mesh config in EnviromentSurfaceConfig '" +
                         (config ? config->name() : std::string()) + "'");
    else
      SectionTiles(level, section, config->HoleLiquidMeshes, Check::Both, "SurfacePart-HoleLiquid");
  }
  CreateColliders(section);
}

EnviromentSurfacePart* LevelSectionEnviromentSurface::SectionTiles(const EnviromentLevel& level,
                                                                   const LevelSection& section, const MeshList& meshes,
                                                                   Check check, const char* name) {
  // The part is created and named before the mesh test, so callers get a valid pointer even when
  // nothing is tiled.
  EnviromentSurfacePart* part = NewPart();
  part->gameObject().SetName(name);
  // Without meshes the part stays as it came from its template, and is not listed.
  if (meshes.empty()) return part;
  const engine::Vector3Int cell = section.WorldCell();
  const engine::Vector2Int grid = section.GridSize();
  const EnviromentSurfaceConfig* config = level.SurfaceConfig();
  // The tiled box takes x and z from the section but starts at height 0 and is one cell high. The
  // grid's y is the depth along world z.
  part->Init(level, {cell.x, 0, cell.z}, {grid.x, 1, grid.y}, meshes, config ? config->SurfaceMesh : std::string(),
             true, check);
  _surfaceParts.emplace_back(part);
  return part;
}

void LevelSectionEnviromentSurface::CreateLeftSurface(const EnviromentLevel& level, const LevelSection& section) {
  const engine::Vector3Int cell = section.WorldCell();
  // The distance from the section's left edge to the edge of the environment area. The search
  // below reads it from the member, and CreateRightSurface overwrites it, so it must be set right
  // before the search.
  _maxSurfaceWidth = cell.x - level.EnviromentBounds().position.x;
  FindSurfaceShapeLeft(level, cell.x, cell.z, section.GridSize().y, 0);
}

// Covers the ground left of the section with rectangles, one for each run of rows that reach
// equally far. With reaches of 4, 4 and 2 cells, the first call places a 4 by 2 part and calls
// itself for the last row, which becomes a 2 by 1 part.
void LevelSectionEnviromentSurface::FindSurfaceShapeLeft(const EnviromentLevel& level, int startX, int startZ,
                                                         int depth, int nesting) {
  // Each change of reach goes one level deeper. Past level 10 the split ends and the remaining
  // rows get no raised ground.
  if (nesting > 10 || depth < 1) return;
  int width = 0, rows = 0;
  for (int i = 0; i < depth; ++i) {
    if (_maxSurfaceWidth < 1) continue;
    const int z = startZ + i;
    // j counts the free cells leftwards, starting with the one next to the section, and stops at a
    // cell of another section or at one less than the maximum width.
    int j = 0;
    while (j < _maxSurfaceWidth - 1 && !level.IsWorldCellInsideSection(startX - 1 - j, z)) ++j;
    if (i == 0) {
      width = j;
    } else if (j != width) {
      // The reach changes: the rest is a part of its own.
      FindSurfaceShapeLeft(level, startX, z, depth - i, nesting + 1);
      break;
    }
    // Rows are counted after the reach test, so the row that differs belongs to the nested call
    // and not to this rectangle.
    rows = i + 1;
  }
  // The reach runs leftwards while a part is placed by its lowest corner, so the width is taken
  // off the start. A reach of 0, where a neighbour touches the section, places nothing.
  if (rows >= 1 && width >= 1) RaisedGround(level, {startX - width, 0, startZ}, {width, 1, rows});
}

void LevelSectionEnviromentSurface::CreateRightSurface(const EnviromentLevel& level, const LevelSection& section) {
  const engine::Vector3Int cell = section.WorldCell();
  const engine::BoundsInt env = level.EnviromentBounds();
  const int gridX = section.GridSize().x;
  _maxSurfaceWidth = std::abs(env.position.x + env.size.x - cell.x - gridX);
  // The search starts at the first column past the section: a section at x 5 that is 8 wide starts
  // it at 13.
  FindSurfaceShapeRight(level, cell.x + gridX, cell.z, section.GridSize().y, 0);
}

// Unlike the left side, parts here always take the full width. A row with any open cell gets no
// ground and splits the rest: of 5 rows with an open cell in row 2, rows 0 and 1 form one part and
// rows 3 and 4 another.
void LevelSectionEnviromentSurface::FindSurfaceShapeRight(const EnviromentLevel& level, int startX, int startZ,
                                                          int remaining, int nesting) {
  if (remaining < 1) return;
  for (int i = 0; i < remaining; ++i) {
    const int z = startZ + i;
    for (int j = 0; j < _maxSurfaceWidth; ++j) {
      if (!level.IsWorldCellOpen(startX + j, z)) continue;
      // The nested call starts one row further on with at least one row fewer, so the recursion
      // ends.
      FindSurfaceShapeRight(level, startX, z + 1, remaining - i - 1, nesting + 1);
      if (i >= 1) RaisedGround(level, {startX, 0, startZ}, {_maxSurfaceWidth, 1, i});
      return;
    }
  }
  // Reached when no row was interrupted; the whole remaining strip becomes one part.
  if (_maxSurfaceWidth > 0) RaisedGround(level, {startX, 0, startZ}, {_maxSurfaceWidth, 1, remaining});
}

void LevelSectionEnviromentSurface::CreateUpperSurface(const EnviromentLevel& level, const LevelSection& section) {
  const engine::BoundsInt bounds = level.Bounds(), env = level.EnviromentBounds();
  // The flag alone is not enough: the section must also reach the level's far edge. In a level
  // that ends at z 30, a section at 20 with depth 10 passes and one with depth 8 does not.
  if (section.WorldCell().z + section.GridSize().y < bounds.position.z + bounds.size.z) return;
  const int offset = level.EnviromentOffset();
  // The band fills the last rows of the environment area. With the area from z -5, 40 deep, and an
  // offset of 5, it starts at 30.
  RaisedGround(level, {env.position.x, 0, env.position.z + env.size.z - offset}, {env.size.x - 1, 1, offset});
}

void LevelSectionEnviromentSurface::CreateLowerSurface(const EnviromentLevel& level, const LevelSection& section) {
  // The mirrored test: a level that begins before this section has no lower band here.
  if (level.Bounds().position.z < section.WorldCell().z) return;
  const engine::BoundsInt env = level.EnviromentBounds();
  RaisedGround(level, {env.position.x, 0, env.position.z}, {env.size.x - 1, 1, level.EnviromentOffset()});
}

// One object for each brick record, independent of the tiles, so physics works even where the look
// has no meshes.
void LevelSectionEnviromentSurface::CreateColliders(const LevelSection& section) {
  if (!_colliderContainer) {
    auto* go = engine::GameObject::Create("CollidersContainer", &transform());
    _colliderContainer = go;
  }
  const LevelSectionBricks* bricks = section.Bricks();
  if (!bricks) return;
  const int layer = engine::LayerMask::NameToLayer("EnviromentBrick");
  auto* finder = ConfigFinder::Instance();
  const PrefabsConfig* prefabs = finder ? finder->PrefabsConfig() : nullptr;
  for (const auto& record : bricks->EnviromentBricks()) {
    if (!record) continue;
    auto* go = engine::GameObject::Create("Collider", &_colliderContainer->transform());
    // The record's cell is used as a position local to the container, so the colliders move with
    // the section.
    go->transform().SetLocalPosition({static_cast<float>(record->PositionX), static_cast<float>(record->PositionY),
                                      static_cast<float>(record->PositionZ)});
    go->transform().SetLocalScale(engine::Vector3::one);
    go->transform().SetRotation(engine::Quaternion::Euler(0, static_cast<float>(record->YLocalRotation), 0));
    go->SetLayer(layer);
    // A record without an id, or with one matching neither test, still gets its object but no
    // collider.
    const std::string id = record->ID.value_or("");
    if (id == GameConfig::cEnviromentBrickID) {
      go->AddComponent<engine::BoxCollider>();
    } else if (id == GameConfig::cEnviromentBrickAngledID) {
      // The angled mesh stands in as its box; the mesh itself is the template's.
      go->AddComponent<engine::MeshCollider>();
      (void)prefabs;
    }
    // Remembered apart so that a win can switch off these and leave the solid bricks blocking.
    if (record->IsRemoveableOnComplete) _removeableEnviromentColliders.emplace_back(go);
  }
}

// The colliders go off at once, so the way is free while the tiles are still sinking.
void LevelSectionEnviromentSurface::HideRemoveableEnviroment() {
  EnviromentSurfacePart* part = _removeableEnviromentSurface.Get();
  if (!part) return;
  for (const auto& ref : _removeableEnviromentColliders)
    if (engine::GameObject* go = ref.Get()) go->SetActive(false);
  // The section may be cleared before the tween ends, so the callback holds a reference it can
  // test instead of a bare pointer.
  engine::Ref<engine::GameObject> target(&part->gameObject());
  engine::Tween::MoveY(part->transform(), -2, 2.5f).OnComplete([target] {
    if (engine::GameObject* go = target.Get()) go->SetActive(false);
  });
}

void LevelSectionEnviromentSurface::HideRemoveableEnviromentAtOnce() {
  for (const auto& ref : _removeableEnviromentColliders)
    if (engine::GameObject* go = ref.Get()) go->SetActive(false);
  if (EnviromentSurfacePart* part = _removeableEnviromentSurface.Get()) {
    engine::Vector3 p = part->transform().position();
    // The same end state as the tween: height -2, then inactive.
    part->transform().SetPosition({p.x, -2, p.z});
    part->gameObject().SetActive(false);
  }
}

// ---------------------------------------------------------------- containing colliders

void LevelSectionEnviromentContainingColliders::GenerateLevelContainingColliders(const LevelSection& section,
                                                                                 bool sectionComplete) {
  // Clears its own children because LevelSectionEnviroment::ClearEnviroment does not touch the
  // walls.
  DestroyChildren(transform());
  _containingColliders.clear();
  const float w = static_cast<float>(section.GridSize().x), d = static_cast<float>(section.GridSize().y);
  // A section already won gets the floor slab and no walls, so HasContainingColliders is false for
  // it.
  if (!sectionComplete) {
    const LevelSectionData* data = section.GetLevelSectionData().get();
    auto wall = [&](const char* name, engine::Vector3 local, engine::Vector3 size) {
      engine::GameObject* go = BoxChild(transform(), name, "EnviromentBounds", size);
      go->transform().SetLocalPosition(local);
      _containingColliders.emplace_back(go);
    };
    if (data && data->IsBattle) wall("Containing Collider Top", {(w - 1) * 0.5f, 0, d}, {w, 10, 1});
    // Side walls stand one cell outside the grid. For a grid 8 wide and 10 deep, the cells run
    // from 0 to 7 and 0 to 9, so the walls sit at x -1 and x 8, centred on z 4.5 and 10 long.
    wall("Containing Collider Left", {-1, 0, (d - 1) * 0.5f}, {1, 10, d});
    wall("Containing Collider Right", {w, 0, (d - 1) * 0.5f}, {1, 10, d});
    // The wall across a gate keeps a battle's volley in; a section without a battle leaves
    // its gates open to the hero.
    const LevelSectionObjects* objects = data && data->IsBattle ? section.Objects() : nullptr;
    if (objects)
      for (const auto& ref : objects->Gates()) {
        const LevelSectionGate* gate = ref.Get();
        if (!gate) continue;
        const engine::Collider* left = gate->LeftSideCollider();
        const engine::Collider* right = gate->RightSideCollider();
        // The wall is measured from both side colliders, so a gate lacking either is logged and
        // passed over; the other gates still get theirs.
        if (!left || !right) {
          engine::Log::Warning("[LevelSectionEnviromentContainingColliders] Gate '" + gate->gameObject().name() +
                               "' has no side colliders; no wall across it");
          continue;
        }
        const engine::Bounds lb = left->bounds(), rb = right->bounds();
        // The box starts as a point at the gate and grows over both sides. With sides spanning -3
        // to -2 and 2 to 3 around a gate at 0, the wall is 6 wide and closes the gap between them.
        engine::Bounds all(gate->transform().position(), engine::Vector3::zero);
        all.Encapsulate(lb);
        all.Encapsulate(rb);
        engine::GameObject* go = BoxChild(transform(), "Gate Collider", "EnviromentBounds", engine::Vector3::one);
        go->transform().SetPosition((lb.center + rb.center) * 0.5f);
        // The collider has size one, so the scale alone gives the extent. This is a world size set
        // as a local scale, which holds while the parents are unscaled.
        go->transform().SetLocalScale(all.Size());
        _containingColliders.emplace_back(go);
      }
  }
  const engine::BoundsInt box = FullSectionWorldBox(section);
  // Left out of the container list on purpose of use: switching the walls off must not take the
  // ground away. Centred at -1 and one high, its top lies at -0.5, the lower face of the cells at
  // height 0.
  engine::GameObject* floor = BoxChild(transform(), "Containing Collider Floor", "Ground", {w, 1, d});
  floor->transform().SetPosition(CellCentre(box, -1));
}

void LevelSectionEnviromentContainingColliders::SetContainingCollidersActiveState(bool active) {
  for (const auto& ref : _containingColliders)
    if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

// ---------------------------------------------------------------- props

void LevelSectionEnviromentProps::ClearEnviroment() {
  _props.clear();
  DestroyChildren(transform());
}

// Needs the surface generated for the same section, since it scatters over that surface's parts. A
// cutout section, or a look without a props config, ends up with no props.
void LevelSectionEnviromentProps::GenerateEnviroment(const EnviromentLevel& level, const LevelSection& section,
                                                     const LevelSectionEnviromentSurface& surface) {
  ClearEnviroment();
  const LevelSectionData* data = section.GetLevelSectionData().get();
  const EnviromentPropsConfig* config = level.PropsConfig();
  if ((data && data->IsCutout) || !config) return;
  // Parts made of single bricks are passed over. On the others the offset of 0.5 puts props on the
  // top face of the cell.
  for (const PropConfig& rule : config->PropConfigs)
    for (const auto& ref : surface.SurfaceParts())
      if (const EnviromentSurfacePart* part = ref.Get(); part && !part->SingleBricks())
        CreatePropsInBounds(level, rule, part->Bounds(), 0.5f);
  const LevelSectionBricks* bricks = section.Bricks();
  // Floor props appear when the section has no bricks, or no brick container, and stand at -0.5,
  // the level of the floor.
  for (const PropConfig& rule : config->PropConfigsInSection)
    if (!bricks || !bricks->HasBricks()) CreatePropsInBounds(level, rule, FullSectionWorldBox(section), -0.5f);
}

// Visits each cell of the box and decides by chance and by the distance field whether a prop
// stands there. The offset is the height of the ground, to which the rule adds its own.
void LevelSectionEnviromentProps::CreatePropsInBounds(const EnviromentLevel& level, const PropConfig& rule,
                                                      const engine::BoundsInt& box, float floorOffset) {
  if (!level.HasEnviromentTexture()) {
    engine::Log::Error("NULL EnviromentTexture!");
    return;
  }
  const EnviromentSurfaceConfig* surface = level.SurfaceConfig();
  // Without a surface config, the default value declared in the config type is used.
  const float falloff = surface ? surface->EnviromentSurfaceDistanceFieldFalloff
                                : EnviromentSurfaceConfig{}.EnviromentSurfaceDistanceFieldFalloff;
  const engine::BoundsInt env = level.EnviromentBounds();
  const GameConfig* game = ConfigFinder::Instance() ? ConfigFinder::Instance()->GameConfig() : nullptr;
  const float noRun = game && game->NoRunMode() ? 0.75f : 1.0f;
  // Tested once up front but reported at the first cell that would get a prop, so a rule that
  // places nothing here logs nothing. The report ends this box, which keeps it to one line.
  const bool haveTemplate = !rule.PropPrefab.empty() && engine::Templates::Exists(rule.PropPrefab.name);
  for (int x = 0; x < box.size.x; ++x)
    for (int z = 0; z < box.size.z; ++z) {
      // Texture pixels count from the corner of the environment area: with the area starting at x
      // -10, world cell 3 reads pixel 13.
      const int sx = box.position.x + x - env.position.x, sz = box.position.z + z - env.position.z;
      const float g = level.EnviromentFieldAt(sx, sz);
      const float scaled = g * falloff;
      const float r = engine::Random::value();
      // Both range limits are exclusive. With a falloff of 10, a field value of 0.3 scales to 3
      // and passes a range of 1 to 4; a frequency of 0.2 then keeps about one such cell in five.
      if (!(rule.Frequency > r && rule.VisableRange.x < scaled && scaled < rule.VisableRange.y)) continue;
      if (!haveTemplate) {
        engine::Log::Error("[LevelSectionEnviromentProps] Missing prop template '" + rule.PropPrefab.name + "'");
        return;
      }
      engine::GameObject* prop = rule.PropPrefab.Instantiate(&transform());
      prop->transform().SetPosition({static_cast<float>(box.position.x + x), rule.YPositionOffset + floorOffset,
                                     static_cast<float>(box.position.z + z)});
      // How far to blend between the two scale factors. With falloff 10, DistanceScaleFalloff (1,
      // 20) and field 0.3, t is (1 + 6) / 10 = 0.7, and factors 0.5 and 1 blend to 0.85. A zero
      // falloff would divide by zero, so t is 0 and the first factor applies.
      const float t =
          falloff != 0
              ? std::clamp((rule.DistanceScaleFalloff.x + g * rule.DistanceScaleFalloff.y) / falloff, 0.0f, 1.0f)
              : 0.0f;
      const float factor = rule.DistanceScaleFactor.x + (rule.DistanceScaleFactor.y - rule.DistanceScaleFactor.x) * t;
      const float s = engine::Random::Range(rule.Scale.x, rule.Scale.y);
      const float scale = s * factor * rule.ScaleMultiplier * noRun;
      prop->transform().SetLocalScale({scale, scale, scale});
      const float v = engine::Random::value();
      engine::Quaternion rotation = engine::Quaternion::Euler(0, v * rule.RandomizeRotationY, 0);
      if (rule.FaceDirectionOfDistanceField) {
        const engine::Vector3 dir = DirectionFromField(level, sx, sz);
        // A zero direction cannot be turned into a look rotation, so a prop on level field stands
        // unrotated. The field's direction replaces the random turn.
        rotation = dir == engine::Vector3::zero ? engine::Quaternion::identity
                                                : engine::Quaternion::LookRotation(dir, engine::Vector3::up);
      }
      prop->transform().SetRotation(rotation);
    }
}

// Adds up the offsets of the neighbours with a lower value. If the three at i = -1 are lower, the
// sum is (-3, 0, 0) and the result (-1, 0, 0); lower values on opposite sides cancel out to zero.
engine::Vector3 LevelSectionEnviromentProps::DirectionFromField(const EnviromentLevel& level, int sx, int sz) {
  const float c = level.EnviromentFieldAt(sx, sz);
  engine::Vector3 sum;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      if (level.EnviromentFieldAt(sx + i, sz + j) < c)
        sum += engine::Vector3(static_cast<float>(i), 0, static_cast<float>(j));
  const float length = sum.Magnitude();
  return length > 0.00001f ? sum / length : engine::Vector3::zero;
}

// ---------------------------------------------------------------- the section's environment

namespace {

// Creates the named child on first use and stores it in the caller's reference, so later
// generations reuse the same component.
template <class T>
T& ChildComponent(engine::Ref<T>& ref, engine::Component& owner, const char* name) {
  if (!ref) {
    auto* go = engine::GameObject::Create(name, &owner.transform());
    ref = go->AddComponent<T>();
  }
  return *ref;
}

}  // namespace

void LevelSectionEnviroment::GenerateEnviromentSurface(const EnviromentLevel& level, LevelSection& section) {
  auto& surface = ChildComponent(_enviromentSurface, *this, "EnviromentSurface");
  auto& props = ChildComponent(_enviromentProps, *this, "EnviromentProps");
  auto& walls = ChildComponent(_enviromentContainingColliders, *this, "EnviromentContainingColliders");
  // May come before the clearing below, which leaves the walls alone.
  walls.GenerateLevelContainingColliders(section, section.BattleComplete());
  ClearEnviroment();
  surface.GenerateEnviroment(level, section);
  // A section that comes back won has its removeable bricks gone, as when it was won.
  if (section.BattleComplete()) surface.HideRemoveableEnviromentAtOnce();
  props.GenerateEnviroment(level, section, surface);
  const LevelSectionData* data = section.GetLevelSectionData().get();
  // A cutout section gets no floor, and a holed floor replaces the flat one, which would otherwise
  // cover its holes.
  if (!(data && data->IsCutout) && !surface.HasHoledFloor()) CreateFloor(level, section);
}

void LevelSectionEnviroment::ClearEnviroment() {
  if (auto* surface = _enviromentSurface.Get()) surface->ClearEnviroment();
  if (auto* props = _enviromentProps.Get()) props->ClearEnviroment();
  // Removed at once and the reference reset, so CreateFloor builds a new quad instead of finding
  // the old one.
  if (engine::GameObject* floor = _floor.Get()) engine::DestroyImmediate(floor);
  _floor = nullptr;
}

void LevelSectionEnviroment::CreateFloor(const EnviromentLevel& level, const LevelSection& section) {
  engine::GameObject* floor = _floor.Get();
  if (!floor) {
    floor = engine::GameObject::Create("LevelSectionFloor", &transform());
    floor->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Quad;
    floor->AddComponent<engine::MeshRenderer>();
    _floor = floor;
  }
  if (!floor->GetComponent<engine::BoxCollider>()) {
    auto* box = floor->AddComponent<engine::BoxCollider>();
    // In local space the box runs from z 0 to 1, starting in the plane of the quad. The rotation
    // below makes local z vertical, so the collider's face is flush with the visible floor.
    box->SetCenter({0, 0, 0.5f});
    box->SetSize(engine::Vector3::one);
  }
  // Materials are named by the level's look; one shared material per name takes its palette.
  if (auto* renderer = floor->GetComponent<engine::MeshRenderer>(); renderer && !level.GroundMaterial().empty()) {
    // Sections without a battle, or without data, take the path variant of the ground material.
    const LevelSectionData* data = section.GetLevelSectionData().get();
    const bool battle = data && data->IsBattle;
    renderer->SetSharedMaterial(
        engine::MaterialLibrary::Shared(battle ? level.GroundMaterial() : PathMaterialName(level.GroundMaterial())));
  }
  const engine::BoundsInt box = FullSectionWorldBox(section);
  floor->transform().SetPosition(CellCentre(box, static_cast<float>(box.position.y) - 0.5f));
  const engine::Vector2Int grid = section.GridSize();
  // The quad is turned flat, so its local y becomes the depth. One extra column lets the floor
  // reach half a cell past each side: a grid of 8 by 10 gives a floor 9 wide and 10 deep.
  floor->transform().SetLocalScale({static_cast<float>(grid.x + 1), static_cast<float>(grid.y), 1});
  floor->transform().SetLocalRotation(engine::Quaternion::Euler(90, 0, 0));
}

// The walls are switched off, not destroyed, so SetContainingCollidersActiveState can bring them
// back.
void LevelSectionEnviroment::SectionComplete() {
  if (HasContainingColliders()) SetContainingCollidersActiveState(false);
  HideRemoveableEnviroment();
}

// False before the first generation as well as for a section built as already won.
bool LevelSectionEnviroment::HasContainingColliders() const {
  const auto* walls = _enviromentContainingColliders.Get();
  return walls && !walls->ContainingColliders().empty();
}

void LevelSectionEnviroment::SetContainingCollidersActiveState(bool active) {
  if (auto* walls = _enviromentContainingColliders.Get()) walls->SetContainingCollidersActiveState(active);
}

void LevelSectionEnviroment::HideRemoveableEnviroment() {
  if (auto* surface = _enviromentSurface.Get()) surface->HideRemoveableEnviroment();
}

void GenerateSectionEnviroment(const Level& level, LevelSection& section) {
  // Has to come first: the component fetched next is made here, and floors and props are placed by
  // the bounds.
  section.CalculateLevelSectionBounds();  // makes the containers too
  LevelSectionEnviroment* enviroment = section._levelSectionEnviroment.Get();
  if (!enviroment) return;
  // The view holds the level by reference and lives for this call, so nothing generated may keep a
  // pointer to it.
  const LevelEnviromentView view(level);
  // Props the look names without authored art stand as plain shapes.
  RegisterEnviromentPropTemplates(view.PropsConfig());
  enviroment->GenerateEnviromentSurface(view, section);
}

}  // namespace Quenzo
