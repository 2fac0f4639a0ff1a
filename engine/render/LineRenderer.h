#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A line through a list of points.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int n);
  // Out-of-range indices log an error and change nothing.
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& ps) { _positions = ps; }
  const std::vector<Vector3>& positions() const { return _positions; }

  float startWidth = 1.0f;
  float endWidth = 1.0f;
  float widthMultiplier = 1.0f;
  Color startColor = Color::white;
  Color endColor = Color::white;
  bool useWorldSpace = true;
  bool loop = false;

 private:
  std::vector<Vector3> _positions;
};

}  // namespace engine
