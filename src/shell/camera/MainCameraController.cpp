/*
 * Chooses what the gameplay camera looks at and from where, then moves it, in each physics step.
 * FixedUpdate lets ChooseFraming set the targets and fill the shared working data from a
 * configuration, and the base class's calls then apply that data to the camera.
 * UseCustomConfigData bypasses the choice: it stamps the frame number, and physics steps within
 * that frame reuse the data as the caller left it. Facts about the character come from the
 * registered subject, or from the player controller when there is none.
 */
#include "shell/camera/MainCameraController.h"

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"
#include "shell/camera/CameraConfigVolume.h"
#include "shell/camera/GameplayCameraSubject.h"

namespace Quenzo {

namespace {
// The player's character as the camera sees it, from the subject when one is registered.
std::optional<engine::Vector3> CharacterPosition() {
  // A registered subject has the last word: if it reports no character, the player controller is
  // not asked.
  if (auto* subject = Service<GameplayCameraSubject>::Get()) return subject->CharacterPosition();
  if (auto* player = Service<PlayerController>::Get())
    if (Character* c = player->Character()) return c->transform().position();
  return std::nullopt;
}
}  // namespace

MainCameraController::~MainCameraController() { Service<MainCameraController>::Unregister(this); }

void MainCameraController::Awake() {
  CameraController::Awake();
  Service<MainCameraController>::Register(this, true);
}

void MainCameraController::OnDestroy() { Service<MainCameraController>::Unregister(this); }

void MainCameraController::Start() {
  if (AllCameraConfigs* configs = Configs()) _cameraConfig = configs->RunningCameraConfig.get();
}

// A set given through UseCameraConfigs wins over the shared configuration. Null when there is
// neither, so callers check the result.
AllCameraConfigs* MainCameraController::Configs() const {
  if (_ownConfigs) return _ownConfigs.get();
  const ConfigFinder* finder = ConfigFinder::Instance();
  return finder ? finder->AllCameraConfigs() : nullptr;
}

// Compares for the same frame, so a custom framing lapses by itself once the frame count moves on.
bool MainCameraController::UsingCustomConfigData() const {
  return engine::Time::frameCount() == _frameLastUsedCustomConfigData;
}

void MainCameraController::SetTarget(engine::Vector3 point) {
  SetTargetPositions(std::vector<engine::Vector3>(4, point));
}

void MainCameraController::SetBattleAsTarget() {
  std::optional<engine::Vector3> position = CharacterPosition();
  if (!position) return;
  auto* subject = Service<GameplayCameraSubject>::Get();
  // Only x comes from the aiming line, which keeps the view from sliding sideways with the
  // character; y and z stay the character's.
  if (subject && !subject->IsLoading())
    if (BattleBoard* section = subject->ActiveSection())
      if (AimingTrigger* trigger = section->AimingLine()) position->x = trigger->transform().position().x;
  SetTarget(*position);
}

void MainCameraController::SetBattleRadiusAndOffset() {
  auto* subject = Service<GameplayCameraSubject>::Get();
  BattleBoard* section = subject ? subject->ActiveSection() : nullptr;
  AllCameraConfigs* configs = Configs();
  if (!section || !section->AimingLine() || !configs || !configs->BattleCameraConfig()) return;
  const engine::Vector3 p = section->transform().position();
  const engine::Vector2Int g = section->GridSize();
  const float t = section->AimingLine()->transform().position().z;
  // Cells are centred on whole coordinates, hence the half-cell shifts: a section at x 0 that is 7
  // cells wide spans -0.5 to 6.5. The near edge is the aiming line's z, not the section's own.
  const float left = p.x - 0.5f, right = p.x + static_cast<float>(g.x) - 0.5f, y = p.y - 0.5f;
  const float back = p.z + static_cast<float>(g.y) - 0.5f;
  const std::vector<engine::Vector3> corners = {{left, y, t}, {right, y, t}, {left, y, back}, {right, y, back}};
  float radius = 0, polar = 0, elevation = 0;
  GetCartisanFromMultiTarget(_configData, corners, radius, polar, elevation);
  // The radius fitted to the four corners replaces the working one, and the configured radius is
  // added to it as a margin. The fitted polar and elevation are not used.
  _configData.Radius = radius + configs->BattleCameraConfig()->Radius;
  if (const GameConfig* game = ConfigFinder::Game()) {
    const float multiplier =
        game->NoRunMode() ? game->CameraRadiusToZOffsetMultiplierNoRun : game->CameraRadiusToZOffsetMultiplier;
    // This adds to the offset already there, so ChooseFraming copies the battle configuration into
    // the working data before each call.
    _configData.TargetOffset.z += _configData.Radius * multiplier;
  }
}

// Callers edit the data through GetCameraConfigData first. The frame stamp then makes FixedUpdate
// skip ChooseFraming, which would overwrite those edits.
void MainCameraController::UseCustomConfigData() {
  SetCameraParameters(_configData);
  UpdateCamera(_configData);
  _frameLastUsedCustomConfigData = engine::Time::frameCount();
}

void MainCameraController::UseCameraConfigVolume(CameraConfigVolume* volume) {
  if (const GameConfig* game = ConfigFinder::Game(); game && game->NoRunMode()) return;
  CameraController::UseCameraConfigVolume(volume);
}

// Leaves the argument untouched when it returns false.
bool MainCameraController::CharacterForward(engine::Vector3& forward) const {
  if (auto* subject = Service<GameplayCameraSubject>::Get()) {
    if (!subject->CharacterPosition()) return false;
    forward = subject->CharacterForward();
    return true;
  }
  if (auto* player = Service<PlayerController>::Get())
    if (Character* c = player->Character()) {
      forward = c->transform().forward();
      return true;
    }
  return false;
}

// The order of the branches is the priority: a volume with its own target while the character
// lives, the overworld, death, battle, then a volume without such a target. Running is what
// remains.
void MainCameraController::ChooseFraming() {
  AllCameraConfigs* configs = Configs();
  // A starting target for the branches that set none of their own, such as running.
  if (std::optional<engine::Vector3> position = CharacterPosition()) SetTarget(*position);
  auto* subject = Service<GameplayCameraSubject>::Get();
  CameraConfigVolume* volume = ConfigVolume();
  const bool alive = subject ? subject->CharacterAlive() : CharacterPosition().has_value();
  const CameraConfig* framing = nullptr;
  bool chosen = false;

  if (volume && volume->_target && alive) {
    SetTargetPosition(volume->_target->position());
    framing = volume->_useOnMainMenu && configs ? configs->CameraMainMenuConfig.get() : volume->_cameraConfig.get();
    chosen = true;
  } else if (subject && subject->InOverworld()) {
    if (std::optional<engine::Vector3> focus = subject->OverworldFocus()) {
      const GameConfig* game = ConfigFinder::Game();
      if (game && game->NewMetaMode()) {
        SetTarget(*focus);
        if (configs) framing = configs->NewMetaOverworldCameraConfig.get();
      } else {
        SetTargetPosition(*focus);
        if (configs) framing = configs->RunningOverworldCameraConfig();
      }
    }
    // Set even without a focus, so the running framing does not step in while the game is in the
    // overworld.
    chosen = true;
  } else if (subject && !subject->CharacterAlive() && subject->CharacterPosition()) {
    if (std::optional<engine::Vector3> pelvis = subject->PelvisPosition()) SetTargetPosition(*pelvis);
    if (configs) framing = configs->LevelFailedConfig.get();
    chosen = true;
  } else if (subject && subject->InBattleFraming()) {
    SetBattleAsTarget();
    if (configs) _configData.UpdateData(configs->BattleCameraConfig());
    SetBattleRadiusAndOffset();
    // The battle branch has already filled the working data; going on would overwrite its fitted
    // radius and offset.
    return;
  } else if (volume) {
    framing = volume->_cameraConfig.get();
    chosen = true;
  }
  if (!chosen && configs) framing = configs->RunningCameraConfig.get();
  _configData.UpdateData(framing);
}

void MainCameraController::FixedUpdate() {
  if (!UsingCustomConfigData()) {
    ChooseFraming();
    // Added after the framing is chosen and never to a custom framing: a polar of 30 with a custom
    // polar of 15 gives 45.
    if (_configData.AddCustomPolar) _configData.Polar += _customPolar;
  }
  SetCameraParameters(_configData);
  UpdateCamera(_configData);
}

void MainCameraController::OnPreRender() {
  auto* graphics = Service<CameraGraphics>::Get();
  if (!graphics) return;
  if (UsesCameraVisualsVolume() && VisualsVolumeGraphicsConfig())
    graphics->ApplyGraphicsConfig(VisualsVolumeGraphicsConfig(), true);
  else
    graphics->RestoreMapGraphicsConfig();
}

}  // namespace Quenzo
