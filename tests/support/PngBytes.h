#pragma once
// The bytes of a small PNG picture of one colour, as a download would bring them.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/backend/ImageFile.h"

namespace quenzo_test {

inline std::string PngBytes(int width, int height, std::uint8_t red = 200) {
  engine::Bitmap image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = red;
    image.pixels[i + 3] = 255;
  }
  const auto path = std::filesystem::temp_directory_path() / ("quenzo-png-" + std::to_string(::getpid()) + ".png");
  if (!engine::WritePng(path.string(), image)) return {};
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

}  // namespace quenzo_test
