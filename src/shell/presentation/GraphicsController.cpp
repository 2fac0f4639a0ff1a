/*
 * Turns the current map's look and the player's quality level into light, fog, sky, shadow and
 * camera settings, and keeps the values shaders read in `_globals`. Looks reach
 * UpdateGraphicsSettings from Start, from entered levels and from callers that apply or restore
 * one; it skips a look that is already active unless forced. Quality takes a separate path through
 * GraphicsQualitySet, which saves the level and tells the listeners. Awake must come before Start,
 * because it loads the stored level that Start applies. Update looks for a new level controller,
 * measures the frame rate during a game and passes on the hero's position.
 */
#include "shell/presentation/GraphicsController.h"

#include "combat/Character.h"
#include "combat/GameFlow.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GraphicsConfig.h"
#include "config/QuestConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/presentation/LookPalette.h"
#include "shell/presentation/MaterialManager.h"

namespace Quenzo {

namespace {

constexpr int cDepthTextureModeDepth = 1;

// The fourth component is zero for positions and directions alike.
engine::Vector4 AsVector(engine::Vector3 v) { return {v.x, v.y, v.z, 0}; }

// Null while there is no player controller or it has no character, so callers must check.
engine::Transform* CharacterTransform() {
  auto* player = Service<PlayerController>::Get();
  auto* character = player ? player->Character() : nullptr;
  return character ? &character->transform() : nullptr;
}

}  // namespace

// Covers destruction without an earlier OnDestroy; if that already ran, `_registered` is false and
// this call does nothing.
GraphicsController::~GraphicsController() { OnDestroy(); }

void GraphicsController::Awake() {
  // A second instance keeps running without the slots, and never empties the first one's.
  if (!Service<GraphicsController>::Exists()) {
    Service<GraphicsController>::Register(this);
    Service<Quenzo::GraphicsQuality>::Register(this, true);
    Service<CameraGraphics>::Register(this, true);
    // Marks this instance as the owner of the three slots, so that only the owner empties them in
    // OnDestroy.
    _registered = true;
  }
  _materialManager = GetComponent<Quenzo::MaterialManager>();

  // The player's choice from an earlier session.
  if (engine::PlayerPrefs::HasKey(cGraphicsLevelKey)) {
    const int stored = engine::PlayerPrefs::GetInt(cGraphicsLevelKey, static_cast<int>(cDefaultQuality));
    // The range is checked before the cast, because a stored number outside it would match no case
    // in ApplyShadowQuality.
    if (stored >= static_cast<int>(GraphicsQuality::Low) && stored <= static_cast<int>(GraphicsQuality::Ultra))
      _qualityLevel = static_cast<GraphicsQuality>(stored);
    else
      engine::Log::Error("[GraphicsController] Stored graphics level " + std::to_string(stored) +
                         " is not a level, using " + QualityName(cDefaultQuality));
  }
}

void GraphicsController::OnDestroy() {
  if (!_registered) return;
  Service<GraphicsController>::Unregister(this);
  Service<Quenzo::GraphicsQuality>::Unregister(this);
  Service<CameraGraphics>::Unregister(this);
  _registered = false;
}

void GraphicsController::Start() {
  if (auto* controller = Service<GameController>::Get()) {
    // Both ends of a turn restart the count, so an average never mixes frames from a turn with
    // those outside it.
    controller->OnTurnStarted.Subscribe(*this, [this] { ResetFPSMeasurement(); });
    controller->OnTurnEnded.Subscribe(*this, [this] { ResetFPSMeasurement(); });
  }
  WatchLevels();
  const auto* root = ConfigFinder::Instance();
  // Forced, so the default look is applied in full; without a config root the call returns early
  // and changes nothing.
  UpdateGraphicsSettings(root ? root->DefaultGraphicsConfig() : nullptr, true, engine::Camera::main());
  // Comes even when no level was stored, so the shadow settings and the listeners start from a
  // known level.
  GraphicsQualitySet();
  ResetGlobalSliceParams();
}

void GraphicsController::Update() {
  WatchLevels();
  if (auto* flow = Service<GameFlow>::Get(); flow && flow->IsGameInProgress()) CalculateFPS();
  NudgeGrass();
}

std::string GraphicsController::QualityName(GraphicsQuality quality) {
  switch (quality) {
    case GraphicsQuality::Low:
      return "Low";
    case GraphicsQuality::Medium:
      return "Medium";
    case GraphicsQuality::High:
      return "High";
    case GraphicsQuality::Ultra:
      return "Ultra";
  }
  // Reached only by a value outside the enum, which is then shown as its number.
  return std::to_string(static_cast<int>(quality));
}

// Applies a look in two parts: light, fog and shader values for any call, then sky, far plane and
// depth only when a camera is given. A null config leaves everything as it was.
void GraphicsController::UpdateGraphicsSettings(const GraphicsConfig* graphicsConfig, bool forceUpdate,
                                                engine::Camera* camera) {
  if (!graphicsConfig) return;
  if (!forceUpdate && IsActiveLook(*graphicsConfig)) return;
  // The cameras apply their look before every frame: a copy is taken only for a new one.
  if (!_activeGraphicsConfig || graphicsConfig->name().empty() ||
      _activeGraphicsConfig->name() != graphicsConfig->name())
    _activeGraphicsConfig = std::make_shared<const GraphicsConfig>(*graphicsConfig);
  const GraphicsConfig& config = *graphicsConfig;

  // Light and fog.
  _look.shadows = config.Shadows;
  _look.shadowStrength = config.ShadowIntensity;
  if (auto* light = DirectionalLight()) {
    light->shadows = config.Shadows ? engine::LightShadows::Hard : engine::LightShadows::None;
    light->shadowStrength = config.ShadowIntensity;
  }
  _look.fog = config.Fog;
  // Sets distances measured from the camera; the raw ones below replace them when the fog does not
  // follow the player.
  SetFogBasedOnCameraPosition(config);
  _look.fogColor = config.FogColorHighDefault;
  if (!config.FogFollowsPlayer) {
    _look.fogStartDistance = config.FogStart;
    _look.fogEndDistance = config.FogEnd;
  }
  _look.ambientSkyColor = config.AmbiantColor;

  _globals.floats["_VerticalFogStart"] = config.FogVerticalStart;
  _globals.floats["_VerticalFogDistance"] = config.FogVerticalDistance;
  _globals.floats["_FogStart"] = config.FogStart;
  _globals.floats["_FogEnd"] = config.FogEnd;
  _globals.colors["_GradientFogColorHigh"] = config.FogColorHighDefault;
  _globals.colors["_GradientFogColorLow"] = config.FogColorLowDefault;
  _globals.floats["_GradientFogCenter"] = config.FogCenterDefault;

  // The sky and the camera's reach, only for a given camera.
  if (!camera) return;
  if (config.Skybox) {
    camera->clearFlags = engine::CameraClearFlags::Skybox;
    _look.skybox = config.SkyboxMatDefault;
    _look.reflection = config.SkyboxCubemapDefault;
    _globals.keywords.insert("CUBE_FOG");
  } else {
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // A quest's look paints its own sky.
    std::optional<engine::Color> sky;
    if (auto* palette = Service<LevelPalette>::Get()) sky = palette->SkyOf(graphicsConfig);
    if (auto* main = engine::Camera::main()) main->backgroundColor = sky.value_or(config.FogColorHighDefault);
    _look.skybox.clear();
    _globals.keywords.erase("CUBE_FOG");
  }
  // Must follow the fog setup, since it reads the final end distance: fog ending at 60 puts the
  // far plane at 65, just behind what the fog hides.
  camera->farClipPlane = _look.fogEndDistance + 5;
  // EnableDepth works on the main camera, so a look applied to another camera must not reach it.
  if (camera == engine::Camera::main()) {
    if (config.ForceDepthTexture)
      EnableDepth(true);
    else
      SetCameraDepthBasedOnGraphicsQuality();
  }
}

// The config measures fog from the player along world forward, while the look needs distances from
// the camera. With the player at the origin, the camera at (0, 10, -10) and FogStart 20, the start
// point is (0, 0, 20) and the distance is the root of 30² + 10², about 31.6.
void GraphicsController::SetFogBasedOnCameraPosition(const GraphicsConfig& config) {
  auto* camera = engine::Camera::main();
  auto* character = CharacterTransform();
  // Without both ends to measure between, the config's distances are used unchanged.
  if (!camera || !character) {
    _look.fogStartDistance = config.FogStart;
    _look.fogEndDistance = config.FogEnd;
    return;
  }
  const engine::Vector3 from = camera->transform().position();
  const engine::Vector3 player = character->position();
  _look.fogStartDistance = engine::Distance(player + engine::Vector3::forward * config.FogStart, from);
  _look.fogEndDistance = engine::Distance(player + engine::Vector3::forward * config.FogEnd, from);
}

// Falls through to the default look when there is no progression, no running quest, no quest
// config or no visuals for the level. The result is null only when the config root is missing or
// has no default, and UpdateGraphicsSettings ignores a null.
const GraphicsConfig* GraphicsController::GetVisualsConfigForMap() const {
  // A level of a quest shows its quest's look (the boss look on a boss level), also while it
  // is still being built or restored: its first frames must not flash the default look.
  auto* progression = Service<ProgressionService>::Get();
  const auto* quests = progression ? progression->QuestProgression() : nullptr;
  if (quests && quests->IsInQuest())
    if (const auto* quest = quests->GetCurrentQuestConfig())
      if (const auto& visuals = quest->GetVisualsConfigForLevel(quests->CurrentLevelInQuest())) return visuals.get();
  // Until the overworld loads maps, everything else is drawn with the default look.
  const auto* root = ConfigFinder::Instance();
  return root ? root->DefaultGraphicsConfig() : nullptr;
}

void GraphicsController::SetCorrectGraphicsConfigForCurrentMap(engine::Camera* cam) {
  // The camera only decides whether to force the update. None is passed on, so sky, far plane and
  // depth stay as they are.
  UpdateGraphicsSettings(GetVisualsConfigForMap(), cam != nullptr, nullptr);
}

// Such a look lasts until RestoreMapGraphicsConfig next finds that the map's look has another
// name.
void GraphicsController::ApplyGraphicsConfig(const GraphicsConfig* config, bool force) {
  UpdateGraphicsSettings(config, force, engine::Camera::main());
}

// Asked before every frame: applied only when the map's look is not the active one already.
void GraphicsController::RestoreMapGraphicsConfig() {
  const GraphicsConfig* config = GetVisualsConfigForMap();
  // The camera is looked up only for a look to apply: with none tagged (the overworld's
  // stretches), each lookup walks the whole world.
  if (!config || IsActiveLook(*config)) return;
  UpdateGraphicsSettings(config, false, engine::Camera::main());
}

// Looks are compared by name, not by address or content. A nameless look never counts as active,
// so it is applied again on each request; two different looks sharing a name would be taken for
// one.
bool GraphicsController::IsActiveLook(const GraphicsConfig& config) const {
  return _activeGraphicsConfig && !config.name().empty() && _activeGraphicsConfig->name() == config.name();
}

void GraphicsController::SetGraphicsQuality(int qualityLevel) {
  // A level out of range is logged and dropped, with the present level and the saved one
  // untouched.
  if (qualityLevel < static_cast<int>(GraphicsQuality::Low) ||
      qualityLevel > static_cast<int>(GraphicsQuality::Ultra)) {
    engine::Log::Error("[GraphicsController] There is no graphics level " + std::to_string(qualityLevel));
    return;
  }
  _qualityLevel = static_cast<GraphicsQuality>(qualityLevel);
  GraphicsQualitySet();
}

// Listeners are called last, when the shadow settings are in place and the level is saved.
void GraphicsController::GraphicsQualitySet() {
  engine::Log::Info("[GraphicsController] Current graphics level is: " + QualityName(_qualityLevel));
  const int level = static_cast<int>(_qualityLevel);
  ApplyShadowQuality();
  // Written only when different, so applying the same level again causes no write.
  if (engine::PlayerPrefs::GetInt(cGraphicsLevelKey) != level) engine::PlayerPrefs::SetInt(cGraphicsLevelKey, level);
  if (engine::PlayerPrefs::GetString(cGraphicsQualitySetKey) != "true")
    engine::PlayerPrefs::SetString(cGraphicsQualitySetKey, "true");
  OnGraphicsQualitySet.Invoke(_qualityLevel);
}

void GraphicsController::WatchLevels() {
  // The level service may come after this one (the boot chain brings graphics first) and
  // again after a restart.
  auto* levels = Service<LevelController>::Get();
  // Update calls this every frame, so a controller already watched must be skipped, or each frame
  // would add another subscription.
  if (!levels || levels == _watchedLevels.Get()) return;
  _watchedLevels = levels;
  // An entered level shows its map's look on the main camera.
  levels->OnLevelEntered.Subscribe(
      *this, [this](PlayedLevel&) { UpdateGraphicsSettings(GetVisualsConfigForMap(), true, engine::Camera::main()); });
}

// Tries the remembered light, then the first directional light in the world, and creates one only
// if both fail. Once found, the light is reused without another search.
engine::Light* GraphicsController::DirectionalLight() {
  if (auto* light = _light.Get()) return light;
  for (auto* light : engine::GameObject::FindObjectsOfType<engine::Light>(true))
    if (light->type == engine::LightType::Directional) {
      _light = light;
      return light;
    }
  // Under the service's own object: it goes when the graphics service goes.
  auto* go = engine::GameObject::Create("Directional Light", &transform());
  // Points mostly down and tilts towards positive z, so shadows fall beside their objects rather
  // than straight beneath them.
  go->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3(-0.35f, -1.0f, 0.45f)));
  auto* light = go->AddComponent<engine::Light>();
  _light = light;
  return light;
}

