#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Texture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the world. It looks along its transform's forward axis; screen points are in
// pixels from the bottom-left corner, viewport points in [0, 1] across the view, and the z
// of either is the distance in front of the camera.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  // The first enabled camera tagged "MainCamera", or null.
  static Camera* main();
  static std::vector<Camera*> allCameras();

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  int32_t cullingMask = -1;
  int depthTextureMode = 0;
  float depth = 0.0f;
  // Renders into this texture (its size is the pixel size) instead of the screen.
  std::shared_ptr<Texture> targetTexture;

  // Width over height: the pixel size's unless set.
  float aspect() const;
  void SetAspect(float a) { _aspect = a; }
  void ResetAspect() { _aspect = 0.0f; }
  int pixelWidth() const;
  int pixelHeight() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  // From the near plane through the point.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

 private:
  // Half the view's width and height at distance `z`.
  Vector2 HalfExtents(float z) const;
  float _aspect = 0.0f;
};

}  // namespace engine
