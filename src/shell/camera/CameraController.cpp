/*
 * Computes where the camera stands and looks, either orbiting one target point or framing a group
 * of points. UpdateCamera advances the eased polar, elevation and radius by one step, derives
 * position and rotation from them and writes both to the transform. The field of view goes through
 * SetCameraParameters separately, and the group framing reads it back from the camera, so set it
 * first when both change. Subclasses supply the character's facing through CharacterForward.
 */
#include "shell/camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/SphericalCoordinates.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraConfigVolume.h"

namespace Quenzo {

namespace {
constexpr float cDegToRad = 0.017453292f;
constexpr float cTinyDirection = 0.00001f;

engine::Vector3 SphericalOffset(float radius, float polarDeg, float elevationDeg) {
  engine::Vector3 out;
  SphericalCoordinates::SphericalToCartesian(radius, polarDeg * cDegToRad, elevationDeg * cDegToRad, out);
  return out;
}

// One easing step: a divisor above 0.01 covers 1/e of the remaining way.
float Eased(float value, float goal, float e) { return e > 0.01f ? value + (goal - value) / e : goal; }

// A direction too short to carry a meaning is replaced by exactly zero, so rounding noise cannot
// turn the camera.
engine::Quaternion LookAlong(engine::Vector3 direction) {
  if (direction.Magnitude() < cTinyDirection) direction = engine::Vector3();
  return engine::Quaternion::LookRotation(direction, engine::Vector3::up);
}
}  // namespace

void CameraController::Awake() {
  _camera = GetComponent<engine::Camera>();
  if (const ConfigFinder* finder = ConfigFinder::Instance()) _cameraConfig = finder->CameraConfig();
}

// The first point also becomes the orbit point, so the order of the list matters even when the
// group framing is off.
void CameraController::SetTargetPositions(const std::vector<engine::Vector3>& targets) {
  if (targets.empty()) return;
  _cameraTargets = targets;
  _targetPositionOrigin = targets.front();
}

engine::Vector3 CameraController::GetTargetPosition(const CameraConfig& config) const {
  return _targetPositionOrigin + config.TargetOffset;
}

engine::Vector3 CameraController::GetTargetPosition(const CameraConfigData& data) const {
  return _targetPositionOrigin + data.TargetOffset;
}

engine::Vector3 CameraController::GetFinalPosition(const CameraConfig& config) const {
  return GetTargetPosition(config) + SphericalOffset(config.Radius, config.Polar, config.Elevation) +
         config.PositionOffet;
}

// Jumps without easing and leaves the eased polar, elevation and radius as they were, so a
// following UpdateCamera starts from those older values and not from this position.
void CameraController::MoveToFinalPosition(const CameraConfig& config) {
  transform().SetPosition(GetFinalPosition(config));
  transform().LookAt(GetTargetPosition(config));
}

float CameraController::WidthFittedFOV(float fov, float aspect) {
  if (aspect <= 0 || aspect >= cFramedAspect) return fov;
  // Width follows the tangent of the half angle, so the tangent is scaled and not the angle. At 75
  // degrees and an aspect of 0.45, tan(37.5) = 0.767 times 1.25 is 0.959, which gives about 87.6
  // degrees.
  const float halfV = fov * cDegToRad * 0.5f;
  return 2.0f * std::atan(std::tan(halfV) * cFramedAspect / aspect) / cDegToRad;
}

void CameraController::SetCameraParameters(const CameraConfig& config) {
  if (!_camera) return;
  _camera->fieldOfView = WidthFittedFOV(config.FOV, _camera->aspect());
  _camera->orthographic = config.Orthographic;
  _camera->orthographicSize = config.OrthSize;
}

void CameraController::SetCameraParameters(const CameraConfigData& data) {
  if (!_camera) return;
  const float current = _camera->fieldOfView;
  const float fov = WidthFittedFOV(data.FOV, _camera->aspect());
  // Moves a fraction per call, whatever the frame time: from 60 towards 70 with a divisor of 4 the
  // first call gives 62.5.
  _camera->fieldOfView = data.FOVEasing > 0 ? current + (fov - current) / data.FOVEasing : fov;
  _camera->orthographic = data.Orthographic;
  _camera->orthographicSize = data.OrthSize;
}

void CameraController::UpdateCamera(const CameraConfigData& data) {
  auto [position, rotation] = GetPositionAndRotation(data);
  transform().SetPositionAndRotation(position, rotation);
}

void CameraController::UseCameraConfigVolume(CameraConfigVolume* volume) { _cameraConfigVolume = volume; }

void CameraController::UseCameraVisualsVolume(bool use, const GraphicsConfig* graphicsConfig) {
  _useCameraVisualsVolume = use;
  _cameraVisualsVolumeGraphicsConfig = graphicsConfig;
}

// No character is known here, so the polar goal stays the configured angle unless a subclass
// overrides this.
bool CameraController::CharacterForward(engine::Vector3& /*forward*/) const { return false; }

// Call it once per step: every call moves the eased values on, so a second call in the same frame
// doubles the speed of the easing.
std::pair<engine::Vector3, engine::Quaternion> CameraController::GetPositionAndRotation(const CameraConfigData& data) {
  const engine::Vector3 target = _targetPositionOrigin + data.TargetOffset;
  float polarGoal = data.Polar;
  engine::Vector3 facing;
  if (data.RotateToCharacterDirection && CharacterForward(facing)) {
    const float a = engine::SignedAngle(engine::Vector3::forward, facing, engine::Vector3::up);
    // Here the configured polar is an offset from the facing: a facing angle of 30 with a polar of
    // 10 gives -220 degrees.
    polarGoal = -a - data.Polar - 180.0f;
  }
  _polar = Eased(_polar, polarGoal, data.PolarEasing);
  _elevation = Eased(_elevation, data.Elevation, data.ElevationEasing);
  // The radius starts at 0, so with a goal of 10 and a divisor of 4 the first steps give 2.5 and
  // then 4.375.
  _radius = Eased(_radius, data.Radius, data.RadiusEasing);
  const engine::Vector3 offset = SphericalOffset(_radius, _polar, _elevation);

  // Returns after the easing above, so the orbit values keep following their goals while the group
  // framing is in use.
  if (data.DynamicTargetsInView) return MultiTargetFraming(data, _cameraTargets);

  const engine::Vector3 goal = target + offset;
  engine::Vector3 position = goal;
  if (data.CartesianEasing) {
    const float dt = engine::Time::deltaTime();
    const engine::Vector3 current = transform().position();
    const engine::Vector3 d = data.EasingDampner;
    // Covers dt / k of the remaining way on one axis; the zero test avoids a division by zero and
    // jumps to the goal.
    auto step = [dt](float c, float g, float k) { return k != 0 ? c + dt * (g - c) / k : g; };
    position = {step(current.x, goal.x, d.x), step(current.y, goal.y, d.y), step(current.z, goal.z, d.z)};
    _targetPositionFinal = {step(_targetPositionFinal.x, target.x, d.x), step(_targetPositionFinal.y, target.y, d.y),
                            step(_targetPositionFinal.z, target.z, d.z)};
  } else {
    _targetPositionFinal = target;
  }
  // With LookAtEasing the camera aims from its eased position at the eased target. Otherwise the
  // direction is that of the unsmoothed orbit, so a lagging position does not tilt the view.
  const engine::Vector3 look = data.LookAtEasing ? _targetPositionFinal - position : target - goal;
  return {position, LookAlong(look)};
}

// Finds the nearest position along a fixed view direction from which all points fit, padding
// included. It works in axes turned to the view, where z is depth, and turns the result back at
// the end.
std::pair<engine::Vector3, engine::Quaternion> CameraController::MultiTargetFraming(
    const CameraConfigData& data, const std::vector<engine::Vector3>& points) {
  if (_cameraTargets.empty() || points.empty()) return {engine::Vector3(), engine::Quaternion::identity};
  const float fov = _camera ? _camera->fieldOfView : data.FOV;
  const float aspect = _camera ? _camera->aspect() : 1.0f;
  const float halfV = fov * cDegToRad * 0.5f;
  // The camera stores the vertical angle; the horizontal one follows from the aspect through the
  // tangent.
  const float halfH = std::atan(std::tan(halfV) * aspect);

  engine::Vector3 dir = SphericalOffset(data.Radius, data.Polar, data.Elevation);
  dir = dir.Magnitude() < cTinyDirection ? engine::Vector3() : dir.Normalized();
  const engine::Quaternion rotation = LookAlong(-dir);
  const engine::Quaternion inverse = engine::Quaternion::Inverse(rotation);

  std::vector<engine::Vector3> local;
  local.reserve(points.size());
  float planeZ = -std::numeric_limits<float>::infinity();
  for (const engine::Vector3& p : points) {
    local.push_back(inverse * p);
    planeZ = std::max(planeZ, local.back().z);
  }
  // The extra 3 units put the plane behind even the farthest point, so the depth differences below
  // are at least 3.
  planeZ += 3.0f;

  ProjectionHits h{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  ProjectionHits v = h;
  for (const engine::Vector3& p : local) {
    // Extends each point to the plane along the edges of the view cone. With a tangent of 0.5, a
    // point at x = 1 lying 4 before the plane needs the span -1 to 3; a view that covers this span
    // also shows the point.
    const float dh = (planeZ - p.z) * std::tan(halfH);
    const float dv = (planeZ - p.z) * std::tan(halfV);
    h = {std::max(h.Max, p.x + dh), std::min(h.Min, p.x - dh)};
    v = {std::max(v.Max, p.y + dv), std::min(v.Min, p.y - dv)};
  }
  h = h.AddPadding(data.PaddingRight, data.PaddingLeft);
  v = v.AddPadding(data.PaddingTop, data.PaddingBottom);
  const float distH = (h.Max - h.Min) * 0.5f / std::tan(halfH);
  const float distV = (v.Max - v.Min) * 0.5f / std::tan(halfV);
  // Centred on both spans and drawn back by the larger distance, so the tighter axis decides. A
  // width of 10 at a tangent of 0.5 needs a distance of 10.
  const engine::Vector3 framedLocal{(h.Max + h.Min) * 0.5f, (v.Max + v.Min) * 0.5f, planeZ - std::max(distH, distV)};
  engine::Vector3 position = rotation * framedLocal;
  if (data.MultiTargetMovementEasing > 0) {
    // Starts at zero on every call, so the smoothing carries no speed over from the step before.
    engine::Vector3 velocity;
    position = engine::SmoothDamp(transform().position(), position, velocity, data.MultiTargetMovementEasing * 0.1f,
                                  engine::Time::deltaTime());
  }
  return {position, rotation};
}

void CameraController::GetCartisanFromMultiTarget(const CameraConfigData& data,
                                                  const std::vector<engine::Vector3>& targets, float& radius,
                                                  float& polar, float& elevation) {
  // The framed position has already been smoothed from the camera's current one, so the radius
  // depends on where the camera is now. The transform itself is not moved.
  const engine::Vector3 framed = MultiTargetFraming(data, targets).first;
  radius = engine::Distance(_targetPositionOrigin, framed);
  polar = 0;
  elevation = 0;
}

void CameraController::FitCameraToBounds(const engine::Bounds& bounds) {
  const engine::Vector3 size = bounds.Size();
  const float s = std::max({size.x, size.y, size.z});
  const float fov = _camera ? _camera->fieldOfView : 60.0f;
  // Uses the largest side whatever the view direction, and keeps the rotation. For a side of 2 at
  // 60 degrees it backs off 1 + 2 / 0.577, about 4.46, from the centre.
  const float back = s / 2.0f + s / std::tan(fov * cDegToRad * 0.5f);
  transform().SetPosition(bounds.center - transform().forward() * back);
}

}  // namespace Quenzo
