#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ShaderProperties.h"

namespace Quenzo {

class Level;
class VisualsConfig;

// The quest map of a set of levels and the look (fog, sky, ambient light) it gives the scene.
class Map : public engine::Component {
 public:
  std::shared_ptr<Quenzo::VisualsConfig> VisualsConfig;
  std::vector<engine::Ref<Level>> Levels;
  bool _mapActive = false;

  // What RefreshVisualsConfigInScene gave the scene: fog, sky and ambient settings and the
  // shader globals, kept here until the engine's scene settings take them.
  struct SceneLook {
    bool fog = false;
    float fogStart = 0, fogEnd = 0;
    engine::Color fogColor;
    bool skybox = false;
    std::string skyboxMaterial;
    std::string reflectionCubemap;
    engine::Color ambient;
    engine::ShaderProperties globals;
    bool cubeFog = false;
  };
  SceneLook _sceneLook;

  int LevelsInMap() const { return static_cast<int>(Levels.size()); }
  bool MapActive() const { return _mapActive; }
  void ActivateMap();
  void Reset() {}
  void Deactivate() {}
  void OnReset() {}
  void RefreshVisualsConfigInScene();
  void SetFogColors(engine::Color high, engine::Color low, float center);
};

}  // namespace Quenzo
