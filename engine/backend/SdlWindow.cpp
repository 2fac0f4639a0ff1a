#include "engine/backend/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void SdlWindow::FitSize(int& width, int& height, int usableWidth, int usableHeight) {
  if (width <= 0 || height <= 0 || usableWidth <= 0 || usableHeight <= 0) return;
  // Keep the shape; leave a margin for the window's frame.
  double scale = std::min({1.0, 0.9 * usableWidth / width, 0.9 * usableHeight / height});
  width = std::max(1, static_cast<int>(width * scale));
  height = std::max(1, static_cast<int>(height * scale));
}

void SdlWindow::FitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) FitSize(width, height, usable.w, usable.h);
}

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Warning(std::string("[SdlWindow] No display: ") + SDL_GetError());
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a window there would be
  // invisible for ever, so the caller goes headless instead.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string driverName = driver ? driver : "";
  if (driverName.empty() || driverName == "offscreen" || driverName == "dummy" || driverName == "evdev") {
    Log::Warning("[SdlWindow] No display (video driver '" + driverName + "')");
    SDL_Quit();
    return nullptr;
  }
  FitToDisplay(width, height);
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!w) {
    Log::Warning(std::string("[SdlWindow] Cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  auto out = std::unique_ptr<SdlWindow>(new SdlWindow());
  out->_window = w;
  out->_renderer = r;
  out->_width = width;
  out->_height = height;
  return out;
}

SdlWindow::~SdlWindow() {
  if (_renderer) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(_renderer));
  if (_window) SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
  SDL_Quit();
}

bool SdlWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Current().SendApplicationPause(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().SendApplicationPause(false);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        _width = e.window.data1;
        _height = e.window.data2;
      }
    }
  }
  return true;
}

void SdlWindow::Present() {
  auto* r = static_cast<SDL_Renderer*>(_renderer);
  if (!r) return;
  SDL_SetRenderDrawColor(r, 24, 28, 40, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
}

}  // namespace engine
