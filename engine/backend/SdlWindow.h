#pragma once
#include <memory>
#include <string>

#include "engine/core/MainLoop.h"

namespace engine {

// A desktop window through SDL2. Create() gives null (with a log line) when no display
// can be opened, so the caller can fall back to headless. The window is made smaller, in
// the same shape, when the display cannot hold the size asked for.
class SdlWindow : public FrameBackend {
 public:
  static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height);
  ~SdlWindow() override;
  bool PumpEvents() override;
  void Present() override;
  void* renderer() const { return _renderer; }
  int width() const { return _width; }
  int height() const { return _height; }
  // Shrinks width x height, keeping its shape, to fit a display's usable area.
  static void FitSize(int& width, int& height, int usableWidth, int usableHeight);

 private:
  SdlWindow() = default;
  static void FitToDisplay(int& width, int& height);
  void* _window = nullptr;
  void* _renderer = nullptr;
  int _width = 0, _height = 0;
};

}  // namespace engine
