#include "engine/backend/ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Bitmap& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != size_t(image.width) * image.height * 4) {
    Log::Error("[ImageFile] No frame to write to '" + path + "'");
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error(std::string("[ImageFile] Cannot wrap the frame: ") + SDL_GetError());
    return false;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("[ImageFile] Cannot write '" + path + "': " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

Bitmap ReadPng(const std::string& path) {
  Bitmap out;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("[ImageFile] Cannot read '" + path + "': " + IMG_GetError());
    return out;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("[ImageFile] Cannot convert '" + path + "': " + SDL_GetError());
    return out;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(size_t(out.width) * out.height * 4);
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixels.data() + size_t(y) * out.width * 4,
                static_cast<uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                size_t(out.width) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace engine
