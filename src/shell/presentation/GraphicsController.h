#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "combat/BattleServices.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/ShaderProperties.h"
#include "shell/camera/GameplayCameraSubject.h"

namespace engine {
class Camera;
class Light;
struct Texture;
}  // namespace engine

namespace Quenzo {

class GraphicsConfig;
class LevelController;
class MaterialManager;

// What a graphics configuration sets on the scene: fog, ambient light, shadows, the sky.
// The renderer draws with it.
struct SceneLook {
  bool fog = false;
  float fogStartDistance = 0;
  float fogEndDistance = 0;
  engine::Color fogColor;
  engine::Color ambientSkyColor;
  bool shadows = false;
  float shadowStrength = 1;
  std::string skybox;      // empty: none
  std::string reflection;  // empty: the default reflection
};

// Values every shader can read (fog gradient, slice fade, warp, the grass nudge).
struct ShaderGlobals {
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, engine::Vector4, std::less<>> vectors;
  std::map<std::string, engine::Color, std::less<>> colors;
  std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> textures;
  std::set<std::string, std::less<>> keywords;
};

// The graphics service: applies the scene look of a graphics configuration, holds the
// quality level (the player's choice, kept under "GraphicsLevel" and read back at start-up),
// sets the shared shader values, and measures each turn's average frame rate. Battle code
// reads the level as `Service<GraphicsQuality>`, the cameras reach it as `Service<CameraGraphics>`.
class GraphicsController : public engine::Component, public Quenzo::GraphicsQuality, public CameraGraphics {
 public:
  enum class GraphicsQuality { Low = 0, Medium = 1, High = 2, Ultra = 3 };
  static constexpr const char* cGraphicsLevelKey = "GraphicsLevel";
  static constexpr const char* cGraphicsQualitySetKey = "GraphicsQualitySet";
  // The level of a first start, before the player picks one.
  static constexpr GraphicsQuality cDefaultQuality = GraphicsQuality::High;

  ~GraphicsController() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Event<GraphicsQuality> OnGraphicsQualitySet;

  // A copy: the resource cache the configuration came from may be cleared.
  const GraphicsConfig* ActiveGraphicsConfig() const { return _activeGraphicsConfig.get(); }
  Quenzo::MaterialManager* MaterialManager() const { return _materialManager.Get(); }
  int AverageFPSOfTurn() const { return _averageFPSOfTurn; }
  int GraphicsQualityInt() const { return static_cast<int>(_qualityLevel); }
  GraphicsQuality GraphicsQualityLevel() const { return _qualityLevel; }
  int QualityLevel() const override { return GraphicsQualityInt(); }
  const SceneLook& Look() const { return _look; }
  const ShaderGlobals& Globals() const { return _globals; }
  static std::string QualityName(GraphicsQuality quality);

  void UpdateGraphicsSettings(const GraphicsConfig* graphicsConfig, bool forceUpdate, engine::Camera* camera);
  // The configuration for where the player is; null when there is none.
  const GraphicsConfig* GetVisualsConfigForMap() const;
  void SetCorrectGraphicsConfigForCurrentMap(engine::Camera* cam);
  void SetGraphicsQuality(int qualityLevel);
  void GraphicsQualitySet();
  void EnableDepth(bool enabled);
  void SetCameraDepthBasedOnGraphicsQuality();
  void SetGlobalSliceParams(engine::Vector3 fadePosition, engine::Vector3 gateForward);
  void ResetGlobalSliceParams();
  void ResetGlobalSliceParamsWithDelay(float delay);
  void ClearEnviromentFog();
  void AnimateInWarp(engine::Vector3 position);
  void CalculateFPS();
  // CameraGraphics: a camera volume's look on the main camera, and the map's look back.
  void ApplyGraphicsConfig(const GraphicsConfig* config, bool force) override;
  void RestoreMapGraphicsConfig() override;
  // A turn started or ended: the frame-rate measurement starts again.
  void ResetFPSMeasurement();
  // The scene's directional light (made, shining down over the board, when the scene has
  // none); its shadows follow the configuration.
  engine::Light* DirectionalLight();

 private:
  // The look of `config` is the one the cameras wear already.
  bool IsActiveLook(const GraphicsConfig& config) const;
  void SetFogBasedOnCameraPosition(const GraphicsConfig& config);
  void NudgeGrass();
  // What the renderer may draw of shadows at the current level.
  void ApplyShadowQuality() const;
  void WatchLevels();
  engine::Routine ResetSliceParamsAfter(float delay);

  std::shared_ptr<const GraphicsConfig> _activeGraphicsConfig;
  engine::Ref<Quenzo::MaterialManager> _materialManager;
  engine::Ref<engine::Light> _light;
  engine::Ref<LevelController> _watchedLevels;
  int _averageFPSOfTurn = 0;
  int _frameCount = 0;
  float _delta = 0;
  GraphicsQuality _qualityLevel = cDefaultQuality;
  SceneLook _look;
  ShaderGlobals _globals;
  bool _registered = false;
};

}  // namespace Quenzo
