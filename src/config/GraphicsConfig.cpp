#include "config/GraphicsConfig.h"

#include "config/ConfigAssets.h"
#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/LevelPartConfig.h"

namespace Quenzo {

void GraphicsConfig::Read(const nlohmann::json& j) {
  using namespace ConfigJson;
  Get(j, "LightingOveride", LightingOveride);
  GetVector3(j, "LightDirection", LightDirection);
  Get(j, "LightIntensity", LightIntensity);
  Get(j, "Shadows", Shadows);
  Get(j, "ShadowIntensity", ShadowIntensity);
  GetColor(j, "AmbiantColor", AmbiantColor);
  Get(j, "ForceDepthTexture", ForceDepthTexture);
  Get(j, "Fog", Fog);
  Get(j, "FogFollowsPlayer", FogFollowsPlayer);
  GetColor(j, "FogColorHighDefault", FogColorHighDefault);
  GetColor(j, "FogColorLowDefault", FogColorLowDefault);
  Get(j, "FogCenterDefault", FogCenterDefault);
  Get(j, "FogStart", FogStart);
  Get(j, "FogEnd", FogEnd);
  Get(j, "Skybox", Skybox);
  Get(j, "SkyboxMatDefault", SkyboxMatDefault);
  Get(j, "SkyboxCubemapDefault", SkyboxCubemapDefault);
  Get(j, "FogVerticalStart", FogVerticalStart);
  Get(j, "FogVerticalDistance", FogVerticalDistance);
}

std::shared_ptr<GraphicsConfig> GraphicsConfig::FromJson(const nlohmann::json& j) {
  std::string type = "GraphicsConfig";
  ConfigJson::Get(j, "$type", type);
  std::shared_ptr<GraphicsConfig> config;
  if (type == "VisualsConfig")
    config = std::make_shared<VisualsConfig>();
  else if (type == "GraphicsConfig")
    config = std::make_shared<GraphicsConfig>();
  else
    throw std::runtime_error("unknown \"$type\" '" + type + "'");
  config->Read(j);
  return config;
}

void VisualsConfig::Read(const nlohmann::json& j) {
  GraphicsConfig::Read(j);
  using namespace ConfigJson;
  Get(j, "ID", ID);
  GetTemplate(j, "OverworldIslandPrefab", OverworldIslandPrefab);
  GetRef(j, "OverworldGraphicsConfig", OverworldGraphicsConfig);
  GetRef(j, "EnviromentSurfaceConfig", EnviromentSurfaceConfig);
  GetRef(j, "EnviromentPropsConfig", EnviromentPropsConfig);
  GetRef(j, "BridgeLevelPart", BridgeLevelPart);
  GetRef(j, "CastleWallNoDoor", CastleWallNoDoor);
  GetRef(j, "CastleWallWithDoor", CastleWallWithDoor);
}

}  // namespace Quenzo
