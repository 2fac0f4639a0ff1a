#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace engine {

Camera* Camera::main() {
  // Hit numbers and widgets ask for it every frame each; a walk of the whole world for every
  // ask cost most of a headless run. The answer found in a frame holds for the rest of that
  // frame while the camera lives, stays enabled, active and tagged.
  static World* cachedWorld = nullptr;
  static int cachedFrame = -1;
  static Ref<Camera> cached;
  World* world = &World::Current();
  const int frame = Time::frameCount();
  if (cachedWorld == world && cachedFrame == frame)
    if (Camera* c = cached.Get();
        c && c->enabled() && c->gameObject().activeInHierarchy() && c->CompareTag("MainCamera"))
      return c;
  for (Camera* c : GameObject::FindObjectsOfType<Camera>())
    if (c->enabled() && c->CompareTag("MainCamera")) {
      cachedWorld = world;
      cachedFrame = frame;
      cached = c;
      return c;
    }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : GameObject::FindObjectsOfType<Camera>())
    if (c->enabled()) out.push_back(c);
  return out;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height : Screen::height(); }

float Camera::aspect() const {
  if (_aspect > 0.0f) return _aspect;
  int h = pixelHeight();
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector2 Camera::HalfExtents(float z) const {
  float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * z;
  return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform& t = transform();
  Vector3 v = Quaternion::Inverse(t.rotation()) * (world - t.position());
  Vector2 half = HalfExtents(v.z);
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
  if (orthographic) return Ray(nearPoint, transform().forward());
  return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