void GraphicsController::ApplyShadowQuality() const {
  // Low draws none; the map grows with the level. The software rasteriser's time goes by
  // the map's texels: 512 a side is some 0.03 units a texel over a battle board.
  switch (_qualityLevel) {
    case GraphicsQuality::Low:
      // The resolution is left alone, as no shadow map is drawn at this level.
      engine::QualitySettings::shadows = engine::ShadowQuality::Disable;
      break;
    case GraphicsQuality::Medium:
      engine::QualitySettings::shadows = engine::ShadowQuality::HardOnly;
      engine::QualitySettings::shadowResolution = 256;
      break;
    case GraphicsQuality::High:
      engine::QualitySettings::shadows = engine::ShadowQuality::HardOnly;
      engine::QualitySettings::shadowResolution = 512;
      break;
    case GraphicsQuality::Ultra:
      engine::QualitySettings::shadows = engine::ShadowQuality::All;
      // Twice the side means four times the texels of High: 1,048,576 against 262,144.
      engine::QualitySettings::shadowResolution = 1024;
      break;
  }
}

void GraphicsController::EnableDepth(bool enabled) {
  auto* camera = engine::Camera::main();
  if (!camera) return;
  // The blob shadow layer is switched together with the depth texture; the bit operations leave
  // the camera's other layers as they were.
  const int blobShadows = engine::LayerMask::GetMask({"BlobShadows"});
  if (enabled) {
    camera->depthTextureMode = cDepthTextureModeDepth;
    camera->cullingMask |= blobShadows;
  } else {
    camera->depthTextureMode = 0;
    camera->cullingMask &= ~blobShadows;
  }
}

