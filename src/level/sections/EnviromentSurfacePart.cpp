/*
 * Shapes one rectangle of a section's terrain from its cell types. Init is the entry point: it
 * stores the rectangle, centres the part over it and takes one of two paths. Raised ground gets a
 * stretched box collider and a flat top from PlaceCenter, while single bricks get tiles that
 * AddFromCellPatterns collects by testing blocks of four cells against the mesh configs. Both
 * paths also look at cells just outside the rectangle, so neighbouring ground affects the result.
 */
#include "level/sections/EnviromentSurfacePart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

namespace {

EnviromentBrickType At(const EnviromentCellPattern& pattern, std::size_t x, std::size_t z) {
  // A pattern too small for the block cannot match it.
  if (x >= pattern.size() || z >= pattern[x].size()) return static_cast<EnviromentBrickType>(0);
  return pattern[x][z];
}

}  // namespace

EnviromentBrickType SectionCellMap::GetWorldCellType(int x, int z) const {
  return static_cast<EnviromentBrickType>(_section.GetEnviromentBrickTypeFromWorldCellPosition({x, 0, z}));
}

bool SectionCellMap::GetIsRemoveable(int x, int z) const {
  const auto record = _section.GetEnviromentBrickDataFromWorldCellPosition({x, 0, z});
  // A cell without a brick record counts as not removeable.
  return record && record->IsRemoveableOnComplete;
}

// A child is made only while its reference is empty, so repeated calls add nothing; Init relies on
// this and calls it first.
void EnviromentSurfacePart::Awake() {
  if (!_model) {
    auto* model = engine::GameObject::Create("Model", &transform());
    _model = model;
  }
  if (!_collider) {
    auto* collider = engine::GameObject::Create("Collider", &transform());
    collider->AddComponent<engine::BoxCollider>();
    _collider = collider;
  }
}

engine::Bounds EnviromentSurfacePart::ColliderBox() const {
  const engine::GameObject* go = _collider.Get();
  if (_singleBricks || !go || !go->activeSelf()) return {};
  const engine::Transform& t = go->transform();
  return engine::Bounds(t.position(), t.lossyScale());
}

void EnviromentSurfacePart::Init(const EnviromentCellMap& level, engine::Vector3Int position, engine::Vector3Int size,
                                 const std::vector<std::shared_ptr<EnviromentMeshConfig>>& meshConfigs,
                                 std::string surfaceMesh, bool singleBricks, RemoveableCheck removeableCheck) {
  Awake();
  _singleBricks = singleBricks;
  _bounds = engine::BoundsInt{position, size};
  _surfaceMesh = std::move(surfaceMesh);
  // A repeated Init has to start empty, or AddFromCellPatterns would append to the old tiles.
  // Raised ground leaves the count at 0, so HasMeshes is false for it even while its model shows.
  _tiles.clear();
  _meshCount = 0;
  // Cells are centred on whole coordinates, hence the half-cell shift: position.x 4 with size.x 3
  // covers cells 4, 5 and 6, and 1.5 + 4 - 0.5 gives their middle, 5.
  transform().SetPosition({static_cast<float>(size.x) * 0.5f + static_cast<float>(position.x) - 0.5f, 0,
                           static_cast<float>(size.z) * 0.5f + static_cast<float>(position.z) - 0.5f});
  if (!singleBricks) {
    _collider->SetActive(true);
    _collider->transform().SetLocalPosition({});
    _collider->transform().SetLocalScale({static_cast<float>(size.x), 10, static_cast<float>(size.z)});
    PlaceCenter(level, size);
    return;
  }
  _model->SetActive(false);
  _collider->SetActive(false);
  AddFromCellPatterns(level, meshConfigs, removeableCheck);
  _model->SetActive(_meshCount > 0);
}

