#pragma once
#include <string>

namespace engine {

// An image the renderer draws with; headless only its name and size are kept.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
};

}  // namespace engine
