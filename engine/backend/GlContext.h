#pragma once
#include <memory>

namespace engine {

// An OpenGL 3.3 core context with no window and no display, on Mesa's software renderer
// through EGL's surfaceless platform. Frames go into framebuffer objects.
class OffscreenContext {
 public:
  // Null (with a log line) when no such context can be made.
  static std::unique_ptr<OffscreenContext> Create();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  bool MakeCurrent();

 private:
  OffscreenContext() = default;
  void* _display = nullptr;
  void* _context = nullptr;
};

// A colour and depth framebuffer of a fixed size; needs a current context.
class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // (Re)creates the buffers when the size changed; false when the driver refuses.
  bool Resize(int width, int height);
  void Bind() const;
  int width() const { return _width; }
  int height() const { return _height; }
  unsigned id() const { return _fbo; }

 private:
  void Release();
  unsigned _fbo = 0, _color = 0, _depth = 0;
  int _width = 0, _height = 0;
};

}  // namespace engine
