/*
 * Two kinds of box test a point against their bounds on each Update and tell the main camera
 * controller which override to use. The framing box tests the character's pelvis and hands over
 * itself; the graphics box tests the camera's own position, while a game is in progress, and hands
 * over a settings record. Both look the controller up again when they have none, so it may be
 * registered after they start.
 */
#include "shell/camera/CameraConfigVolume.h"

#include "combat/GameFlow.h"
#include "config/GraphicsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/GameplayCameraSubject.h"
#include "shell/camera/MainCameraController.h"

namespace Quenzo {

namespace {
bool Inside(const engine::BoxCollider* box, engine::Vector3 point) { return box && box->bounds().Contains(point); }
}  // namespace

void CameraConfigVolume::Start() {
  _collider = GetComponent<engine::BoxCollider>();
  if (_collider) _collider->SetTrigger(true);
}

void CameraConfigVolume::OnEnable() { _mainCameraController = Service<MainCameraController>::Get(); }

void CameraConfigVolume::OnDisable() {
  if (_mainCameraController) _mainCameraController->UseCameraConfigVolume(nullptr);
}

// Needs both a character and a pelvis position; with either missing, or no box collider, the
// player counts as outside.
bool CameraConfigVolume::PlayerInside() const {
  auto* subject = Service<GameplayCameraSubject>::Get();
  if (!subject || !subject->CharacterPosition()) return false;
  std::optional<engine::Vector3> pelvis = subject->PelvisPosition();
  return pelvis && Inside(_collider.Get(), *pelvis);
}

void CameraConfigVolume::Update() {
  if (!_cameraConfig || !Service<GameplayCameraSubject>::Get()) return;
  if (!_mainCameraController) _mainCameraController = Service<MainCameraController>::Get();
  if (!_mainCameraController) return;
  if (PlayerInside()) {
    _mainCameraController->UseCameraConfigVolume(this);
    // Remembers that this box set the override, so it is cleared once on leaving. Clearing it on
    // every update outside would wipe the framing of another box the player stands in.
    _resetFlag = true;
  } else if (_resetFlag) {
    _mainCameraController->UseCameraConfigVolume(nullptr);
    _resetFlag = false;
  }
  if (_rotateToTargetDirection && _target) {
    // The polar angle is in degrees: a target facing world forward gives -90, and one at a signed
    // angle of 90 from it gives -180.
    const float a = engine::SignedAngle(engine::Vector3::forward, _target->forward(), engine::Vector3::up);
    _mainCameraController->SetCustomPolar(-90.0f - a);
  }
}

void CameraVisualsVolume::Start() {
  _collider = GetComponent<engine::BoxCollider>();
  if (_collider) _collider->SetTrigger(true);
  _mainCameraController = Service<MainCameraController>::Get();
}

void CameraVisualsVolume::OnDisable() {
  if (auto* graphics = Service<CameraGraphics>::Get()) graphics->RestoreMapGraphicsConfig();
  if (_mainCameraController) _mainCameraController->UseCameraVisualsVolume(false, nullptr);
}

void CameraVisualsVolume::Update() {
  if (!_mainCameraController) _mainCameraController = Service<MainCameraController>::Get();
  if (!_mainCameraController) return;
  const GameFlow* flow = Service<GameFlow>::Get();
  const bool running = flow && flow->IsGameInProgress();
  if (!running || !Inside(_collider.Get(), _mainCameraController->transform().position())) {
    if (auto* graphics = Service<CameraGraphics>::Get()) graphics->RestoreMapGraphicsConfig();
    _mainCameraController->UseCameraVisualsVolume(false, nullptr);
  } else if (_volumeConfig) {
    // Inside a box without a settings record nothing is sent, so the settings in force stay.
    _mainCameraController->UseCameraVisualsVolume(true, _volumeConfig.get());
  }
}

}  // namespace Quenzo
