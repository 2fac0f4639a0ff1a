#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

namespace Quenzo {

class CameraConfig;
class GraphicsConfig;
class MainCameraController;

// A box in a level that switches the gameplay camera's framing while the character's pelvis
// is inside it.
class CameraConfigVolume : public engine::Component {
 public:
  // Set on the object template.
  bool _useOnMainMenu = false;
  engine::Ref<engine::Transform> _target;
  bool _rotateToTargetDirection = false;
  std::shared_ptr<CameraConfig> _cameraConfig;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool PlayerInside() const;
  engine::Ref<engine::BoxCollider> _collider;
  engine::Ref<MainCameraController> _mainCameraController;
  bool _resetFlag = false;
};

// A box that switches the graphics settings while the gameplay camera is inside it.
class CameraVisualsVolume : public engine::Component {
 public:
  // Set on the object template.
  std::shared_ptr<GraphicsConfig> _volumeConfig;

  void Start() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<engine::BoxCollider> _collider;
  engine::Ref<MainCameraController> _mainCameraController;
};

}  // namespace Quenzo
