#pragma once
// A camera's picture taken once, now: the renderer that draws the frames (a window's or
// the offscreen one) draws the camera into its target texture and copies the pixels out.
// Headless runs that draw no frames have no such renderer, and nothing is drawn.
#include <functional>

namespace engine {

class Camera;
struct Texture;

class CameraCapture {
 public:
  // Draws `camera` (which must have a target texture) and fills `into` with its pixels:
  // RGBA, top row first, the target's size. False when nothing could be drawn.
  using Drawer = std::function<bool(const Camera& camera, Texture& into)>;

  static bool Available();
  static bool Draw(const Camera& camera, Texture& into);

  // The drawing renderer hands itself in, and takes itself out by the same owner.
  static void SetDrawer(const void* owner, Drawer drawer);
  static void ClearDrawer(const void* owner);
};

}  // namespace engine
