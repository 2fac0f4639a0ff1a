#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/BrickConfig.h"
#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// A grid of cell kinds; the first index runs along x.
using EnviromentCellPattern = std::vector<std::vector<EnviromentBrickType>>;

// One mesh of the environment surface and the cell pattern it fits.
class EnviromentMeshConfig : public ConfigAsset {
 public:
  std::string Name = "None";
  float DefaultRotation = 0;  // degrees
  float YOffset = 0;
  EnviromentBrickType FirstAllowedType = EnviromentBrickType::Solid;
  EnviromentBrickType SecondAllowedType = EnviromentBrickType::Solid;
  bool UseBoxCollider = true;
  std::string MeshColldier;  // mesh
  std::string Mesh;
  EnviromentCellPattern CellPattern{3, std::vector<EnviromentBrickType>(3, EnviromentBrickType::Solid)};
  // Empty until GenerateRotatedPatterns.
  EnviromentCellPattern CellPattern90;
  EnviromentCellPattern CellPattern180;
  EnviromentCellPattern CellPattern270;

  // Fills the three patterns, each a quarter turn of the one before.
  void GenerateRotatedPatterns();
  // A grid of R rows and C columns becomes one of C rows and R columns whose cell (i, k)
  // is the old cell (k, C - 1 - i).
  static EnviromentCellPattern RotateQuarter(const EnviromentCellPattern& pattern);

  static std::shared_ptr<EnviromentMeshConfig> FromJson(const nlohmann::json& j);
  void Read(const nlohmann::json& j);
  static constexpr auto Members() {
    return MemberTable(
        Field("Name", &EnviromentMeshConfig::Name), Field("DefaultRotation", &EnviromentMeshConfig::DefaultRotation),
        Field("YOffset", &EnviromentMeshConfig::YOffset),
        Field("FirstAllowedType", &EnviromentMeshConfig::FirstAllowedType),
        Field("SecondAllowedType", &EnviromentMeshConfig::SecondAllowedType),
        Field("UseBoxCollider", &EnviromentMeshConfig::UseBoxCollider),
        Field("MeshColldier", &EnviromentMeshConfig::MeshColldier), Field("Mesh", &EnviromentMeshConfig::Mesh),
        Field("CellPattern", &EnviromentMeshConfig::CellPattern),
        Field("CellPattern90", &EnviromentMeshConfig::CellPattern90),
        Field("CellPattern180", &EnviromentMeshConfig::CellPattern180),
        Field("CellPattern270", &EnviromentMeshConfig::CellPattern270));
  }
};

// Meshes and materials of a theme's raised ground, holes and liquids.
class EnviromentSurfaceConfig : public ConfigAsset {
 public:
  engine::TemplateRef EnviromentSurfacePrefab;
  std::vector<std::shared_ptr<EnviromentMeshConfig>> EnviromentMeshes;
  std::shared_ptr<EnviromentMeshConfig> SurroundedMeshConfig;
  std::vector<std::shared_ptr<EnviromentMeshConfig>> HoleMeshes;
  std::vector<std::shared_ptr<EnviromentMeshConfig>> HoleLiquidMeshes;
  std::string SurfaceMesh;
  // Cells at which the distance field reaches 1 on open ground and on all other ground.
  float GroundDistanceFieldFalloff = 5;
  float EnviromentSurfaceDistanceFieldFalloff = 20;
  std::string GroundMaterial;
  std::string SurfaceMaterial;
  std::string SurfaceEdgeMaterial;
  std::string LiquidSurfaceWaterMaterial;
  std::string LiquidSurfaceLavaMaterial;

  static std::shared_ptr<EnviromentSurfaceConfig> FromJson(const nlohmann::json& j);
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;

  static constexpr auto Members() {
    return MemberTable(
        Field("EnviromentSurfacePrefab", &EnviromentSurfaceConfig::EnviromentSurfacePrefab),
        Field("EnviromentMeshes", &EnviromentSurfaceConfig::EnviromentMeshes),
        Field("SurroundedMeshConfig", &EnviromentSurfaceConfig::SurroundedMeshConfig),
        Field("HoleMeshes", &EnviromentSurfaceConfig::HoleMeshes),
        Field("HoleLiquidMeshes", &EnviromentSurfaceConfig::HoleLiquidMeshes),
        Field("SurfaceMesh", &EnviromentSurfaceConfig::SurfaceMesh),
        Field("GroundDistanceFieldFalloff", &EnviromentSurfaceConfig::GroundDistanceFieldFalloff),
        Field("EnviromentSurfaceDistanceFieldFalloff", &EnviromentSurfaceConfig::EnviromentSurfaceDistanceFieldFalloff),
        Field("GroundMaterial", &EnviromentSurfaceConfig::GroundMaterial),
        Field("SurfaceMaterial", &EnviromentSurfaceConfig::SurfaceMaterial),
        Field("SurfaceEdgeMaterial", &EnviromentSurfaceConfig::SurfaceEdgeMaterial),
        Field("LiquidSurfaceWaterMaterial", &EnviromentSurfaceConfig::LiquidSurfaceWaterMaterial),
        Field("LiquidSurfaceLavaMaterial", &EnviromentSurfaceConfig::LiquidSurfaceLavaMaterial));
  }
};

}  // namespace Quenzo
