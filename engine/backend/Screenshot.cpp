/*
 * Counts presented frames and holds one screenshot request at a time; a new one replaces the old.
 */
#include "engine/backend/Screenshot.h"

#include "engine/backend/GlRenderer.h"
#include "engine/backend/ImageFile.h"
#include "engine/core/Log.h"

namespace engine {

void ScreenshotSchedule::Request(std::string path, std::int64_t frame) {
  _path = std::move(path);
  _frame = frame > 0 ? frame : _presented + 1;
}

bool ScreenshotSchedule::Due() {
  ++_presented;
  // With >=, a request for frame 5 made after 8 frames is due at the ninth.
  return !_path.empty() && _presented >= _frame;
}

bool ScreenshotSchedule::Write(const GlRenderer& renderer, int width, int height) {
  std::string path = std::move(_path);
  _path.clear();
  bool ok = WritePng(path, renderer.ReadPixels(width, height));
  if (ok) Log::Info("[Screenshot] Wrote " + path);
  _failed = _failed || !ok;
  return ok;
}

}  // namespace engine
