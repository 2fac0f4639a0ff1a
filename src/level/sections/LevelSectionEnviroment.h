#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "level/sections/EnviromentSurfacePart.h"

namespace Quenzo {

class EnviromentPropsConfig;
class Level;
class LevelSection;
struct PropConfig;

// What a section's terrain asks of its level: the cell map, the level's boxes and the look.
class EnviromentLevel : public EnviromentCellMap {
 public:
  virtual engine::BoundsInt EnviromentBounds() const = 0;
  virtual engine::BoundsInt Bounds() const = 0;
  virtual int EnviromentOffset() const = 0;
  // Whether the world cell lies in an active section.
  virtual bool IsWorldCellInsideSection(int x, int z) const = 0;
  virtual std::string GroundMaterial() const { return {}; }
  virtual std::string SurfaceMaterial() const { return {}; }
  virtual std::string SurfaceEdgeMaterial() const { return {}; }
  // Null: the level's look has none.
  virtual const EnviromentSurfaceConfig* SurfaceConfig() const { return nullptr; }
  virtual const EnviromentPropsConfig* PropsConfig() const { return nullptr; }
  virtual bool HasEnviromentTexture() const { return false; }
  // Green channel of the environment texture's pixel (one pixel per cell of the environment area).
  virtual float EnviromentFieldAt(int px, int pz) const {
    (void)px;
    (void)pz;
    return 0;
  }
};

// A played level as its sections' terrain sees it.
class LevelEnviromentView : public EnviromentLevel {
 public:
  explicit LevelEnviromentView(const Level& level);
  EnviromentBrickType GetWorldCellType(int x, int z) const override;
  bool GetIsRemoveable(int x, int z) const override;
  bool IsWorldCellOpen(int x, int z) const override;
  engine::BoundsInt EnviromentBounds() const override;
  engine::BoundsInt Bounds() const override;
  int EnviromentOffset() const override;
  bool IsWorldCellInsideSection(int x, int z) const override;
  std::string GroundMaterial() const override;
  std::string SurfaceMaterial() const override;
  std::string SurfaceEdgeMaterial() const override;
  const EnviromentSurfaceConfig* SurfaceConfig() const override;
  const EnviromentPropsConfig* PropsConfig() const override;
  bool HasEnviromentTexture() const override;
  float EnviromentFieldAt(int px, int pz) const override;

 private:
  const Level& _level;
};

// The terrain parts of one section: raised ground beside it, bands beyond the first and last
// section, its environment bricks as tiles, the holed floor, liquid, and one collider a brick.
class LevelSectionEnviromentSurface : public engine::Component {
 public:
  std::vector<engine::Ref<EnviromentSurfacePart>> _surfaceParts;
  engine::Ref<engine::GameObject> _colliderContainer;
  engine::Ref<EnviromentSurfacePart> _removeableEnviromentSurface;
  engine::Ref<EnviromentSurfacePart> _holedFloorSurface;
  engine::Ref<EnviromentSurfacePart> _mainEnviromentSurface;
  std::vector<engine::Ref<engine::GameObject>> _removeableEnviromentColliders;
  int _maxSurfaceWidth = 50;
  bool _debugViewLeft = false;
  bool _debugViewRight = false;

  const std::vector<engine::Ref<EnviromentSurfacePart>>& SurfaceParts() const { return _surfaceParts; }
  EnviromentSurfacePart* RemoveableEnviromentSurface() const { return _removeableEnviromentSurface.Get(); }
  bool HasHoledFloor() const;

  void GenerateEnviroment(const EnviromentLevel& level, LevelSection& section);
  void ClearEnviroment();
  // The section was won: the removeable bricks lose their colliders and their tiles sink away.
  void HideRemoveableEnviroment();
  // As above without the sinking, for a section that comes back already won.
  void HideRemoveableEnviromentAtOnce();

  void CreateLeftSurface(const EnviromentLevel& level, const LevelSection& section);
  void FindSurfaceShapeLeft(const EnviromentLevel& level, int startX, int startZ, int depth, int nesting);
  void CreateRightSurface(const EnviromentLevel& level, const LevelSection& section);
  void FindSurfaceShapeRight(const EnviromentLevel& level, int startX, int startZ, int remaining, int nesting);
  void CreateUpperSurface(const EnviromentLevel& level, const LevelSection& section);
  void CreateLowerSurface(const EnviromentLevel& level, const LevelSection& section);
  void CreateColliders(const LevelSection& section);

 private:
  std::string _prefab;  // the part template of this generation
  EnviromentSurfacePart* NewPart();
  void RaisedGround(const EnviromentLevel& level, engine::Vector3Int position, engine::Vector3Int size);
  EnviromentSurfacePart* SectionTiles(const EnviromentLevel& level, const LevelSection& section,
                                      const std::vector<std::shared_ptr<EnviromentMeshConfig>>& meshes,
                                      EnviromentSurfacePart::RemoveableCheck check, const char* name);
};

// Invisible walls that close a section's play area during its battle, and the slab under it.
class LevelSectionEnviromentContainingColliders : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _containingColliders;

  const std::vector<engine::Ref<engine::GameObject>>& ContainingColliders() const { return _containingColliders; }
  void GenerateLevelContainingColliders(const LevelSection& section, bool sectionComplete);
  void SetContainingCollidersActiveState(bool active);
};

// Decoration scattered over the raised ground and over the floor of a section without bricks.
class LevelSectionEnviromentProps : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> _props;
  std::vector<engine::Ref<engine::GameObject>> _floorProps;

  void GenerateEnviroment(const EnviromentLevel& level, const LevelSection& section,
                          const LevelSectionEnviromentSurface& surface);
  void ClearEnviroment();
  void CreatePropsInBounds(const EnviromentLevel& level, const PropConfig& rule, const engine::BoundsInt& box,
                           float floorOffset);
  // Unit direction in which the distance field falls around the pixel; zero where it does not.
  static engine::Vector3 DirectionFromField(const EnviromentLevel& level, int sx, int sz);
};

// The ground of a section: creates and drives its surface, props and containing colliders,
// and owns the flat floor.
class LevelSectionEnviroment : public engine::Component {
 public:
  engine::Ref<LevelSectionEnviromentSurface> _enviromentSurface;
  engine::Ref<LevelSectionEnviromentProps> _enviromentProps;
  engine::Ref<LevelSectionEnviromentContainingColliders> _enviromentContainingColliders;
  engine::Ref<engine::GameObject> _floor;
  int _maxSurfaceWidth = 50;
  bool _debugViewLeft = false;
  bool _debugViewRight = false;

  LevelSectionEnviromentSurface* EnviromentSurface() const { return _enviromentSurface.Get(); }
  LevelSectionEnviromentProps* EnviromentProps() const { return _enviromentProps.Get(); }
  LevelSectionEnviromentContainingColliders* ContainingColliders() const {
    return _enviromentContainingColliders.Get();
  }
  engine::GameObject* Floor() const { return _floor.Get(); }

  void GenerateEnviromentSurface(const EnviromentLevel& level, LevelSection& section);
  void ClearEnviroment();
  void CreateFloor(const EnviromentLevel& level, const LevelSection& section);
  // The section's battle was won: walls off, removeable bricks away.
  void SectionComplete();
  virtual bool HasContainingColliders() const;
  virtual void SetContainingCollidersActiveState(bool active);
  virtual void HideRemoveableEnviroment();
};

// Builds the ground of one section of a freshly built level: its bounds, its containers, then
// the environment surface, walls and props.
void GenerateSectionEnviroment(const Level& level, LevelSection& section);

}  // namespace Quenzo
