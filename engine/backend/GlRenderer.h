#pragma once
#include <cstddef>
#include <glm/fwd.hpp>
#include <memory>
#include <vector>

#include "engine/backend/ImageFile.h"
#include "engine/ui/UiDraw.h"

namespace engine {

class Camera;
class TextCache;
struct Texture;

// Draws the current world with OpenGL 3.3 core: every enabled camera (by depth) renders
// the scene's mesh renderers lit and instanced by shape, then its lines, trails and
// particles; the canvases' widgets go on top. Needs a current context for its whole life.
class GlRenderer {
 public:
  // Samples a pixel for the scene's edges.
  static constexpr int cSamples = 4;

  GlRenderer();
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles the programs and builds the shapes; false (with a log line) when the driver
  // lacks something.
  bool Init();
  // Into `framebuffer` (0: the window's, multisampled by the window itself), `width` x
  // `height` pixels. Any other framebuffer must hold RGBA8 colour: the scene is drawn
  // multisampled and resolved into it, then the UI goes on top.
  void Render(unsigned framebuffer, int width, int height);
  // Off: the scene is drawn straight into the framebuffer (for comparison in the bench).
  void SetMultisampling(bool on) { _multisample = on; }
  // Off: every widget is blended and fetches its texel, plain ones included, and a page that
  // covers the frame is drawn rather than cleared to (for comparison in tests: the frame is
  // the same either way).
  void SetUiShortcuts(bool on) { _uiShortcuts = on; }
  // Off: each camera clears its colour, whatever fills its view (for comparison in tests: the
  // frame is the same either way).
  void SetSceneShortcuts(bool on) { _sceneShortcuts = on; }
  // Off: a camera drawing into a texture draws all of it each frame, not only the part its
  // shapes reached then or reach now (for comparison in tests: the pixels are the same).
  void SetPartialTextureRedraw(bool on) { _partialTextureRedraw = on; }
  // The bound framebuffer's pixels, top row first.
  Bitmap ReadPixels(int width, int height) const;

  // Cameras with a target texture draw into an OpenGL texture of the texture's size, before
  // the screen's cameras, each frame while the texture lives: its name (0 while none) and
  // its pixels, top row first (empty while none).
  unsigned TextureOf(const Texture& texture) const;
  Bitmap ReadTexture(const Texture& texture) const;
  // Draws the world as `camera` (with a target texture) sees it now, outside the frame, and
  // fills `into` with the pixels; false when nothing was drawn. The renderer hands this to
  // CameraCapture while it lives.
  bool DrawCameraInto(const Camera& camera, Texture& into);

  // What the last frame drew, for tests and the bench.
  int drawCalls() const { return _drawCalls; }
  int instancesDrawn() const { return _instancesDrawn; }
  // See-through plain widgets drawn as one opaque colour with the plain widget under them.
  int foldedWidgets() const { return _foldedWidgets; }
  // Cameras of the last frame whose view one opaque box filled: their colour was not cleared.
  int sparedClears() const { return _sparedClears; }
  // Widgets of the last frame left out whole: later opaque plain rectangles paint over them.
  int hiddenWidgets() const { return _hiddenWidgets; }
  // Textures a camera drew again only where its shapes lay or lie.
  int texturesDrawnInPart() const { return _texturesDrawnInPart; }
  // Sprites sent to the driver since the renderer began: each once while it lives.
  int uploads() const { return _uploads; }

  // The last widget of `items` that paints the whole `width` x `height` frame opaque, or the
  // number of items when none does: the scene and the widgets before it are not drawn.
  static std::size_t FrameCover(const std::vector<UiDrawItem>& items, int width, int height);

 private:
  struct Impl;
  void DrawCamera(const Camera& camera, int width, int height, bool toScreen);
  void DrawIntoTexture(const Camera& camera);
  // The world's renderers, lines, trails, particles, labels and light, for this drawing.
  void CollectWorld();
  // The light's view around what `reach` (the view up to the shadow distance) shows of the
  // shadow receivers, deep enough for the casters above them; false when none is in view.
  bool FitShadow(const glm::mat4& reach, const glm::mat4& viewProj, const glm::vec3& lightDir,
                 glm::mat4& lightViewProj) const;
  // The shadow map of `size` texels a side; false when it cannot be made.
  bool MakeShadowMap(int size);
  // The world's labels seen by a camera, as text for the UI pass.
  void AddLabels(const Camera& camera, const glm::mat4& viewProj, int width, int height);
  void DrawUi(const std::vector<UiDrawItem>& items, int width, int height);
  // The multisampled scene buffer of that size; false (once logged) when the driver refuses.
  bool MakeSceneTarget(int width, int height);
  // The scene's depth at a pixel, read through the resolved copy when multisampled.
  float SceneDepth(int x, int y);
  // The OpenGL texture of a texture that carries its pixels, sent once; 0 for any other.
  unsigned Upload(const std::shared_ptr<Texture>& texture);
  std::unique_ptr<Impl> _impl;
  int _drawCalls = 0;
  int _instancesDrawn = 0;
  int _uploads = 0;
  int _foldedWidgets = 0;
  int _sparedClears = 0;
  int _hiddenWidgets = 0;
  bool _multisample = true;
  bool _uiShortcuts = true;
  bool _sceneShortcuts = true;
  int _texturesDrawnInPart = 0;
  bool _partialTextureRedraw = true;
};

}  // namespace engine
