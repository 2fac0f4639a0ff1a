/*
 * Holds a single drawer shared by the whole process and passes capture requests on to it; setting
 * another replaces it.
 */
#include "engine/render/CameraCapture.h"

#include "engine/render/Camera.h"

namespace engine {

namespace {
struct CaptureSlot {
  const void* owner = nullptr;
  CameraCapture::Drawer drawer;
};
CaptureSlot& Slot() {
  static CaptureSlot slot;
  return slot;
}
}  // namespace

bool CameraCapture::Available() { return static_cast<bool>(Slot().drawer); }

bool CameraCapture::Draw(const Camera& camera, Texture& into) {
  if (!camera.targetTexture || !Slot().drawer) return false;
  return Slot().drawer(camera, into);
}

void CameraCapture::SetDrawer(const void* owner, Drawer drawer) {
  Slot().owner = owner;
  Slot().drawer = std::move(drawer);
}

void CameraCapture::ClearDrawer(const void* owner) {
  // Only the current owner can clear the slot, so a renderer that ends late does not remove its
  // successor's drawer.
  if (Slot().owner != owner) return;
  Slot() = CaptureSlot{};
}

}  // namespace engine
