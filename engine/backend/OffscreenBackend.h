#pragma once
#include <memory>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/MainLoop.h"

namespace engine {

class FrameTarget;
class GlRenderer;
class OffscreenContext;

// Frames with no display, drawn on Mesa's software OpenGL at the screen's size, only when a
// screenshot is due (headless runs stay as fast as without it).
class OffscreenBackend : public FrameBackend {
 public:
  // Null (with a log line) when no offscreen context can be made.
  static std::unique_ptr<OffscreenBackend> Create();
  ~OffscreenBackend() override;

  bool PumpEvents() override { return true; }
  void Present() override;

  ScreenshotSchedule& screenshots() { return _screenshots; }
  // Draws the world as it stands now into the offscreen frame.
  bool Render();
  // Draws the world now and writes it.
  bool SaveScreenshot(const std::string& path);
  GlRenderer& renderer() { return *_renderer; }

 private:
  OffscreenBackend();
  std::unique_ptr<OffscreenContext> _context;
  std::unique_ptr<GlRenderer> _renderer;
  std::unique_ptr<FrameTarget> _target;
  ScreenshotSchedule _screenshots;
};

}  // namespace engine
