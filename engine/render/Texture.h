#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An image the renderer draws with; headless only its name and size are kept. A texture
// drawn on the CPU (a sprite) carries its pixels: RGBA, straight alpha, top row first.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
