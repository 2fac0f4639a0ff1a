#pragma once
#include <cstdint>
#include <string>

namespace engine {

class GlRenderer;

// A frame to be written as a PNG: after the given frame, or the next one.
class ScreenshotSchedule {
 public:
  // After the `frame`-th presented frame (counted from 1); 0 or less: the next one.
  void Request(std::string path, std::int64_t frame = 0);
  // Counts a presented frame; true when the frame just drawn is to be written.
  bool Due();
  const std::string& path() const { return _path; }
  bool pending() const { return !_path.empty(); }
  // A write failed since the start.
  bool failed() const { return _failed; }
  // Reads back `width` x `height` of the bound framebuffer and writes it; clears the request.
  bool Write(const GlRenderer& renderer, int width, int height);

 private:
  std::string _path;
  std::int64_t _frame = 0;
  std::int64_t _presented = 0;
  bool _failed = false;
};

}  // namespace engine