void EnviromentSurfacePart::PlaceCenter(const EnviromentCellMap& level, engine::Vector3Int size) {
  if (size.x < 1 || size.z < 1) {
    _model->SetActive(false);
    return;
  }
  _model->SetActive(true);
  const engine::Vector3Int p = _bounds.position;
  auto rowOpen = [&](int z) {
    for (int x = p.x; x < p.x + size.x; ++x)
      if (level.IsWorldCellOpen(x, z)) return true;
    return false;
  };
  // An end whose outside row has no open cell gains one unit of length, and the centre moves half
  // a unit that way so the other end stays put. With size.z 4 the length is 3; a closed far row
  // makes it 4 at offset 0.5, and both rows closed make it 5 at offset 0.
  float d = static_cast<float>(size.z - 1);
  float e = 0;
  if (!rowOpen(p.z + size.z)) {
    d = static_cast<float>(size.z);
    e = 0.5f;
  }
  if (!rowOpen(p.z - 1)) {
    d += 1;
    e -= 0.5f;
  }
  _model->transform().SetLocalScale({static_cast<float>(size.x - 1), 1, d});
  _model->transform().SetLocalPosition({0, 0, e});
}

EnviromentBrickType EnviromentSurfacePart::IsAllowedType(EnviromentBrickType type, const EnviromentMeshConfig& config) {
  if (type == EnviromentBrickType::Free || type == config.FirstAllowedType || type == config.SecondAllowedType)
    return type;
  // A type the config does not name reads as Free, so its patterns ignore that kind of brick.
  return EnviromentBrickType::Free;
}

bool EnviromentSurfacePart::IsMatchingPattern(const EnviromentCellMap& level, int cx, int cz,
                                              const EnviromentCellPattern& pattern, const EnviromentMeshConfig& config,
                                              RemoveableCheck removeableCheck) {
  const struct { int dx, dz; } order[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& o : order) {
    const int x = cx + o.dx, z = cz + o.dz;
    const EnviromentBrickType t = level.GetWorldCellType(x, z);
    // This looks at the cell's own type, before IsAllowedType may turn it into Free, so a brick of
    // the unwanted kind rejects the block even when the config ignores its type.
    if (removeableCheck != RemoveableCheck::Both &&
        (t == EnviromentBrickType::Solid || t == EnviromentBrickType::Angled)) {
      const bool removeable = level.GetIsRemoveable(x, z);
      if (removeableCheck == RemoveableCheck::SolidOnly && removeable) return false;
      if (removeableCheck == RemoveableCheck::RemoveableOnly && !removeable) return false;
    }
    if (IsAllowedType(t, config) != At(pattern, static_cast<std::size_t>(o.dx), static_cast<std::size_t>(o.dz)))
      return false;
  }
  return true;
}

void EnviromentSurfacePart::AddFromCellPatterns(const EnviromentCellMap& level,
                                                const std::vector<std::shared_ptr<EnviromentMeshConfig>>& meshConfigs,
                                                RemoveableCheck removeableCheck) {
  const engine::Vector3Int p = _bounds.position, s = _bounds.size;
  // Blocks straddle the border, so each axis has one more than it has cells: size 2 × 1 at the
  // origin tests cx -1 to 1 and cz -1 to 0, six blocks.
  for (int a = 0; a <= s.x; ++a)
    for (int b = 0; b <= s.z; ++b) {
      const int cx = p.x + a - 1, cz = p.z + b - 1;
      for (const auto& config : meshConfigs) {
        if (!config) continue;
        float angle = 0;
        // Order decides between several fits: if all four patterns were equal, the tile would get
        // -90.
        if (IsMatchingPattern(level, cx, cz, config->CellPattern90, *config, removeableCheck))
          angle = -90;
        else if (IsMatchingPattern(level, cx, cz, config->CellPattern180, *config, removeableCheck))
          angle = 180;
        else if (IsMatchingPattern(level, cx, cz, config->CellPattern270, *config, removeableCheck))
          angle = 90;
        else if (IsMatchingPattern(level, cx, cz, config->CellPattern, *config, removeableCheck))
          angle = 0;
        else
          continue;
        // A match without a mesh leaves the block to later configs.
        if (config->Mesh.empty()) continue;
        _tiles.push_back({config->Mesh,
                          {static_cast<float>(cx) + 0.5f, config->YOffset, static_cast<float>(cz) + 0.5f},
                          config->DefaultRotation + angle});
        ++_meshCount;
        break;
      }
    }
}

}  // namespace Quenzo
