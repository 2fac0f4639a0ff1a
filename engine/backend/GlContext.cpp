#include "engine/backend/GlContext.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::string EglError() {
  char buf[32];
  std::snprintf(buf, sizeof buf, "EGL error 0x%04x", static_cast<unsigned>(eglGetError()));
  return buf;
}
}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::Create() {
  // Offscreen frames are for tests, CI and screenshots: the same pixels on every machine
  // matter more than speed, so stay on the software rasteriser unless told otherwise.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    Log::Warning("[OffscreenContext] EGL has no surfaceless platform");
    return nullptr;
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
    Log::Warning("[OffscreenContext] Cannot open the surfaceless display: " + EglError());
    return nullptr;
  }
  auto out = std::unique_ptr<OffscreenContext>(new OffscreenContext());
  out->_display = display;
  if (!eglBindAPI(EGL_OPENGL_API)) {
    Log::Warning("[OffscreenContext] No desktop OpenGL in EGL: " + EglError());
    return nullptr;
  }
  const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count == 0) config = nullptr;
  const EGLint contextAttribs[] = {
      EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
      EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
  EGLContext context = eglCreateContext(display, config ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, contextAttribs);
  if (context == EGL_NO_CONTEXT) {
    Log::Warning("[OffscreenContext] Cannot create an OpenGL 3.3 core context: " + EglError());
    return nullptr;
  }
  out->_context = context;
  if (!out->MakeCurrent()) {
    Log::Warning("[OffscreenContext] Cannot make the context current: " + EglError());
    return nullptr;
  }
  return out;
}

OffscreenContext::~OffscreenContext() {
  if (!_display) return;
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_context) eglDestroyContext(_display, _context);
  // The display stays initialised for the next context: it is one per process anyway, and
  // terminating it drops a few blocks of the driver's on the floor.
}

bool OffscreenContext::MakeCurrent() {
  return eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, static_cast<EGLContext>(_context)) == EGL_TRUE;
}

FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (_fbo) glDeleteFramebuffers(1, &_fbo);
  if (_color) glDeleteRenderbuffers(1, &_color);
  if (_depth) glDeleteRenderbuffers(1, &_depth);
  _fbo = _color = _depth = 0;
  _width = _height = 0;
}

bool FrameTarget::Resize(int width, int height) {
  if (width == _width && height == _height && _fbo) return true;
  Release();
  if (width <= 0 || height <= 0) return false;
  glGenFramebuffers(1, &_fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
  glGenRenderbuffers(1, &_color);
  glBindRenderbuffer(GL_RENDERBUFFER, _color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _color);
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  // Depth only: nothing draws with a stencil, and clearing the depth of a packed
  // depth-stencil buffer makes the software rasteriser keep the stencil bits texel by texel.
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("[FrameTarget] The framebuffer is incomplete");
    Release();
    return false;
  }
  _width = width;
  _height = height;
  return true;
}

void FrameTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, _fbo); }

}  // namespace engine
