#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/Screenshot.h"
#include "engine/core/MainLoop.h"

namespace engine {

class GlRenderer;

// A desktop window through SDL2, drawn with OpenGL 3.3 core: resizable, at the display's
// pixel density, presenting at the display's pace. The mouse acts as the first touch.
// Create() gives null (with a log line) when no display can be opened, so the caller can
// fall back to headless. The window is made smaller, in the same shape, when the display
// cannot hold the size asked for.
class SdlWindow : public FrameBackend {
 public:
  static std::unique_ptr<SdlWindow> Create(const std::string& title, int width, int height);
  ~SdlWindow() override;
  bool PumpEvents() override;
  void Present() override;
  // Size in window units; the drawable (and Screen) size is larger on high-density displays.
  int width() const { return _width; }
  int height() const { return _height; }
  int drawableWidth() const { return _drawableWidth; }
  int drawableHeight() const { return _drawableHeight; }

  ScreenshotSchedule& screenshots() { return _screenshots; }
  // Draws the world now and writes it.
  bool SaveScreenshot(const std::string& path);
  // Called when Escape goes down; by default it pauses the game and resumes it next time.
  std::function<void()> onEscape;
  // Where F12 writes its screenshots.
  std::string screenshotFolder;
  // Shrinks width x height, keeping its shape, to fit a display's usable area.
  static void FitSize(int& width, int& height, int usableWidth, int usableHeight);

 private:
  SdlWindow() = default;
  static void FitToDisplay(int& width, int& height);
  void UpdateSize();
  void DefaultEscape();
  void* _window = nullptr;
  void* _glContext = nullptr;
  std::unique_ptr<GlRenderer> _renderer;
  ScreenshotSchedule _screenshots;
  int _width = 0, _height = 0;
  int _drawableWidth = 0, _drawableHeight = 0;
  bool _paused = false;
  // The device state has been handed to the input system at least once.
  bool _inputSent = false;
  // SDL's text input is on.
  bool _textInput = false;
};

}  // namespace engine