// The fallback for looks that do not force a depth texture: on for High and Ultra, off for Low and
// Medium.
void GraphicsController::SetCameraDepthBasedOnGraphicsQuality() {
  EnableDepth(_qualityLevel == GraphicsQuality::High || _qualityLevel == GraphicsQuality::Ultra);
}

void GraphicsController::SetGlobalSliceParams(engine::Vector3 fadePosition, engine::Vector3 gateForward) {
  _globals.colors["_SliceFadeColor"] = engine::Color(1, 1, 1, 1);
  _globals.vectors["_SliceFadePosition"] = AsVector(fadePosition);
  _globals.vectors["_SliceFadeDirection"] = AsVector(gateForward);
}

void GraphicsController::ResetGlobalSliceParams() {
  // Moves the fade position far back along world z instead of removing the entries, so both
  // vectors always hold a value after Start.
  _globals.vectors["_SliceFadePosition"] = AsVector(engine::Vector3::forward * -9999999.0f);
  _globals.vectors["_SliceFadeDirection"] = AsVector(engine::Vector3(0, 0, -1));
}

void GraphicsController::ResetGlobalSliceParamsWithDelay(float delay) { StartRoutine(ResetSliceParamsAfter(delay)); }

engine::Routine GraphicsController::ResetSliceParamsAfter(float delay) {
  // The reset is unconditional: slice values set during the wait are overwritten too.
  co_await engine::WaitForSeconds{delay};
  ResetGlobalSliceParams();
}

