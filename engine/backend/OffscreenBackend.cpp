/*
 * Draws the current world into an offscreen target and saves it as a PNG on request. Present skips
 * drawing unless a screenshot is due, and Render must succeed before Write, which reads back the
 * frame just drawn.
 */
#include "engine/backend/OffscreenBackend.h"

#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/input/Input.h"

namespace engine {

OffscreenBackend::OffscreenBackend() = default;

OffscreenBackend::~OffscreenBackend() {
  // The GL objects go before their context.
  _target.reset();
  _renderer.reset();
  _context.reset();
}

std::unique_ptr<OffscreenBackend> OffscreenBackend::Create() {
  auto context = OffscreenContext::Create();
  if (!context) return nullptr;
  auto out = std::unique_ptr<OffscreenBackend>(new OffscreenBackend());
  out->_context = std::move(context);
  out->_renderer = std::make_unique<GlRenderer>();
  out->_target = std::make_unique<FrameTarget>();
  // On failure `out` is destroyed here, which runs the ordered teardown above.
  if (!out->_renderer->Init()) return nullptr;
  return out;
}

bool OffscreenBackend::Render() {
  int w = Screen::width(), h = Screen::height();
  if (!_context->MakeCurrent() || !_target->Resize(w, h)) return false;
  _renderer->Render(_target->id(), w, h);
  return true;
}

void OffscreenBackend::Present() {
  // Due also counts the frame, so it runs on every Present. If Render fails, the request stays and
  // the next Present tries again.
  if (!_screenshots.Due()) return;
  if (Render()) _screenshots.Write(*_renderer, _target->width(), _target->height());
}

bool OffscreenBackend::SaveScreenshot(const std::string& path) {
  _screenshots.Request(path);
  _screenshots.Due();
  return Render() && _screenshots.Write(*_renderer, _target->width(), _target->height());
}

}  // namespace engine
