/*
 * Copies the fog, sky and ambient settings of the map's visuals config into _sceneLook, partly as
 * plain fields and partly as named shader globals.
 */
#include "level/generation/Map.h"

#include "config/GraphicsConfig.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

void Map::ActivateMap() { gameObject().SetActive(true); }

void Map::RefreshVisualsConfigInScene() {
  // Without a config the look set earlier stays in place.
  if (!VisualsConfig) return;
  const auto& v = *VisualsConfig;
  _sceneLook.fog = v.Fog;
  _sceneLook.fogStart = v.FogStart;
  _sceneLook.fogEnd = v.FogEnd;
  _sceneLook.fogColor = v.FogColorHighDefault;
  _sceneLook.globals.floats["_VerticalFogStart"] = v.FogVerticalStart;
  _sceneLook.globals.floats["_VerticalFogDistance"] = v.FogVerticalDistance;
  SetFogColors(v.FogColorHighDefault, v.FogColorLowDefault, v.FogCenterDefault);
  _sceneLook.skybox = v.Skybox;
  // Without a skybox both names are emptied, so those of a previous config do not linger.
  _sceneLook.skyboxMaterial = v.Skybox ? v.SkyboxMatDefault : std::string();
  _sceneLook.reflectionCubemap = v.Skybox ? v.SkyboxCubemapDefault : std::string();
  _sceneLook.cubeFog = v.Skybox;
  _sceneLook.ambient = v.AmbiantColor;
}

// Changes only the gradient globals; the plain fogColor keeps its value.
void Map::SetFogColors(engine::Color high, engine::Color low, float center) {
  _sceneLook.globals.colors["_GradientFogColorHigh"] = high;
  _sceneLook.globals.colors["_GradientFogColorLow"] = low;
  _sceneLook.globals.floats["_GradientFogCenter"] = center;
}

}  // namespace Quenzo
