/*
 * Moves the cameras and followers of separate scenes, each component working alone from its own
 * fields. The orbiting ones turn a radius and two angles in degrees into an offset from a target
 * point through one shared helper. Components without their configuration or target transform
 * leave the camera where it is.
 */
#include "shell/camera/SceneCameras.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/Service.h"
#include "foundation/SphericalCoordinates.h"
#include "shell/presentation/GraphicsController.h"

namespace Quenzo {

namespace {
constexpr float cSceneDegToRad = 0.017453292f;

engine::Vector3 Offset(float radius, float polarDeg, float elevationDeg) {
  engine::Vector3 out;
  SphericalCoordinates::SphericalToCartesian(radius, polarDeg * cSceneDegToRad, elevationDeg * cSceneDegToRad, out);
  return out;
}
}  // namespace

void CustomSceneCameraController::FixedUpdate() {
  if (!_enabled) return;
  // The working data is refilled before the extra offset is added, so the offset lands on the
  // configuration's own values in each step.
  _configData.UpdateData(_cameraConfig);
  _configData.TargetOffset += _additionalTargetOffset;
  UpdateCamera(_configData);
  SetCameraParameters(_configData);
}

void CustomSceneCameraVisuals::OnPreRender() {
  auto* graphics = Service<GraphicsController>::Get();
  if (!graphics || !graphicsConfig) return;
  auto* camera = GetComponent<engine::Camera>();
  graphics->UpdateGraphicsSettings(graphicsConfig.get(), camera != nullptr, camera);
}

void BasicCamera::Update() {
  if (!cameraConfig) return;
  // The target offset moves only the point looked at; the camera's position is measured from the
  // bare target.
  transform().SetPosition(_targetPostion + Offset(cameraConfig->Radius, cameraConfig->Polar, cameraConfig->Elevation));
  transform().LookAt(_targetPostion + cameraConfig->TargetOffset);
}

void BasicCamera::SetTarget(engine::Vector3 point) {
  _targetPostion = point;
  transform().LookAt(point);
}

void AvatarGeneratorCamera::SetTarget(engine::Vector3 point, float radius, float polar, float elevation) {
  transform().SetPosition(point + Offset(radius, polar, elevation));
  transform().LookAt(point);
}

void PlayerFollow::Start() {
  // Taken once, so the distance set up in the scene is the one kept while following.
  if (PlayerTransform) _cameraOffset = transform().position() - PlayerTransform->position();
}

void PlayerFollow::Update() {
  if (!PlayerTransform) return;
  // The factor is a share of the remaining way per frame: 0 stays put and 1 arrives at once.
  transform().SetPosition(
      engine::Slerp(transform().position(), PlayerTransform->position() + _cameraOffset, SmoothFactor));
  if (LookAtPlayer) transform().LookAt(PlayerTransform->position());
}

void TurnCamera::Update() { transform().Rotate(engine::Vector3(0, -speed * engine::Time::deltaTime(), 0)); }

void CameraMovement::Update() {
  transform().RotateAround(engine::Vector3(), engine::Vector3::up, 75.0f * engine::Time::deltaTime());
}

}  // namespace Quenzo
