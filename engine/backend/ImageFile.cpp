/*
 * Moves pictures between PNG data and Bitmap, whose rows are packed at width * 4 bytes with no
 * gaps. ReadPng and DecodePng both end in ToBitmap, which brings the loaded surface to RGBA and
 * frees it. The two functions that take a path log their failures, while DecodePng logs nothing
 * and gives its reason in `error`.
 */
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
  // The surface borrows the bitmap's memory, so `image` must outlive `s`, and freeing `s` leaves
  // the pixels alone.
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

namespace {

// The surface's pixels as RGBA rows from the top; frees the surface.
Bitmap ToBitmap(SDL_Surface* loaded, std::string& error) {
  Bitmap out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = SDL_GetError();
    return out;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(size_t(out.width) * out.height * 4);
  // SDL may pad its rows, so `pitch` can be more than width * 4 and one copy of the whole block
  // would skew the picture.
  for (int y = 0; y < out.height; ++y)
    std::memcpy(out.pixels.data() + size_t(y) * out.width * 4,
                static_cast<uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                size_t(out.width) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

// High byte first: 00 00 01 2C gives 1 * 256 + 44 = 300. Needs at + 4 <= bytes.size(); the
// unsigned cast stops bytes from 80 up spreading their sign over the higher bits.
uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

}  // namespace

Bitmap ReadPng(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Log::Error("[ImageFile] Cannot read '" + path + "': " + IMG_GetError());
    return {};
  }
  std::string error;
  Bitmap out = ToBitmap(loaded, error);
  if (!error.empty()) Log::Error("[ImageFile] Cannot convert '" + path + "': " + error);
  return out;
}

Bitmap DecodePng(const std::string& bytes, int maxSide, std::string& error) {
  // The signature, then the header chunk with the size.
  static constexpr char cSignature[] = "\x89PNG\r\n\x1a\n";
  // 33 bytes are the 8 of the signature and the 25 of the header chunk, so the size fields at 16
  // to 23 can be read.
  if (bytes.size() < 33 || bytes.compare(0, 8, cSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    error = "not a PNG picture";
    return {};
  }
  const uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
  if (width == 0 || height == 0 || width > uint32_t(maxSide) || height > uint32_t(maxSide)) {
    error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return {};
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 hands `rw` over to be closed, on failure too.
  SDL_Surface* loaded = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!loaded) {
    error = std::string("a broken PNG picture: ") + IMG_GetError();
    return {};
  }
  return ToBitmap(loaded, error);
}

}  // namespace engine
