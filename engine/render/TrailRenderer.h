#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A fading ribbon behind a moving object: while emitting it records the object's position
// each frame it has moved `minVertexDistance`, and forgets points older than `time` seconds.
class TrailRenderer : public Renderer {
 public:
  void LateUpdate() override;

  bool emitting = true;
  float time = 5.0f;
  float minVertexDistance = 0.1f;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;

  void Clear() { _points.clear(); }
  int positionCount() const { return static_cast<int>(_points.size()); }
  Vector3 GetPosition(int index) const;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  std::vector<Point> _points;
};

}  // namespace engine
