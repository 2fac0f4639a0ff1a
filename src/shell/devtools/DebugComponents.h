#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class Material;
class Text;
}  // namespace engine

namespace Quenzo {

// The real time since start-up as "m:ss" on its text, every frame. Only a developer build
// shows it: anywhere else it removes its own object as it is created.
class DebugTimerUI : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  // Whole minutes, then whole seconds of the minute in two digits ("3:07").
  static std::string Shown(float seconds);

 private:
  engine::Ref<engine::Text> _text;
};

// A wave of depth on the camera it sits on (else the main camera): the camera's depth
// texture is switched on at start, and the wave's distance grows by `waveSpeed` a second
// while `waveActive`, 0 otherwise, kept as the post-process material's "_WaveDistance".
class CameraShowDepthDebug : public engine::Component {
 public:
  static constexpr int cDepthTextureMode = 1;
  std::shared_ptr<engine::Material> postprocessMaterial;
  float waveSpeed = 10;
  bool waveActive = false;
  float waveDistance = 0;

  void Start() override;
  void Update() override;
  // Before the camera draws: the material gets this frame's distance.
  void LateUpdate() override;
  engine::Camera* TargetCamera() const { return _camera.Get(); }

 private:
  engine::Ref<engine::Camera> _camera;
};

// On an object that would bring a second audio listener into the game: that listener
// goes as the object is created.
class AudioSceneDebug : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Quenzo
