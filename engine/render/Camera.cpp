/*
 * Finds the usable cameras and converts points between world, viewport and screen space. Cameras
 * list themselves on construction and remove themselves on destruction, and lookups filter that
 * list afresh on each call. The conversions meet in viewport space: HalfExtents gives the view's
 * size at a depth, and the pixel size scales to and from the screen.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Every camera alive, in the order made: hit numbers and widgets ask for the main camera every
// frame each, and a walk of the whole world for every ask cost most of a headless run. Never
// freed, so a camera outliving the statics at exit still finds it.
std::vector<Camera*>& LiveCameras() {
  static auto* cameras = new std::vector<Camera*>();
  return *cameras;
}

// Enabled, on an active object of the current world.
bool Usable(const Camera& c, const World& world) {
  if (!c.enabled()) return false;
  const GameObject& go = c.gameObject();
  return world.Holds(go) && go.activeInHierarchy();
}
}  // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() { std::erase(LiveCameras(), this); }

Camera* Camera::main() {
  const World& world = World::Current();
  // With several usable main cameras, the one constructed first wins.
  for (Camera* c : LiveCameras())
    if (Usable(*c, world) && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

// Returns a separate vector, so cameras made or destroyed while the caller loops do not disturb
// its iteration, though a destroyed one leaves a dangling pointer in it.
std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  const World& world = World::Current();
  for (Camera* c : LiveCameras())
    if (Usable(*c, world)) out.push_back(c);
  return out;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

float Camera::aspect() const {
  // Zero or a negative value means unset. A view without height falls back to 1 rather than
  // dividing by zero.
  if (_aspect > 0.0f) return _aspect;
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

// A perspective view grows with z: at 60 degrees and z = 10, half the height is tan(30°) * 10,
// about 5.77. An orthographic view ignores z.
Vector2 Camera::HalfExtents(float z) const {
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
  return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 v = Quaternion::Inverse(t.rotation()) * (world - t.position());
  Vector2 half = HalfExtents(v.z);
  // In perspective the view shrinks to nothing at the camera's own depth, so the centre is
  // returned instead of dividing by zero.
  if (std::fabs(half.y) < 1e-12f) return {0.5f, 0.5f, v.z};
  return {0.5f + v.x / (2.0f * half.x), 0.5f + v.y / (2.0f * half.y), v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  const Transform& t = transform();
  Vector2 half = HalfExtents(vp.z);
  Vector3 local{(vp.x - 0.5f) * 2.0f * half.x, (vp.y - 0.5f) * 2.0f * half.y, vp.z};
  return t.position() + t.rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 vp) const {
  return {vp.x * static_cast<float>(pixelWidth()), vp.y * static_cast<float>(pixelHeight()), vp.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {w > 0 ? s.x / w : 0.0f, h > 0 ? s.y / h : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
  Vector3 nearPoint = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
  // Orthographic rays all run parallel to forward; perspective rays fan out from the camera's
  // position.
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
