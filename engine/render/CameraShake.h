#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Shakes its camera's object: jolts in random directions, `frequency` a second, dying down
// over the shake. It moves the camera by the change of its offset each frame, so whatever
// else moves the camera keeps its say.
class CameraShake : public Component {
 public:
  // Shakes every enabled camera with its shake settings (adding the component where it
  // is missing). Returns how many cameras shook.
  static int ShakeAllCameras();

  void Shake();
  void Shake(float duration, float strength);
  void LateUpdate() override;
  void OnDisable() override;

  float duration = 0.3f;
  float strength = 0.15f;  // world units at the start
  float frequency = 30.0f;

  bool isShaking() const { return _left > 0.0f; }
  Vector3 offset() const { return _applied; }
  int timesShaken() const { return _timesShaken; }

 private:
  void Apply(Vector3 offset);

  float _length = 0.0f;
  float _left = 0.0f;
  float _amplitude = 0.0f;
  float _sinceJolt = 0.0f;
  Vector3 _from, _to, _applied;
  int _timesShaken = 0;
};

}  // namespace engine
