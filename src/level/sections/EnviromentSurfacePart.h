#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/BrickConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The ground of the level cell by cell, as the level answers it for its sections.
class EnviromentCellMap {
 public:
  virtual ~EnviromentCellMap() = default;
  virtual EnviromentBrickType GetWorldCellType(int x, int z) const = 0;
  // Whether the environment brick of the cell goes away when its section is won.
  virtual bool GetIsRemoveable(int x, int z) const = 0;
  // Open ground: Free or LiquidFlow.
  virtual bool IsWorldCellOpen(int x, int z) const {
    const auto t = GetWorldCellType(x, z);
    return t == EnviromentBrickType::Free || t == EnviromentBrickType::LiquidFlow;
  }
};

class LevelSection;

// The cells of one section: its environment bricks, open ground elsewhere on the board and
// beyond it (liquid for a cutout section).
class SectionCellMap : public EnviromentCellMap {
 public:
  explicit SectionCellMap(const LevelSection& section) : _section(section) {}
  EnviromentBrickType GetWorldCellType(int x, int z) const override;
  bool GetIsRemoveable(int x, int z) const override;

 private:
  const LevelSection& _section;
};

// One piece of a section's terrain over a rectangle of world cells: raised ground (one box
// collider and a flat top) or tiles chosen by matching 2 × 2 blocks of cell types.
class EnviromentSurfacePart : public engine::Component {
 public:
  enum class RemoveableCheck { RemoveableOnly = 0, SolidOnly = 1, Both = 2 };
  static constexpr int cMesh16BitBufferVertexLimit = 65535;

  // One tile: the mesh, where its block's shared corner is, and its turn about up.
  struct Tile {
    std::string mesh;
    engine::Vector3 position;
    float angle = 0;
  };

  engine::Ref<engine::GameObject> _model;
  engine::Ref<engine::GameObject> _collider;
  engine::BoundsInt _bounds;
  bool _singleBricks = false;
  int _meshCount = 0;
  std::vector<Tile> _tiles;
  std::string _surfaceMesh;

  const engine::BoundsInt& Bounds() const { return _bounds; }
  bool SingleBricks() const { return _singleBricks; }
  int MeshCount() const { return _meshCount; }
  bool HasMeshes() const { return _meshCount > 0; }
  const std::vector<Tile>& Tiles() const { return _tiles; }
  // The world box of the raised ground's collider; empty for tiles.
  engine::Bounds ColliderBox() const;

  // Builds the model and collider children when the template has none.
  void Awake() override;
  void Init(const EnviromentCellMap& level, engine::Vector3Int position, engine::Vector3Int size,
            const std::vector<std::shared_ptr<EnviromentMeshConfig>>& meshConfigs, std::string surfaceMesh,
            bool singleBricks, RemoveableCheck removeableCheck);
  void PlaceCenter(const EnviromentCellMap& level, engine::Vector3Int size);
  void AddFromCellPatterns(const EnviromentCellMap& level,
                           const std::vector<std::shared_ptr<EnviromentMeshConfig>>& meshConfigs,
                           RemoveableCheck removeableCheck);
  static bool IsMatchingPattern(const EnviromentCellMap& level, int cx, int cz, const EnviromentCellPattern& pattern,
                                const EnviromentMeshConfig& config, RemoveableCheck removeableCheck);
  static EnviromentBrickType IsAllowedType(EnviromentBrickType type, const EnviromentMeshConfig& config);
  // Index width the merged tile mesh needs for this many vertices.
  static bool Needs32BitIndices(long long vertexCount) { return vertexCount > cMesh16BitBufferVertexLimit; }
};

}  // namespace Quenzo
