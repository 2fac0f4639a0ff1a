#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// RGBA pixels, 8 bits a channel, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
};

// False (with a log line) when the file cannot be written.
bool WritePng(const std::string& path, const Bitmap& image);
// An empty image (with a log line) when the file cannot be read.
Bitmap ReadPng(const std::string& path);
// A PNG file's bytes as they came (a download); an empty image and `error` set when they
// are not a PNG picture, or one wider or higher than `maxSide` pixels (checked before it
// is unpacked, so a small file cannot claim a huge picture).
Bitmap DecodePng(const std::string& bytes, int maxSide, std::string& error);

}  // namespace engine
