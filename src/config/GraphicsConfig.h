#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"

namespace Quenzo {

class EnviromentSurfaceConfig;
class EnviromentPropsConfig;
class LevelPartConfig;

class VisualsConfig;

// Lighting, fog and sky of a scene; read by the graphics controller and the level map.
class GraphicsConfig : public ConfigAsset {
 public:
  // Graphics and visuals assets load through this class, so one name is one object.
  using AssetFamily = GraphicsConfig;

  bool LightingOveride = false;
  engine::Vector3 LightDirection{120, 100, 10};  // Euler angles, degrees
  float LightIntensity = 1;
  bool Shadows = false;
  float ShadowIntensity = 0.6f;
  engine::Color AmbiantColor{0.5f, 0.5f, 0.5f, 1};
  bool ForceDepthTexture = false;
  bool Fog = true;
  bool FogFollowsPlayer = true;
  engine::Color FogColorHighDefault{1, 0, 0, 1};
  engine::Color FogColorLowDefault{0, 0, 1, 1};
  float FogCenterDefault = 0.5f;
  float FogStart = 30;
  float FogEnd = 80;
  bool Skybox = false;
  std::string SkyboxMatDefault;      // material
  std::string SkyboxCubemapDefault;  // cube map
  float FogVerticalStart = -10;
  float FogVerticalDistance = 0;

  // This configuration as a quest's look, when it is one.
  virtual const VisualsConfig* AsVisuals() const { return nullptr; }

  // A VisualsConfig when "$type" says so, else a plain GraphicsConfig.
  static std::shared_ptr<GraphicsConfig> FromJson(const nlohmann::json& j);
  virtual void Read(const nlohmann::json& j);
  virtual void Write(nlohmann::ordered_json& j) const;

  static constexpr auto Members() {
    return MemberTable(
        Field("LightingOveride", &GraphicsConfig::LightingOveride),
        Field("LightDirection", &GraphicsConfig::LightDirection),
        Field("LightIntensity", &GraphicsConfig::LightIntensity), Field("Shadows", &GraphicsConfig::Shadows),
        Field("ShadowIntensity", &GraphicsConfig::ShadowIntensity),
        Field("AmbiantColor", &GraphicsConfig::AmbiantColor),
        Field("ForceDepthTexture", &GraphicsConfig::ForceDepthTexture), Field("Fog", &GraphicsConfig::Fog),
        Field("FogFollowsPlayer", &GraphicsConfig::FogFollowsPlayer),
        Field("FogColorHighDefault", &GraphicsConfig::FogColorHighDefault),
        Field("FogColorLowDefault", &GraphicsConfig::FogColorLowDefault),
        Field("FogCenterDefault", &GraphicsConfig::FogCenterDefault), Field("FogStart", &GraphicsConfig::FogStart),
        Field("FogEnd", &GraphicsConfig::FogEnd), Field("Skybox", &GraphicsConfig::Skybox),
        Field("SkyboxMatDefault", &GraphicsConfig::SkyboxMatDefault),
        Field("SkyboxCubemapDefault", &GraphicsConfig::SkyboxCubemapDefault),
        Field("FogVerticalStart", &GraphicsConfig::FogVerticalStart),
        Field("FogVerticalDistance", &GraphicsConfig::FogVerticalDistance));
  }
};

// The look of a quest's levels: its graphics plus the island, surfaces, props and the
// special parts that follow the quest's theme.
class VisualsConfig : public GraphicsConfig {
 public:
  std::string ID = "none";
  engine::TemplateRef OverworldIslandPrefab;
  std::shared_ptr<GraphicsConfig> OverworldGraphicsConfig;
  std::shared_ptr<Quenzo::EnviromentSurfaceConfig> EnviromentSurfaceConfig;
  std::shared_ptr<Quenzo::EnviromentPropsConfig> EnviromentPropsConfig;
  std::shared_ptr<LevelPartConfig> BridgeLevelPart;
  std::shared_ptr<LevelPartConfig> CastleWallNoDoor;
  std::shared_ptr<LevelPartConfig> CastleWallWithDoor;

  const VisualsConfig* AsVisuals() const override { return this; }
  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(GraphicsConfig::Members(), Field("ID", &VisualsConfig::ID),
                  Field("OverworldIslandPrefab", &VisualsConfig::OverworldIslandPrefab),
                  Field("OverworldGraphicsConfig", &VisualsConfig::OverworldGraphicsConfig),
                  Field("EnviromentSurfaceConfig", &VisualsConfig::EnviromentSurfaceConfig),
                  Field("EnviromentPropsConfig", &VisualsConfig::EnviromentPropsConfig),
                  Field("BridgeLevelPart", &VisualsConfig::BridgeLevelPart),
                  Field("CastleWallNoDoor", &VisualsConfig::CastleWallNoDoor),
                  Field("CastleWallWithDoor", &VisualsConfig::CastleWallWithDoor));
  }
};

}  // namespace Quenzo