void GraphicsController::ClearEnviromentFog() {
  _globals.floats["FogDistance"] = 0;
  _globals.textures["DistanceField"] = nullptr;
}

void GraphicsController::AnimateInWarp(engine::Vector3 position) {
  _globals.vectors["WarpPosition"] = AsVector(position);
  _globals.floats["WarpRadius"] = 8;
  // The tween can outlive this object, so it holds a checked reference instead of `this`.
  engine::Ref<GraphicsController> self(this);
  // OutElastic overshoots, so the amount swings past 0 before it settles there.
  engine::Tween::Float(-4, 0, 1.25f, [self](float amount) {
    if (auto* graphics = self.Get()) graphics->_globals.floats["WarpAmount"] = amount;
  }).SetEase(engine::Ease::OutElastic);
}

void GraphicsController::CalculateFPS() {
  ++_frameCount;
  // Unscaled time keeps the result a real frame rate when the game is slowed or sped up.
  _delta += engine::Time::unscaledDeltaTime();
  // An average since the last reset, cut to a whole number: 100 frames in 1.7 seconds give 58. The
  // check avoids dividing by zero before any time has passed.
  if (_delta > 0) _averageFPSOfTurn = static_cast<int>(static_cast<float>(_frameCount) / _delta);
}

void GraphicsController::ResetFPSMeasurement() {
  _averageFPSOfTurn = 0;
  _frameCount = 0;
  _delta = 0;
}

void GraphicsController::NudgeGrass() {
  auto* character = CharacterTransform();
  // With no character, the last position stays in the globals.
  if (!character) return;
  _globals.vectors["CharacterPosition"] = AsVector(character->position());
  _globals.floats["CharacterRadius"] = 1;
  _globals.floats["CharacterNudgeAmount"] = 2;
}

}  // namespace Quenzo
