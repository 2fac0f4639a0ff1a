#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
struct Bounds;
}  // namespace engine

namespace Quenzo {

class CameraConfig;
class CameraConfigData;
class CameraConfigVolume;
class GraphicsConfig;

// A camera that orbits a target point: the target plus a spherical offset, looking back at
// it; or, with dynamic targets, framing a group of points so all of them fit.
class CameraController : public engine::Component {
 public:
  void Awake() override;

  engine::Camera* Camera() const { return _camera.Get(); }
  const CameraConfig* GetCameraConfig() const { return _cameraConfig; }
  void SetCameraConfig(const CameraConfig* config) { _cameraConfig = config; }
  const std::vector<engine::Vector3>& CameraTargets() const { return _cameraTargets; }

  void SetTargetPosition(engine::Vector3 point) { _targetPositionOrigin = point; }
  // An empty list changes nothing.
  void SetTargetPositions(const std::vector<engine::Vector3>& targets);
  engine::Vector3 GetTargetPosition(const CameraConfig& config) const;
  engine::Vector3 GetTargetPosition(const CameraConfigData& data) const;
  engine::Vector3 GetFinalPosition(const CameraConfig& config) const;
  void MoveToFinalPosition(const CameraConfig& config);
  // The framings are made for a 9:16 portrait screen; a narrower one sees as wide as it.
  static constexpr float cFramedAspect = 9.0f / 16.0f;
  // The vertical field of view (degrees) that shows a narrow screen the width `fov` shows
  // at 9:16; unchanged at 9:16 and wider.
  static float WidthFittedFOV(float fov, float aspect);
  // Field of view (fitted to the width), projection and size at once.
  void SetCameraParameters(const CameraConfig& config);
  // The field of view eases by its divisor; projection and size at once.
  void SetCameraParameters(const CameraConfigData& data);
  void UpdateCamera(const CameraConfigData& data);
  virtual void UseCameraConfigVolume(CameraConfigVolume* volume);
  void UseCameraVisualsVolume(bool use, const GraphicsConfig* graphicsConfig);
  CameraConfigVolume* ConfigVolume() const { return _cameraConfigVolume.Get(); }
  bool UsesCameraVisualsVolume() const { return _useCameraVisualsVolume; }
  const GraphicsConfig* VisualsVolumeGraphicsConfig() const { return _cameraVisualsVolumeGraphicsConfig; }
  // The framing of `targets`: radius is the distance from the orbit point to the framed
  // position; polar and elevation are 0.
  void GetCartisanFromMultiTarget(const CameraConfigData& data, const std::vector<engine::Vector3>& targets,
                                  float& radius, float& polar, float& elevation);
  void FitCameraToBounds(const engine::Bounds& bounds);

  // Position and rotation for this step; advances the easing.
  std::pair<engine::Vector3, engine::Quaternion> GetPositionAndRotation(const CameraConfigData& data);

 protected:
  std::pair<engine::Vector3, engine::Quaternion> MultiTargetFraming(const CameraConfigData& data,
                                                                    const std::vector<engine::Vector3>& points);
  // The facing the polar follows with RotateToCharacterDirection; none without a character.
  virtual bool CharacterForward(engine::Vector3& forward) const;

  engine::Ref<engine::Camera> _camera;
  const CameraConfig* _cameraConfig = nullptr;
  std::vector<engine::Vector3> _cameraTargets = std::vector<engine::Vector3>(4);
  engine::Vector3 _targetPositionOrigin;
  engine::Vector3 _targetPositionFinal;
  float _polar = 0;
  float _elevation = 0;
  float _radius = 0;
  bool _useCameraVisualsVolume = false;
  const GraphicsConfig* _cameraVisualsVolumeGraphicsConfig = nullptr;
  engine::Ref<CameraConfigVolume> _cameraConfigVolume;
};

}  // namespace Quenzo
