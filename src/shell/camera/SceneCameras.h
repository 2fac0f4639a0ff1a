#pragma once
// The simpler cameras of the separate scenes (equipment renders, the pinata, avatars).
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraController.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Quenzo {

class GraphicsConfig;

// An orbit camera of a scene of its own, framed by its configuration in each physics step.
class CustomSceneCameraController : public CameraController {
 public:
  void FixedUpdate() override;
  void SetConfig(const CameraConfig* config) { _cameraConfig = config; }
  // Replaces the extra offset.
  void AddTargetOffset(engine::Vector3 offset) { _additionalTargetOffset = offset; }
  void SetCustomCameraControlActiveState(bool active) { _enabled = active; }

 private:
  CameraConfigData _configData;
  engine::Vector3 _additionalTargetOffset;
  bool _enabled = true;
};

// Applies its graphics configuration before its camera renders.
class CustomSceneCameraVisuals : public engine::Component {
 public:
  std::shared_ptr<GraphicsConfig> graphicsConfig;
  void SetConfig(std::shared_ptr<GraphicsConfig> config) { graphicsConfig = std::move(config); }
  // The renderer calls it before drawing the camera.
  void OnPreRender();
};

class BasicCamera : public engine::Component {
 public:
  std::shared_ptr<CameraConfig> cameraConfig;
  void Update() override;
  // Stores the point and looks at it at once.
  void SetTarget(engine::Vector3 point);

 private:
  engine::Vector3 _targetPostion;
};

class AvatarGeneratorCamera : public engine::Component {
 public:
  // Angles in degrees.
  void SetTarget(engine::Vector3 point, float radius, float polar, float elevation);
};

class PlayerFollow : public engine::Component {
 public:
  engine::Ref<engine::Transform> PlayerTransform;
  float SmoothFactor = 0.5f;
  bool LookAtPlayer = false;
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 _cameraOffset;
};

class TurnCamera : public engine::Component {
 public:
  float speed = 0;
  void Update() override;
};

class CameraMovement : public engine::Component {
 public:
  void Update() override;
};

}  // namespace Quenzo
