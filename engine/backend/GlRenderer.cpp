#include "engine/backend/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "engine/backend/GlText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderedLook.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr int cShapeCount = 5;

// Lit per vertex: the shapes are small on screen and mostly flat-faced, and the software
// rasteriser's time goes into the fragments, so they only pass the colour on. Built in four
// forms: with or without the dissolve (a shader that may discard makes the rasteriser shade
// every fragment before its depth test) and with or without the shadow lookup.
const char* cLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iFlash;
layout(location = 8) in vec4 iParams;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
// Distance fog: its colour (alpha 0 when off) and where it starts and is full.
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
out vec4 vShade;
#ifdef DISSOLVES
out vec3 vWorld;
flat out vec2 vDissolve;
#endif
#ifdef RECEIVES_SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowStrength;
// The map's texel and depth, and the share of the colour a shadow takes away.
out vec4 vShadowPos;
#endif
void main() {
  vec4 world = iModel * vec4(aPos, 1.0);
  vec3 n = normalize(mat3(iModel) * aNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
  vec3 base = mix(iColor.rgb, iFlash.rgb, iFlash.a);
  vShade = vec4(base * (0.45 + 0.55 * diffuse * uLightColor), iColor.a);
  float fog = clamp((distance(world.xyz, uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  vShade.rgb = mix(vShade.rgb, uFogColor.rgb, fog * uFogColor.a);
#ifdef RECEIVES_SHADOWS
  // One varying more, not two: the rasteriser's time goes by what it interpolates.
  float light = 0.55 * diffuse * dot(uLightColor, vec3(1.0 / 3.0));
  vShadowPos = vec4((uShadowMatrix * world).xyz, uShadowStrength * light / (0.45 + light));
#endif
#ifdef DISSOLVES
  vWorld = world.xyz;
  vDissolve = iParams.xy;
#endif
  gl_Position = uViewProj * world;
}
)";

const char* cLitFragment = R"(
in vec4 vShade;
#ifdef DISSOLVES
in vec3 vWorld;
flat in vec2 vDissolve;
#endif
#ifdef RECEIVES_SHADOWS
in vec4 vShadowPos;
uniform sampler2D uShadowMap;
uniform int uShadowSize;
#endif
out vec4 fragColor;
void main() {
  vec4 shade = vShade;
#ifdef DISSOLVES
  if (vDissolve.y > 0.5) {
    float n = fract(sin(dot(floor(vWorld * 8.0), vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    float past = vWorld.y + n * 0.5 - vDissolve.x;
    if (past > 0.0) discard;
    // The cells about to go glow as embers.
    shade.rgb = mix(shade.rgb, vec3(1.0, 0.62, 0.2), step(-0.12, past) * 0.85);
  }
#endif
#ifdef RECEIVES_SHADOWS
  // The four texels around the point compared and blended by where it falls between them,
  // so a shadow's edge is a ramp a texel wide, not a staircase: one gather reads all four
  // and one vector compare tests them (the rasteriser's own filtered compare costs several
  // times as much). Past the map's edge nothing is in shadow.
  vec2 at = vShadowPos.xy - 0.5;
  vec2 f = fract(at);
  ivec2 base = clamp(ivec2(floor(at)), ivec2(0), ivec2(uShadowSize - 2));
  float inside = float(all(greaterThanEqual(vShadowPos.xy, vec2(0.0))) && all(lessThan(vShadowPos.xy, vec2(uShadowSize))));
  // The texels base, base + (1,0), base + (0,1), base + (1,1) (a gather gives them in the
  // order (0,1), (1,1), (1,0), (0,0)).
#ifdef GL_ARB_texture_gather
  vec4 depth = textureGather(uShadowMap, (vec2(base) + 1.0) / float(uShadowSize)).wzxy;
#else
  vec4 depth = vec4(texelFetch(uShadowMap, base, 0).r, texelFetch(uShadowMap, base + ivec2(1, 0), 0).r,
                    texelFetch(uShadowMap, base + ivec2(0, 1), 0).r, texelFetch(uShadowMap, base + ivec2(1, 1), 0).r);
#endif
  vec4 shadowed = step(depth, vec4(vShadowPos.z));
  float s = inside * mix(mix(shadowed.x, shadowed.y, f.x), mix(shadowed.z, shadowed.w, f.x), f.y);
  fragColor = vec4(shade.rgb * (1.0 - vShadowPos.w * s), shade.a);
#else
  fragColor = shade;
#endif
}
)";

// Depth seen from the light, for the shapes that cast shadows.
const char* cShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in mat4 iModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * (iModel * vec4(aPos, 1.0)); }
)";

const char* cShadowFragment = R"(#version 330 core
void main() {}
)";

const char* cFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* cFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

const char* cUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* cUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// A white texel times the colour is the colour: the software rasteriser's time for a plain
// rectangle halves without the fetch.
const char* cUiPlainFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

struct MeshVertex {
  glm::vec3 pos, normal;
};
struct Instance {
  glm::mat4 model;
  glm::vec4 color, flash, params;
};
struct FlatVertex {
  glm::vec3 pos;
  glm::vec4 color;
};
struct UiVertex {
  float x, y, u, v;
  glm::vec4 color;
};

GLuint Compile(GLenum kind, const char* source) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(std::string("[GlRenderer] Shader does not compile: ") + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

GLuint Link(const char* vs, const char* fs) {
  GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs);
  if (!v || !f) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("[GlRenderer] Shader program does not link");
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// The lit program in one of its forms.
GLuint LinkLit(bool dissolves, bool receivesShadows) {
  std::string head = "#version 330 core\n";
  // Where the driver has no gather, the shader reads the four texels one by one.
  if (receivesShadows) head += "#extension GL_ARB_texture_gather : enable\n";
  if (dissolves) head += "#define DISSOLVES\n";
  if (receivesShadows) head += "#define RECEIVES_SHADOWS\n";
  const std::string vs = head + cLitVertex, fs = head + cLitFragment;
  return Link(vs.c_str(), fs.c_str());
}

// OpenGL takes offsets into the bound buffer as pointers.
const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

glm::vec3 G(Vector3 v) { return {v.x, v.y, v.z}; }
// `top` blended over the opaque `under` as the frame's 8-bit blending gives it: each term
// rounded to whole steps, then summed.
glm::vec4 BlendOver(const glm::vec4& top, const glm::vec4& under) {
  auto step = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  auto product = [](int a, int b) { return (a * b + 127) / 255; };
  const int alpha = step(top.a);
  glm::vec4 out(1.0f);
  for (int c = 0; c < 3; ++c)
    out[c] = float(std::min(255, product(step(top[c]), alpha) + product(step(under[c]), 255 - alpha))) / 255.0f;
  return out;
}

glm::vec4 G(Color c) { return {c.r, c.g, c.b, c.a}; }
glm::mat4 Trs(Vector3 p, Quaternion q, Vector3 s) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), G(p)) * glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
  return glm::scale(m, G(s));
}

// A surface turned about the y axis: profile points (radius, height) with their normals
// (radial, up).
void Revolve(const std::vector<glm::vec4>& profile, int segments, std::vector<MeshVertex>& v,
             std::vector<uint32_t>& idx) {
  uint32_t base = static_cast<uint32_t>(v.size());
  for (const glm::vec4& p : profile)
    for (int s = 0; s <= segments; ++s) {
      float a = 2.0f * Mathf::PI * float(s) / float(segments);
      float c = std::cos(a), sn = std::sin(a);
      v.push_back({{p.x * c, p.y, p.x * sn}, glm::normalize(glm::vec3(p.z * c, p.w, p.z * sn))});
    }
  for (size_t k = 0; k + 1 < profile.size(); ++k) {
    if (profile[k].x == profile[k + 1].x && profile[k].y == profile[k + 1].y) continue;
    for (int s = 0; s < segments; ++s) {
      uint32_t a = base + uint32_t(k * (segments + 1) + s), b = a + 1;
      uint32_t c = a + uint32_t(segments + 1), d = c + 1;
      idx.insert(idx.end(), {a, c, b, b, c, d});
    }
  }
}

std::vector<glm::vec4> Hemisphere(float yOffset, float from, float to, int steps) {
  std::vector<glm::vec4> out;
  for (int i = 0; i <= steps; ++i) {
    float phi = from + (to - from) * float(i) / float(steps);
    out.push_back({0.5f * std::cos(phi), yOffset + 0.5f * std::sin(phi), std::cos(phi), std::sin(phi)});
  }
  return out;
}

// Segments around the round shapes: they are small on screen, and the software rasteriser
// spends the frame's main-thread time on their vertices.
constexpr int cAround = 16;

void BuildShape(PrimitiveType type, std::vector<MeshVertex>& v, std::vector<uint32_t>& idx) {
  constexpr float h = Mathf::PI * 0.5f;
  switch (type) {
    case PrimitiveType::Box:
      for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
          glm::vec3 n(0.0f), u(0.0f), w(0.0f);
          n[axis] = sign;
          u[(axis + 1) % 3] = 0.5f;
          w[(axis + 2) % 3] = 0.5f;
          uint32_t b = static_cast<uint32_t>(v.size());
          glm::vec3 c = n * 0.5f;
          for (glm::vec2 k : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
            v.push_back({c + u * k.x + w * k.y, n});
          idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
      break;
    case PrimitiveType::Sphere:
      Revolve(Hemisphere(0.0f, -h, h, 12), cAround, v, idx);
      break;
    case PrimitiveType::Capsule: {
      auto profile = Hemisphere(-0.5f, -h, 0.0f, 6);
      auto top = Hemisphere(0.5f, 0.0f, h, 6);
      profile.insert(profile.end(), top.begin(), top.end());
      Revolve(profile, cAround, v, idx);
      break;
    }
    case PrimitiveType::Cylinder:
      Revolve({{0, -1, 0, -1}, {0.5f, -1, 0, -1}, {0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}, {0.5f, 1, 0, 1}, {0, 1, 0, 1}},
              cAround, v, idx);
      break;
    case PrimitiveType::Quad:
      v = {{{-0.5f, -0.5f, 0}, {0, 0, -1}},
           {{0.5f, -0.5f, 0}, {0, 0, -1}},
           {{0.5f, 0.5f, 0}, {0, 0, -1}},
           {{-0.5f, 0.5f, 0}, {0, 0, -1}}};
      idx = {0, 1, 2, 0, 2, 3};
      break;
  }
  // Every triangle winds the same way seen from outside, whatever built it.
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const MeshVertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    glm::vec3 face = glm::cross(b.pos - a.pos, c.pos - a.pos);
    if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(idx[i + 1], idx[i + 2]);
  }
}

// The instance values of a renderer's look.
struct Look {
  glm::vec4 color{1.0f};
  glm::vec4 flash{0.0f};
  glm::vec4 params{0.0f};
};

Look LookOf(const Renderer& r, const MaterialPropertyBlock* block) {
  const RenderedLook look = RenderedLook::Of(r, block);
  Look out;
  out.color = G(look.color);
  out.flash = G(look.overlay);
  if (look.dissolves) out.params = {look.dissolveAmount, 1.0f, 0.0f, 0.0f};
  return out;
}

bool Visible(const Component& c, int mask) {
  const GameObject& go = c.gameObject();
  return c.enabled() && go.activeInHierarchy() && (mask & (1 << go.layer())) != 0;
}

// A shape's box corners in the world: the round shapes with a body are two tall.
void Corners(const glm::mat4& model, int shape, std::array<glm::vec4, 8>& out) {
  const float hy = shape == int(PrimitiveType::Capsule) || shape == int(PrimitiveType::Cylinder) ? 1.0f : 0.5f;
  for (int i = 0; i < 8; ++i)
    out[size_t(i)] = model * glm::vec4(i & 1 ? 0.5f : -0.5f, i & 2 ? hy : -hy, i & 4 ? 0.5f : -0.5f, 1.0f);
}

// Every corner beyond one side of the view.
bool Outside(const glm::mat4& viewProj, const std::array<glm::vec4, 8>& corners) {
  std::array<glm::vec4, 8> clip;
  for (size_t i = 0; i < 8; ++i) clip[i] = viewProj * corners[i];
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      bool all = true;
      for (const glm::vec4& c : clip) all = all && c[axis] * side > c.w;
      if (all) return true;
    }
  return false;
}

// The view's six planes, facing inwards: a point p is inside when dot(plane, (p, 1)) >= 0 for
// every plane.
std::array<glm::vec4, 6> Planes(const glm::mat4& viewProj) {
  const glm::mat4 t = glm::transpose(viewProj);
  std::array<glm::vec4, 6> out{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : out) p /= std::max(glm::length(glm::vec3(p)), 1e-12f);
  return out;
}

// The sphere about a shape's box: its centre and radius in the world.
glm::vec4 BoundingSphere(const glm::mat4& model, int shape) {
  const float hy = shape == int(PrimitiveType::Capsule) || shape == int(PrimitiveType::Cylinder) ? 1.0f : 0.5f;
  const glm::vec3 half(0.5f * glm::length(glm::vec3(model[0])), hy * glm::length(glm::vec3(model[1])),
                       0.5f * glm::length(glm::vec3(model[2])));
  return {glm::vec3(model[3]), glm::length(half)};
}

// Wholly beyond one of the planes: nothing of it can be drawn.
bool Beyond(const std::array<glm::vec4, 6>& planes, const glm::vec4& sphere) {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), glm::vec3(sphere)) + p.w < -sphere.w) return true;
  return false;
}

// Whether the box `model` (unit, about its centre) covers every sample of a `width` x `height`
// view with its near faces, all of them between the near and the far plane: every sample then
// ends with a colour drawn in the frame, the box's or a nearer shape's. The box is convex: if
// the rays through the view's corners (a pixel further out) all hit it, every ray between
// them does, and the depth where they enter is greatest at a corner.
bool FillsView(const glm::mat4& viewProj, const glm::mat4& model, int width, int height) {
  const glm::dmat4 clipOf = glm::dmat4(viewProj) * glm::dmat4(model);
  // Mirrored, its faces turn away and are culled.
  if (glm::determinant(glm::dmat3(model)) <= 0.0) return false;
  constexpr double cMargin = 1e-4;
  for (int i = 0; i < 8; ++i) {
    const glm::dvec4 c = clipOf * glm::dvec4(i & 1 ? 0.5 : -0.5, i & 2 ? 0.5 : -0.5, i & 4 ? 0.5 : -0.5, 1.0);
    // Nearer than the near plane the faces would be cut open.
    if (c.w <= 0.0 || c.z <= (cMargin - 1.0) * c.w) return false;
  }
  const glm::dmat4 back = glm::inverse(clipOf);
  const double ex = 1.0 + 2.0 / std::max(width, 1), ey = 1.0 + 2.0 / std::max(height, 1);
  for (int k = 0; k < 4; ++k) {
    const double x = k & 1 ? ex : -ex, y = k & 2 ? ey : -ey;
    const glm::dvec4 n = back * glm::dvec4(x, y, -1.0, 1.0), f = back * glm::dvec4(x, y, 1.0, 1.0);
    const glm::dvec3 from = glm::dvec3(n) / n.w, along = glm::dvec3(f) / f.w - from;
    double enter = 0.0, leave = 1.0;
    for (int a = 0; a < 3; ++a) {
      if (std::abs(along[a]) < 1e-12) {
        if (std::abs(from[a]) > 0.5) return false;
        continue;
      }
      double t0 = (-0.5 - from[a]) / along[a], t1 = (0.5 - from[a]) / along[a];
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
    }
    if (enter > leave) return false;
    const glm::dvec4 hit = clipOf * glm::dvec4(from + along * enter, 1.0);
    if (hit.w <= 0.0 || hit.z >= (1.0 - cMargin) * hit.w) return false;
  }
  return true;
}

// FNV-1a over `n` bytes, into `key`.
void HashInto(uint64_t& key, const void* bytes, size_t n) {
  for (size_t k = 0; k < n; ++k) key = (key ^ static_cast<const unsigned char*>(bytes)[k]) * 1099511628211ull;
}

}  // namespace

struct GlRenderer::Impl {
  // Indexed by LitForm: dissolves, then receives shadows.
  struct LitProgram {
    GLuint id = 0;
    GLint viewProj = -1, light = -1, lightColor = -1, shadowMatrix = -1, shadowMap = -1, shadowStrength = -1,
          shadowSize = -1, eye = -1, fogColor = -1, fogRange = -1;
  };
  std::array<LitProgram, 4> lit;
  GLuint flat = 0, ui = 0, shadow = 0;
  // uiPlain: the UI's rectangles of one colour, which need no texel fetched.
  GLuint uiPlain = 0;
  GLint flatViewProj = -1, uiScreen = -1, uiTexture = -1, uiPlainScreen = -1, shadowViewProj = -1;
  // The directional light's depth, remade when the quality's size changes.
  GLuint shadowFbo = 0, shadowMap = 0;
  int shadowSize = 0;
  uint64_t shadowKey = 0;  // what the map holds
  // The casters that kept still, drawn once into a map of their own: each frame the moving
  // ones are drawn over a copy of it.
  GLuint stillFbo = 0, stillMap = 0;
  uint64_t stillKey = 0;
  struct CasterPlace {
    glm::mat4 model;
    int stillFrames = 0;
    uint64_t frame = 0;
  };
  std::map<const Renderer*, CasterPlace> casterPlaces;
  uint64_t frameNumber = 0;
  const Light* light = nullptr;
  struct Shape {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
  };
  std::array<Shape, cShapeCount> shapes;
  GLuint instanceVbo = 0;
  GLuint flatVao = 0, flatVbo = 0;
  GLuint uiVao = 0, uiVbo = 0;
  GLuint white = 0;
  TextCache text;

  // Gathered once a frame.
  struct Item {
    const Renderer* renderer;  // a mesh or skinned mesh renderer
    int shape;
    glm::mat4 model;
  };
  std::vector<Item> meshes;
  std::vector<const LineRenderer*> lines;
  std::vector<const TrailRenderer*> trails;
  std::vector<const ParticleSystem*> particles;
  std::vector<const TextMesh*> labels;
  std::vector<Camera*> cameras, textureCameras;
  // What cameras with a target texture draw into, one per texture while it lives.
  struct Target {
    std::weak_ptr<Texture> texture;
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    // What the last drawing left: the box of pixels its shapes could reach, and a key of what
    // lit and framed them all; `bounded` false when that box is not known.
    bool bounded = false;
    uint64_t key = 0;
    std::array<int, 4> box{};  // x0, y0, x1, y1
    void Release() {
      glDeleteFramebuffers(1, &fbo);
      glDeleteTextures(1, &color);
      glDeleteRenderbuffers(1, &depth);
      fbo = color = depth = 0;
    }
  };
  std::map<const Texture*, Target> targets;
  Target* drawingInto = nullptr;  // while a camera draws into a texture
  // Textures drawn on the CPU (sprites), uploaded once each while they live.
  struct Uploaded {
    std::weak_ptr<Texture> texture;
    GLuint id = 0;
  };
  std::map<const Texture*, Uploaded> uploaded;
  // The multisampled scene and the single-sample depth labels are tested against.
  GLuint msFbo = 0, msColor = 0, msDepth = 0, depthFbo = 0, depthCopy = 0;
  int msWidth = 0, msHeight = 0;
  bool msFailed = false, drawingMs = false, depthResolved = false;
  void ReleaseScene() {
    glDeleteFramebuffers(1, &msFbo);
    glDeleteRenderbuffers(1, &msColor);
    glDeleteRenderbuffers(1, &msDepth);
    glDeleteFramebuffers(1, &depthFbo);
    glDeleteRenderbuffers(1, &depthCopy);
    msFbo = msColor = msDepth = depthFbo = depthCopy = 0;
    msWidth = msHeight = 0;
  }
  // The world's labels as every camera sees them, then the canvases' widgets.
  std::vector<UiDrawItem> uiItems;

  // A camera's shapes this frame: opaque ones, then see-through ones; kept to spare the
  // allocations.
  struct Drawn {
    int shape;
    bool receives;
    float depth;
    Instance inst;
    bool moving = false;     // a caster that moved lately
    glm::vec4 bounds{0.0f};  // the sphere about it in the world
  };
  std::vector<Drawn> opaque, blended, casters;
  std::vector<Vector3> points;
  MaterialPropertyBlock block;

  std::vector<Instance> instances;
  std::vector<FlatVertex> flatVerts;
  std::vector<UiVertex> uiVerts;

  ~Impl() {
    for (auto& [key, target] : targets) target.Release();
    for (auto& [key, up] : uploaded) glDeleteTextures(1, &up.id);
    ReleaseScene();
    for (auto& s : shapes) {
      glDeleteVertexArrays(1, &s.vao);
      glDeleteBuffers(1, &s.vbo);
      glDeleteBuffers(1, &s.ebo);
    }
    glDeleteBuffers(1, &instanceVbo);
    glDeleteVertexArrays(1, &flatVao);
    glDeleteBuffers(1, &flatVbo);
    glDeleteVertexArrays(1, &uiVao);
    glDeleteBuffers(1, &uiVbo);
    glDeleteTextures(1, &white);
    for (auto& p : lit) glDeleteProgram(p.id);
    glDeleteProgram(shadow);
    glDeleteFramebuffers(1, &shadowFbo);
    glDeleteTextures(1, &shadowMap);
    glDeleteFramebuffers(1, &stillFbo);
    glDeleteTextures(1, &stillMap);
    glDeleteProgram(flat);
    glDeleteProgram(ui);
    glDeleteProgram(uiPlain);
  }
};

GlRenderer::GlRenderer() = default;
GlRenderer::~GlRenderer() { CameraCapture::ClearDrawer(this); }

bool GlRenderer::Init() {
  if (epoxy_gl_version() < 33) {
    Log::Error("[GlRenderer] OpenGL 3.3 is needed; the driver offers " + std::to_string(epoxy_gl_version() / 10) + "." +
               std::to_string(epoxy_gl_version() % 10));
    return false;
  }
  auto impl = std::make_unique<Impl>();
  Impl& d = *impl;
  for (int form = 0; form < 4; ++form) {
    Impl::LitProgram& p = d.lit[size_t(form)];
    p.id = LinkLit((form & 1) != 0, (form & 2) != 0);
    if (!p.id) return false;
    p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    p.light = glGetUniformLocation(p.id, "uLightDir");
    p.lightColor = glGetUniformLocation(p.id, "uLightColor");
    p.shadowMatrix = glGetUniformLocation(p.id, "uShadowMatrix");
    p.shadowMap = glGetUniformLocation(p.id, "uShadowMap");
    p.shadowStrength = glGetUniformLocation(p.id, "uShadowStrength");
    p.shadowSize = glGetUniformLocation(p.id, "uShadowSize");
    p.eye = glGetUniformLocation(p.id, "uEye");
    p.fogColor = glGetUniformLocation(p.id, "uFogColor");
    p.fogRange = glGetUniformLocation(p.id, "uFogRange");
  }
  d.flat = Link(cFlatVertex, cFlatFragment);
  d.ui = Link(cUiVertex, cUiFragment);
  d.uiPlain = Link(cUiVertex, cUiPlainFragment);
  d.shadow = Link(cShadowVertex, cShadowFragment);
  if (!d.flat || !d.ui || !d.uiPlain || !d.shadow) return false;
  d.shadowViewProj = glGetUniformLocation(d.shadow, "uLightViewProj");
  d.flatViewProj = glGetUniformLocation(d.flat, "uViewProj");
  d.uiScreen = glGetUniformLocation(d.ui, "uScreen");
  d.uiTexture = glGetUniformLocation(d.ui, "uTexture");
  d.uiPlainScreen = glGetUniformLocation(d.uiPlain, "uScreen");

  glGenBuffers(1, &d.instanceVbo);
  for (int s = 0; s < cShapeCount; ++s) {
    std::vector<MeshVertex> verts;
    std::vector<uint32_t> idx;
    BuildShape(static_cast<PrimitiveType>(s), verts, idx);
    Impl::Shape& shape = d.shapes[s];
    shape.count = static_cast<GLsizei>(idx.size());
    glGenVertexArrays(1, &shape.vao);
    glBindVertexArray(shape.vao);
    glGenBuffers(1, &shape.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, shape.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(MeshVertex)), verts.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), BufferOffset(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &shape.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
    for (int col = 0; col < 7; ++col) {
      GLuint loc = GLuint(2 + col);
      glEnableVertexAttribArray(loc);
      glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            BufferOffset(sizeof(glm::vec4) * size_t(col)));
      glVertexAttribDivisor(loc, 1);
    }
  }

  glGenVertexArrays(1, &d.flatVao);
  glBindVertexArray(d.flatVao);
  glGenBuffers(1, &d.flatVbo);
  glBindBuffer(GL_ARRAY_BUFFER, d.flatVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), BufferOffset(offsetof(FlatVertex, color)));

  glGenVertexArrays(1, &d.uiVao);
  glBindVertexArray(d.uiVao);
  glGenBuffers(1, &d.uiVbo);
  glBindBuffer(GL_ARRAY_BUFFER, d.uiVbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), BufferOffset(offsetof(UiVertex, color)));
  glBindVertexArray(0);

  const uint32_t whitePixel = 0xffffffffu;
  glGenTextures(1, &d.white);
  glBindTexture(GL_TEXTURE_2D, d.white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &whitePixel);
  _impl = std::move(impl);
  CameraCapture::SetDrawer(this, [this](const Camera& camera, Texture& into) { return DrawCameraInto(camera, into); });
  return true;
}

void GlRenderer::Render(unsigned framebuffer, int width, int height) {
  _drawCalls = 0;
  _instancesDrawn = 0;
  _foldedWidgets = 0;
  _sparedClears = 0;
  _hiddenWidgets = 0;
  _texturesDrawnInPart = 0;
  if (!_impl || width <= 0 || height <= 0) return;
  Impl& d = *_impl;
  std::vector<Camera*>& cameras = d.cameras;
  cameras.clear();
  d.textureCameras.clear();
  if (World::HasCurrent())
    for (Camera* cam : Camera::allCameras())
      if (cam->gameObject().activeInHierarchy()) (cam->targetTexture ? d.textureCameras : cameras).push_back(cam);
  auto byDepth = [](Camera* a, Camera* b) { return a->depth < b->depth; };
  std::stable_sort(cameras.begin(), cameras.end(), byDepth);
  std::stable_sort(d.textureCameras.begin(), d.textureCameras.end(), byDepth);
  for (auto it = d.uploaded.begin(); it != d.uploaded.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = d.uploaded.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = d.targets.begin(); it != d.targets.end();) {
    if (it->second.texture.expired()) {
      it->second.Release();
      it = d.targets.erase(it);
    } else {
      ++it;
    }
  }
  d.drawingMs = false;
  d.depthResolved = false;
  ++d.frameNumber;
  // Renderers gone since the last frame: their places are forgotten.
  std::erase_if(d.casterPlaces, [&d](const auto& entry) { return entry.second.frame + 1 < d.frameNumber; });
  auto bindScreen = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, d.drawingMs ? d.msFbo : framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    // Clearing a frame is a good part of the software rasteriser's time: skip it when the
    // first camera clears everything anyway.
    const bool cameraClears = !cameras.empty() && (cameras.front()->clearFlags == CameraClearFlags::SolidColor ||
                                                   cameras.front()->clearFlags == CameraClearFlags::Skybox);
    if (!cameraClears) {
      glClearColor(24 / 255.0f, 28 / 255.0f, 40 / 255.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
  };
  if (!World::HasCurrent()) {
    bindScreen();
    return;
  }

  std::vector<UiDrawItem> widgets;
  if (auto* ui = World::Current().Find<UiSystem>()) widgets = ui->BuildDrawList();
  // A widget that paints the whole frame opaque hides the scene and every widget before it:
  // neither is drawn, which leaves the frame as it would have been.
  const std::size_t cover = FrameCover(widgets, width, height);
  // The world is gathered only for a camera that draws.
  if (cover == widgets.size() || !d.textureCameras.empty()) CollectWorld();
  for (Camera* cam : d.textureCameras) DrawIntoTexture(*cam);
  if (cover == widgets.size()) {
    d.drawingMs = _multisample && framebuffer != 0 && MakeSceneTarget(width, height);
    bindScreen();
    for (Camera* cam : cameras) {
      DrawCamera(*cam, width, height, true);
      d.depthResolved = false;
    }
    if (d.drawingMs) {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
      glDisable(GL_SCISSOR_TEST);
      glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
      d.drawingMs = false;
    }
    d.uiItems.insert(d.uiItems.end(), std::make_move_iterator(widgets.begin()), std::make_move_iterator(widgets.end()));
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    auto first = widgets.begin() + static_cast<std::ptrdiff_t>(cover);
    if (_uiShortcuts) {
      // The covering page is one opaque colour on every pixel: the software rasteriser
      // clears a frame to it for a fraction of what shading it as a quad costs.
      const Color c = first->color;
      glClearColor(c.r, c.g, c.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
      ++first;
    }
    d.uiItems.assign(std::make_move_iterator(first), std::make_move_iterator(widgets.end()));
  }
  DrawUi(d.uiItems, width, height);
  d.text.EndFrame();
  glBindVertexArray(0);
}

std::size_t GlRenderer::FrameCover(const std::vector<UiDrawItem>& items, int width, int height) {
  for (std::size_t i = items.size(); i-- > 0;) {
    const UiDrawItem& item = items[i];
    // A plain rectangle of full alpha, unclipped, over every pixel: blended, it is its colour.
    if (item.kind != UiDrawItem::Kind::Quad || item.texture || !item.spriteName.empty() || item.clipped ||
        item.color.a < 1.0f)
      continue;
    const Rect& r = item.rect;
    if (r.x <= 0 && r.y <= 0 && r.xMax() >= float(width) && r.yMax() >= float(height)) return i;
  }
  return items.size();
}

void GlRenderer::CollectWorld() {
  Impl& d = *_impl;
  d.meshes.clear();
  d.lines.clear();
  d.trails.clear();
  d.particles.clear();
  d.labels.clear();
  d.uiItems.clear();
  d.light = nullptr;
  for (const auto& go : World::Current().objects()) {
    if (!go->activeInHierarchy()) continue;
    // A particle system's renderer only lends its material to the particles.
    const bool particles = go->GetComponent<ParticleSystem>() != nullptr;
    for (const auto& c : go->components()) {
      if (auto* lr = dynamic_cast<const LineRenderer*>(c.get())) {
        d.lines.push_back(lr);
      } else if (auto* tr = dynamic_cast<const TrailRenderer*>(c.get())) {
        d.trails.push_back(tr);
      } else if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) {
        d.particles.push_back(ps);
      } else if (auto* label = dynamic_cast<const TextMesh*>(c.get())) {
        d.labels.push_back(label);
      } else if (auto* light = dynamic_cast<const Light*>(c.get())) {
        if (!d.light && light->enabled() && light->type == LightType::Directional) d.light = light;
      } else if (auto* mr = dynamic_cast<const Renderer*>(c.get()); mr && !particles) {
        const Transform& t = go->transform();
        glm::mat4 model = Trs(t.position(), t.rotation(), t.lossyScale());
        int shape = 0;
        if (auto* filter = go->GetComponent<MeshFilter>())
          shape = static_cast<int>(filter->mesh);
        else
          model = model * Trs(mr->localBounds.center, Quaternion::identity, mr->localBounds.Size());
        d.meshes.push_back({mr, shape, model});
      }
    }
  }
}

bool GlRenderer::DrawCameraInto(const Camera& cam, Texture& into) {
  if (!_impl || !cam.targetTexture || !World::HasCurrent()) return false;
  Impl& d = *_impl;
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  CollectWorld();
  d.drawingMs = false;
  d.depthResolved = false;
  DrawIntoTexture(cam);
  Bitmap drawn = ReadTexture(*cam.targetTexture);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
  glBindVertexArray(0);
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  into.width = drawn.width;
  into.height = drawn.height;
  into.pixels = std::move(drawn.pixels);
  return true;
}

void GlRenderer::DrawIntoTexture(const Camera& cam) {
  Impl& d = *_impl;
  const std::shared_ptr<Texture>& texture = cam.targetTexture;
  if (texture->width <= 0 || texture->height <= 0) return;
  Impl::Target& t = d.targets[texture.get()];
  if (t.texture.lock() != texture || t.width != texture->width || t.height != texture->height) {
    t.Release();
    t.texture = texture;
    t.width = texture->width;
    t.height = texture->height;
    t.bounded = false;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenRenderbuffers(1, &t.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("[GlRenderer] Cannot draw into the texture '" + texture->name + "'");
      t.Release();
      t.width = t.height = 0;
      return;
    }
    // A new texture starts cleared, whatever its camera clears.
    glViewport(0, 0, t.width, t.height);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (!t.fbo) return;
  glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
  glViewport(0, 0, t.width, t.height);
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  d.drawingInto = &t;
  DrawCamera(cam, t.width, t.height, false);
  d.drawingInto = nullptr;
}

unsigned GlRenderer::Upload(const std::shared_ptr<Texture>& texture) {
  if (!_impl || texture->pixels.empty() || texture->width <= 0 || texture->height <= 0 ||
      texture->pixels.size() < size_t(texture->width) * size_t(texture->height) * 4)
    return 0;
  Impl::Uploaded& up = _impl->uploaded[texture.get()];
  if (up.id && up.texture.lock() == texture) return up.id;
  if (up.id) glDeleteTextures(1, &up.id);
  up.texture = texture;
  glGenTextures(1, &up.id);
  glBindTexture(GL_TEXTURE_2D, up.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture->pixels.data());
  ++_uploads;
  return up.id;
}

unsigned GlRenderer::TextureOf(const Texture& texture) const {
  if (!_impl) return 0;
  auto it = _impl->targets.find(&texture);
  return it == _impl->targets.end() || it->second.texture.expired() ? 0 : it->second.color;
}

Bitmap GlRenderer::ReadTexture(const Texture& texture) const {
  if (!_impl) return {};
  auto it = _impl->targets.find(&texture);
  if (it == _impl->targets.end() || !it->second.fbo || it->second.texture.expired()) return {};
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_FRAMEBUFFER, it->second.fbo);
  Bitmap out = ReadPixels(it->second.width, it->second.height);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
  return out;
}

void GlRenderer::DrawCamera(const Camera& cam, int width, int height, bool toScreen) {
  Impl& d = *_impl;

  // Camera space looks down +z; OpenGL's looks down -z, hence the mirror.
  const Transform& ct = cam.transform();
  Quaternion inv = Quaternion::Inverse(ct.rotation());
  glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) *
                   glm::mat4_cast(glm::quat(inv.w, inv.x, inv.y, inv.z)) *
                   glm::translate(glm::mat4(1.0f), -G(ct.position()));
  float aspect = height > 0 ? float(width) / float(height) : 1.0f;
  auto projection = [&](float farPlane) {
    if (cam.orthographic) {
      float hh = cam.orthographicSize, hw = hh * aspect;
      return glm::ortho(-hw, hw, -hh, hh, cam.nearClipPlane, farPlane);
    }
    return glm::perspective(cam.fieldOfView * Mathf::Deg2Rad, aspect, cam.nearClipPlane, farPlane);
  };
  glm::mat4 viewProj = projection(cam.farClipPlane) * view;
  const int mask = cam.cullingMask;

  glm::vec3 lightDir = glm::normalize(glm::vec3(-0.35f, -1.0f, 0.45f));
  glm::vec3 lightColor(1.0f);
  if (d.light) {
    Vector3 f = d.light->transform().forward();
    if (f.SqrMagnitude() > 1e-8f) lightDir = glm::normalize(G(f));
    lightColor = glm::vec3(G(d.light->color)) * std::max(d.light->intensity, 0.0f);
  }
  const bool shadows = d.light && d.light->shadows != LightShadows::None && d.light->shadowStrength > 0.0f &&
                       QualitySettings::shadows != ShadowQuality::Disable && QualitySettings::shadowResolution > 0;

  // Opaque shapes by mesh, instanced; see-through ones afterwards, farthest first.
  using Drawn = Impl::Drawn;
  std::vector<Drawn>& opaque = d.opaque;
  std::vector<Drawn>& blended = d.blended;
  std::vector<Drawn>& casters = d.casters;
  opaque.clear();
  blended.clear();
  casters.clear();
  // What lies wholly outside the view is not drawn; it may still cast a shadow into it.
  const std::array<glm::vec4, 6> viewPlanes = Planes(viewProj);
  for (const auto& item : d.meshes) {
    if (!Visible(*item.renderer, mask)) continue;
    const glm::vec4 bounds = BoundingSphere(item.model, item.shape);
    const bool inView = !Beyond(viewPlanes, bounds);
    const ShadowCastingMode casting = item.renderer->shadowCastingMode;
    if (!inView && (!shadows || casting == ShadowCastingMode::Off)) continue;
    // Copied into the same block each time: the map keeps its nodes, nothing is allocated.
    item.renderer->GetPropertyBlock(d.block);
    Look look = LookOf(*item.renderer, item.renderer->HasPropertyBlock() ? &d.block : nullptr);
    glm::vec4 center = view * item.model[3];
    const bool seeThrough = look.color.a < 0.999f;
    Drawn dr{item.shape,
             shadows && !seeThrough && item.renderer->receiveShadows,
             center.z,
             {item.model, look.color, look.flash, look.params}};
    dr.bounds = bounds;
    if (shadows && !seeThrough && casting != ShadowCastingMode::Off) {
      // Still for two frames running counts as still.
      Impl::CasterPlace& place = d.casterPlaces[item.renderer];
      if (place.frame != d.frameNumber) {
        if (place.frame != 0 && place.model == item.model)
          ++place.stillFrames;
        else
          place.stillFrames = 0;
        place.model = item.model;
        place.frame = d.frameNumber;
      }
      dr.moving = place.stillFrames < 2;
      casters.push_back(dr);
    }
    if (casting == ShadowCastingMode::ShadowsOnly || !inView) continue;
    (seeThrough ? blended : opaque).push_back(dr);
  }
  // Nearest first within a shape, so hidden fragments fail the depth test before shading.
  std::stable_sort(opaque.begin(), opaque.end(), [](const Drawn& a, const Drawn& b) {
    if (a.shape != b.shape) return a.shape < b.shape;
    return a.receives != b.receives ? b.receives : a.depth > b.depth;
  });
  std::stable_sort(blended.begin(), blended.end(), [](const Drawn& a, const Drawn& b) { return a.depth < b.depth; });
  // An opaque box that fills the whole view (a landscape's ground) writes every sample's
  // colour, or something nearer does: clearing the colour first, a fill of every sample on
  // the software rasteriser, would change nothing. The depth is still cleared.
  bool covered = false;
  if (_sceneShortcuts && (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox))
    covered = std::any_of(opaque.begin(), opaque.end(), [&](const Drawn& dr) {
      return dr.shape == int(PrimitiveType::Box) && dr.inst.params.y <= 0.5f &&
             FillsView(viewProj, dr.inst.model, width, height);
    });
  if (covered) ++_sparedClears;
  // The light's view is fitted first: casters wholly outside it leave no mark on its map.
  glm::mat4 lightViewProj(1.0f);
  const bool fitted =
      shadows && !casters.empty() &&
      FitShadow(projection(std::min(cam.farClipPlane, cam.nearClipPlane + QualitySettings::shadowDistance)) * view,
                viewProj, lightDir, lightViewProj);
  if (fitted) {
    const std::array<glm::vec4, 6> lightPlanes = Planes(lightViewProj);
    std::erase_if(casters, [&lightPlanes](const Drawn& dr) { return Beyond(lightPlanes, dr.bounds); });
  }
  std::stable_sort(casters.begin(), casters.end(),
                   [](const Drawn& a, const Drawn& b) { return a.moving != b.moving ? b.moving : a.shape < b.shape; });

  d.instances.clear();
  for (const Drawn& dr : opaque) d.instances.push_back(dr.inst);
  for (const Drawn& dr : blended) d.instances.push_back(dr.inst);
  for (const Drawn& dr : casters) d.instances.push_back(dr.inst);
  glBindBuffer(GL_ARRAY_BUFFER, d.instanceVbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.instances.size() * sizeof(Instance)), d.instances.data(), GL_STREAM_DRAW);
  // Each run of one shape points the shape's instance inputs at its part of the buffer.
  auto drawRun = [&](int shapeIndex, size_t first, size_t count) {
    const Impl::Shape& shape = d.shapes[size_t(shapeIndex)];
    glBindVertexArray(shape.vao);
    for (int col = 0; col < 7; ++col)
      glVertexAttribPointer(GLuint(2 + col), 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            BufferOffset(first * sizeof(Instance) + sizeof(glm::vec4) * size_t(col)));
    glDrawElementsInstanced(GL_TRIANGLES, shape.count, GL_UNSIGNED_INT, nullptr, GLsizei(count));
    ++_drawCalls;
  };

  // The light's depth first, while the camera's target waits.
  glm::mat4 shadowMatrix(1.0f);
  bool shadowed = false;
  if (fitted && !casters.empty()) {
    // Making the map binds it: the camera's target is taken first.
    GLint target = 0, viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int size = std::clamp(QualitySettings::shadowResolution, 16, 4096);
    if (MakeShadowMap(size)) {
      // The still casters' map is drawn again only when one of them or the light's view
      // moved; the moving ones are drawn over a copy of it, and only when they moved: a
      // still board (aiming, between volleys) keeps last frame's, a volley redraws its balls.
      uint64_t stillKey = 1469598103934665603ull;
      HashInto(stillKey, glm::value_ptr(lightViewProj), sizeof(glm::mat4));
      size_t firstMoving = casters.size();
      for (size_t i = 0; i < casters.size(); ++i) {
        const Drawn& dr = casters[i];
        if (dr.moving) {
          firstMoving = std::min(firstMoving, i);
          continue;
        }
        HashInto(stillKey, &dr.shape, sizeof dr.shape);
        HashInto(stillKey, glm::value_ptr(dr.inst.model), sizeof(glm::mat4));
      }
      uint64_t key = stillKey;
      for (size_t i = firstMoving; i < casters.size(); ++i) {
        HashInto(key, &casters[i].shape, sizeof casters[i].shape);
        HashInto(key, glm::value_ptr(casters[i].inst.model), sizeof(glm::mat4));
      }
      const size_t base = opaque.size() + blended.size();
      auto drawCasters = [&](GLuint fbo, size_t from, size_t to, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glViewport(0, 0, size, size);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        if (clear) glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        // The faces turned away from the light, pushed back a little: a lit face never
        // shades itself.
        glEnable(GL_CULL_FACE);
        glCullFace(GL_FRONT);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 4.0f);
        glUseProgram(d.shadow);
        glUniformMatrix4fv(d.shadowViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        for (size_t i = from; i < to;) {
          size_t j = i;
          while (j < to && casters[j].shape == casters[i].shape) ++j;
          drawRun(casters[i].shape, base + i, j - i);
          i = j;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
      };
      if (key != d.shadowKey) {
        if (firstMoving == casters.size() || !d.stillFbo) {
          // Nothing moves (or no copy can be kept): one map of everything.
          drawCasters(d.shadowFbo, 0, casters.size(), true);
          d.stillKey = 0;
        } else {
          if (stillKey != d.stillKey) {
            drawCasters(d.stillFbo, 0, firstMoving, true);
            d.stillKey = stillKey;
          }
          glBindFramebuffer(GL_READ_FRAMEBUFFER, d.stillFbo);
          glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.shadowFbo);
          glDisable(GL_SCISSOR_TEST);
          glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
          drawCasters(d.shadowFbo, firstMoving, casters.size(), false);
        }
        d.shadowKey = key;
      }
      // From the light's clip space to the map's texels and depth.
      const float half = 0.5f * float(size);
      const glm::mat4 bias = glm::translate(glm::mat4(1.0f), glm::vec3(half, half, 0.5f)) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(half, half, 0.5f));
      shadowMatrix = bias * lightViewProj;
      shadowed = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  }

  const float strength = d.light ? Mathf::Clamp01(d.light->shadowStrength) : 0.0f;
  const glm::vec3 eyeAt = G(cam.transform().position());
  glm::vec4 fogColor = G(RenderSettings::fogColor);
  fogColor.a = RenderSettings::fog ? 1.0f : 0.0f;
  const glm::vec2 fogRange(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);

  // A texture keeps its pixels from one drawing to the next. Under the same view, light and
  // clear, only where its shapes lay then or lie now can a pixel change: a still stage with
  // a breathing figure needs the figure's box drawn again, not the whole texture.
  bool partial = false;
  if (Impl::Target* into = toScreen ? nullptr : d.drawingInto) {
    uint64_t key = 1469598103934665603ull;
    const Color bg = cam.backgroundColor;
    const int clear = static_cast<int>(cam.clearFlags);
    HashInto(key, glm::value_ptr(viewProj), sizeof(glm::mat4));
    HashInto(key, glm::value_ptr(eyeAt), sizeof eyeAt);
    HashInto(key, glm::value_ptr(lightDir), sizeof lightDir);
    HashInto(key, glm::value_ptr(lightColor), sizeof lightColor);
    HashInto(key, glm::value_ptr(fogColor), sizeof fogColor);
    HashInto(key, glm::value_ptr(fogRange), sizeof fogRange);
    HashInto(key, &bg, sizeof bg);
    HashInto(key, &clear, sizeof clear);
    HashInto(key, &width, sizeof width);
    HashInto(key, &height, sizeof height);
    // Lines, trails and particles have no box here; a shadow reaches past its caster.
    bool bounded =
        !shadowed && (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox);
    for (const LineRenderer* lr : d.lines) bounded = bounded && !Visible(*lr, mask);
    for (const TrailRenderer* tr : d.trails) bounded = bounded && !Visible(*tr, mask);
    for (const ParticleSystem* ps : d.particles) bounded = bounded && !Visible(*ps, mask);
    std::array<int, 4> box{width, height, 0, 0};
    std::array<glm::vec4, 8> corners;
    for (const std::vector<Drawn>* list : {&opaque, &blended})
      for (size_t i = 0; bounded && i < list->size(); ++i) {
        Corners((*list)[i].inst.model, (*list)[i].shape, corners);
        for (const glm::vec4& corner : corners) {
          const glm::vec4 c = viewProj * corner;
          // Behind the eye a corner has no place on the texture.
          if (c.w < 1e-4f) {
            bounded = false;
            break;
          }
          // Two pixels spare for the rounding of edges to pixel centres.
          const float x = (c.x / c.w * 0.5f + 0.5f) * float(width), y = (c.y / c.w * 0.5f + 0.5f) * float(height);
          box[0] = std::min(box[0], std::max(0, int(std::floor(x)) - 2));
          box[1] = std::min(box[1], std::max(0, int(std::floor(y)) - 2));
          box[2] = std::max(box[2], std::min(width, int(std::ceil(x)) + 2));
          box[3] = std::max(box[3], std::min(height, int(std::ceil(y)) + 2));
        }
      }
    if (_partialTextureRedraw && bounded && into->bounded && into->key == key) {
      partial = true;
      ++_texturesDrawnInPart;
      const int x0 = std::min(box[0], into->box[0]), y0 = std::min(box[1], into->box[1]);
      const int x1 = std::max(box[2], into->box[2]), y1 = std::max(box[3], into->box[3]);
      glEnable(GL_SCISSOR_TEST);
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    }
    into->bounded = bounded;
    into->key = key;
    into->box = box;
  }

  switch (cam.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
      Color bg = cam.backgroundColor;
      glClearColor(bg.r, bg.g, bg.b, 1.0f);
      glClear(covered ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The mirror above turns outward faces clockwise on screen.
  glFrontFace(GL_CW);
  if (shadowed) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, d.shadowMap);
    glActiveTexture(GL_TEXTURE0);
  }
  for (int form = 0; form < 4; ++form) {
    const Impl::LitProgram& p = d.lit[size_t(form)];
    glUseProgram(p.id);
    glUniform3fv(p.eye, 1, glm::value_ptr(eyeAt));
    glUniform4fv(p.fogColor, 1, glm::value_ptr(fogColor));
    glUniform2fv(p.fogRange, 1, glm::value_ptr(fogRange));
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.light, 1, glm::value_ptr(lightDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    if (form & 2) {
      glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
      glUniform1i(p.shadowMap, 1);
      glUniform1f(p.shadowStrength, strength);
      glUniform1i(p.shadowSize, d.shadowSize);
    }
  }
  GLuint program = d.lit[3].id;
  auto drawRuns = [&](const std::vector<Drawn>& list, size_t base) {
    for (size_t i = 0; i < list.size();) {
      size_t j = i;
      while (j < list.size() && list[j].shape == list[i].shape && list[j].receives == list[i].receives) ++j;
      const bool dissolves =
          std::any_of(list.begin() + i, list.begin() + j, [](const Drawn& dr) { return dr.inst.params.y > 0.5f; });
      const size_t form = (dissolves ? 1u : 0u) + (shadowed && list[i].receives ? 2u : 0u);
      const GLuint wanted = d.lit[form].id;
      if (wanted != program) glUseProgram(program = wanted);
      drawRun(list[i].shape, base + i, j - i);
      _instancesDrawn += static_cast<int>(j - i);
      i = j;
    }
  };
  glDisable(GL_BLEND);
  drawRuns(opaque, 0);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawRuns(blended, opaque.size());

  // Lines, trails and particles: flat ribbons and quads facing the camera.
  glDisable(GL_CULL_FACE);
  d.flatVerts.clear();
  Vector3 eye = ct.position();
  Vector3 camForward = ct.forward();
  auto ribbon = [&](const std::vector<Vector3>& pts, float w0, float w1, Color c0, Color c1, Color tint) {
    if (pts.size() < 2) return;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      Vector3 a = pts[i], b = pts[i + 1];
      Vector3 dir = (b - a).Normalized();
      Vector3 toEye = cam.orthographic ? -camForward : (eye - (a + b) * 0.5f).Normalized();
      Vector3 side = Cross(dir, toEye).Normalized();
      float ta = float(i) / float(pts.size() - 1), tb = float(i + 1) / float(pts.size() - 1);
      float wa = Mathf::LerpUnclamped(w0, w1, ta) * 0.5f, wb = Mathf::LerpUnclamped(w0, w1, tb) * 0.5f;
      Color ca = Color::Lerp(c0, c1, ta), cb = Color::Lerp(c0, c1, tb);
      glm::vec4 ga = G(ca) * G(tint), gb = G(cb) * G(tint);
      FlatVertex q[4] = {
          {G(a - side * wa), ga}, {G(a + side * wa), ga}, {G(b + side * wb), gb}, {G(b - side * wb), gb}};
      d.flatVerts.insert(d.flatVerts.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
  };
  auto tintOf = [](const Renderer& r) {
    Look l = LookOf(r, nullptr);
    return Color{l.color.r, l.color.g, l.color.b, l.color.a};
  };
  std::vector<Vector3>& pts = d.points;
  for (const LineRenderer* lr : d.lines) {
    if (!Visible(*lr, mask)) continue;
    pts = lr->positions();
    if (!lr->useWorldSpace)
      for (Vector3& p : pts) p = lr->transform().TransformPoint(p);
    if (lr->loop && pts.size() > 2) pts.push_back(pts.front());
    ribbon(pts, lr->startWidth * lr->widthMultiplier, lr->endWidth * lr->widthMultiplier, lr->startColor, lr->endColor,
           tintOf(*lr));
  }
  for (const TrailRenderer* tr : d.trails) {
    if (!Visible(*tr, mask)) continue;
    pts.clear();
    for (int i = 0; i < tr->positionCount(); ++i) pts.push_back(tr->GetPosition(i));
    // Points are kept oldest first; the trail is widest at the object.
    std::reverse(pts.begin(), pts.end());
    ribbon(pts, tr->startWidth, tr->endWidth, tr->startColor, tr->endColor, tintOf(*tr));
  }
  Vector3 right = ct.right(), up = ct.up();
  for (const ParticleSystem* ps : d.particles) {
    if (!Visible(*ps, mask)) continue;
    const Renderer* r = ps->GetComponent<Renderer>();
    Color tint = r ? tintOf(*r) : Color::white;
    for (const Particle& p : ps->particles()) {
      // Each fades and shrinks a little over its life.
      const float life = p.startLifetime > 0 ? Mathf::Clamp01(p.remainingLifetime / p.startLifetime) : 1.0f;
      float half = p.startSize * 0.5f * (0.5f + 0.5f * life);
      glm::vec4 c = G(p.startColor) * G(tint);
      c.a *= std::min(1.0f, life * 2.0f);
      Vector3 rr = right * half, uu = up * half;
      FlatVertex q[4] = {{G(p.position - rr - uu), c},
                         {G(p.position + rr - uu), c},
                         {G(p.position + rr + uu), c},
                         {G(p.position - rr + uu), c}};
      d.flatVerts.insert(d.flatVerts.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
  }
  if (!d.flatVerts.empty()) {
    glUseProgram(d.flat);
    glUniformMatrix4fv(d.flatViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glBindVertexArray(d.flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, d.flatVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.flatVerts.size() * sizeof(FlatVertex)), d.flatVerts.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(d.flatVerts.size()));
    ++_drawCalls;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  if (partial) glDisable(GL_SCISSOR_TEST);

  // Labels go with the screen's UI pass; a texture shows the world only.
  if (toScreen) AddLabels(cam, viewProj, width, height);
}

bool GlRenderer::FitShadow(const glm::mat4& reach, const glm::mat4& viewProj, const glm::vec3& lightDir,
                           glm::mat4& lightViewProj) const {
  const Impl& d = *_impl;
  const glm::vec3 up = std::abs(lightDir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), lightDir, up);
  constexpr float cFar = std::numeric_limits<float>::max();
  // The part of the view that shows shadows, in the light's space.
  glm::vec3 lo(cFar), hi(-cFar);
  const glm::mat4 back = lightView * glm::inverse(reach);
  for (int i = 0; i < 8; ++i) {
    const glm::vec4 c = back * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
    const glm::vec3 p = glm::vec3(c) / c.w;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Cut to what the receivers in view cover.
  glm::vec3 rlo(cFar), rhi(-cFar);
  std::array<glm::vec4, 8> corners;
  for (const Impl::Drawn& dr : d.opaque) {
    if (!dr.receives) continue;
    Corners(dr.inst.model, dr.shape, corners);
    if (Outside(viewProj, corners)) continue;
    for (const glm::vec4& c : corners) {
      const glm::vec3 p(lightView * c);
      rlo = glm::min(rlo, p);
      rhi = glm::max(rhi, p);
    }
  }
  lo = glm::vec3(glm::max(glm::vec2(lo), glm::vec2(rlo)), rlo.z);
  hi = glm::vec3(glm::min(glm::vec2(hi), glm::vec2(rhi)), rhi.z);
  if (!(lo.x < hi.x && lo.y < hi.y)) return false;
  // Whole units, so the map keeps its scale while the view drifts a little.
  lo = glm::vec3(glm::floor(glm::vec2(lo)), lo.z);
  hi = glm::vec3(glm::ceil(glm::vec2(hi)), hi.z);
  // Casters above the receivers reach up towards the light.
  for (const Impl::Drawn& dr : d.casters) {
    Corners(dr.inst.model, dr.shape, corners);
    glm::vec3 clo(cFar), chi(-cFar);
    for (const glm::vec4& c : corners) {
      const glm::vec3 p(lightView * c);
      clo = glm::min(clo, p);
      chi = glm::max(chi, p);
    }
    if (chi.x < lo.x || clo.x > hi.x || chi.y < lo.y || clo.y > hi.y) continue;
    hi.z = std::max(hi.z, chi.z);
  }
  // The light looks down its -z: near and far are distances along it.
  lightViewProj = glm::ortho(lo.x, hi.x, lo.y, hi.y, -hi.z - 0.5f, -lo.z + 0.5f) * lightView;
  return true;
}

bool GlRenderer::MakeShadowMap(int size) {
  Impl& d = *_impl;
  if (d.shadowSize != size) {
    d.shadowKey = 0;
    d.stillKey = 0;
    glDeleteFramebuffers(1, &d.shadowFbo);
    glDeleteTextures(1, &d.shadowMap);
    glDeleteFramebuffers(1, &d.stillFbo);
    glDeleteTextures(1, &d.stillMap);
    d.shadowFbo = d.shadowMap = d.stillFbo = d.stillMap = 0;
    d.shadowSize = size;
    // The still casters' map; without it every caster is drawn each time any moves.
    glGenTextures(1, &d.stillMap);
    glBindTexture(GL_TEXTURE_2D, d.stillMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &d.stillFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.stillFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.stillMap, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glDeleteFramebuffers(1, &d.stillFbo);
      glDeleteTextures(1, &d.stillMap);
      d.stillFbo = d.stillMap = 0;
    }
    glGenTextures(1, &d.shadowMap);
    glBindTexture(GL_TEXTURE_2D, d.shadowMap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &d.shadowFbo);
    glBindFramebuffer(GL_FRAMEBUFFER, d.shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, d.shadowMap, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Kept at this size, so the failure is reported once, not every frame.
      Log::Error("[GlRenderer] Cannot draw the light's shadow map; shadows are off");
      glDeleteFramebuffers(1, &d.shadowFbo);
      glDeleteTextures(1, &d.shadowMap);
      d.shadowFbo = d.shadowMap = 0;
    }
  }
  return d.shadowFbo != 0;
}

namespace {
// Depth (0..1) a label's anchor may lie behind the scene at its pixel and still show: its
// own surface a hair below it never hides it.
constexpr float cLabelDepthSlack = 2e-4f;
}  // namespace

void GlRenderer::AddLabels(const Camera& cam, const glm::mat4& viewProj, int width, int height) {
  Impl& d = *_impl;
  // Pixels per world unit one unit in front of a perspective camera, or anywhere in front of
  // an orthographic one.
  const float perUnit = cam.orthographic ? float(height) / (2.0f * std::max(cam.orthographicSize, 1e-4f))
                                         : float(height) / (2.0f * std::tan(cam.fieldOfView * Mathf::Deg2Rad * 0.5f));
  for (const TextMesh* label : d.labels) {
    if (!Visible(*label, cam.cullingMask) || label->text.empty() || label->color.a <= 0.004f) continue;
    glm::vec4 clip = viewProj * glm::vec4(G(label->transform().position()), 1.0f);
    if (clip.w <= 1e-4f) continue;
    const float sx = (clip.x / clip.w * 0.5f + 0.5f) * float(width);
    const float sy = (clip.y / clip.w * 0.5f + 0.5f) * float(height);
    const float px = std::round(label->size * (cam.orthographic ? perUnit : perUnit / clip.w));
    if (px < 4.0f || px > 512.0f) continue;
    // Room for the text at about 0.65 of the size per character; whole pixels keep it sharp.
    const float w = std::ceil(px * (0.65f * float(label->text.size()) + 1.0f));
    const float h = std::ceil(px * 1.4f);
    if (sx + w * 0.5f < 0 || sx - w * 0.5f > float(width) || sy + h * 0.5f < 0 || sy - h * 0.5f > float(height))
      continue;
    // A label is drawn with the UI, over everything: one whose anchor something in front
    // hides (a brick before the brick it belongs to) is left out.
    if (sx >= 0 && sy >= 0 && sx < float(width) && sy < float(height)) {
      const float labelDepth = clip.z / clip.w * 0.5f + 0.5f;
      if (SceneDepth(int(sx), int(sy)) < labelDepth - cLabelDepthSlack) continue;
    }
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.rect = {std::round(sx - w * 0.5f), std::round(sy - h * 0.5f), w, h};
    item.color = label->color;
    item.text = label->text;
    item.fontSize = px;
    item.alignment = label->alignment;
    item.richText = false;
    d.uiItems.push_back(std::move(item));
  }
}

float GlRenderer::SceneDepth(int x, int y) {
  Impl& d = *_impl;
  GLfloat depth = 1.0f;
  if (!d.drawingMs) {
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
  }
  // A multisampled buffer cannot be read: its depth is resolved once per camera.
  if (!d.depthResolved) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, d.msFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, d.depthFbo);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, d.msWidth, d.msHeight, 0, 0, d.msWidth, d.msHeight, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    d.depthResolved = true;
  }
  // The resolved depth is one sample's, off the pixel's centre: the farthest of the pixels
  // around stands for the surface the label sits on.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, d.depthFbo);
  if (d.msWidth < 3 || d.msHeight < 3) {
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, d.msFbo);
    return depth;
  }
  const int x0 = std::clamp(x - 1, 0, d.msWidth - 3), y0 = std::clamp(y - 1, 0, d.msHeight - 3);
  std::array<GLfloat, 9> around{};
  glReadPixels(x0, y0, 3, 3, GL_DEPTH_COMPONENT, GL_FLOAT, around.data());
  depth = *std::max_element(around.begin(), around.end());
  glBindFramebuffer(GL_FRAMEBUFFER, d.msFbo);
  return depth;
}

bool GlRenderer::MakeSceneTarget(int width, int height) {
  Impl& d = *_impl;
  if (d.msFailed) return false;
  if (d.msFbo && d.msWidth == width && d.msHeight == height) return true;
  d.ReleaseScene();
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const int samples = std::min(cSamples, int(most));
  auto fail = [&d](const char* why) {
    Log::Warning(std::string("[GlRenderer] ") + why + "; edges are drawn without multisampling");
    d.ReleaseScene();
    d.msFailed = true;
    return false;
  };
  if (samples < 2) return fail("The driver offers no multisampling");
  glGenRenderbuffers(1, &d.msColor);
  glBindRenderbuffer(GL_RENDERBUFFER, d.msColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &d.msDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, d.msDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &d.msFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, d.msFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, d.msColor);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d.msDepth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    return fail("Cannot draw into a multisampled frame");
  glGenRenderbuffers(1, &d.depthCopy);
  glBindRenderbuffer(GL_RENDERBUFFER, d.depthCopy);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &d.depthFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, d.depthFbo);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d.depthCopy);
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    return fail("Cannot resolve a multisampled frame's depth");
  d.msWidth = width;
  d.msHeight = height;
  return true;
}

void GlRenderer::DrawUi(const std::vector<UiDrawItem>& items, int width, int height) {
  if (items.empty()) return;
  Impl& d = *_impl;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(d.uiPlain);
  glUniform2f(d.uiPlainScreen, float(width), float(height));
  glUseProgram(d.ui);
  glUniform2f(d.uiScreen, float(width), float(height));
  glUniform1i(d.uiTexture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(d.uiVao);
  glBindBuffer(GL_ARRAY_BUFFER, d.uiVbo);

  // One upload for the whole pass, then a draw per texture or clip change: re-filling a
  // buffer the software rasteriser still reads would make it finish first.
  struct Batch {
    GLuint texture;  // 0: plain colour
    bool clipped;
    Rect clip;
    bool blended;
    GLint first;
    GLsizei count;
  };
  std::vector<Batch> batches;
  d.uiVerts.clear();
  // What each widget puts on the frame: its quad, the pixels it can reach and how it shades.
  struct Shown {
    Rect rect, reach;
    TextCache::Block block;
    GLuint texture;  // 0: plain colour
    glm::vec4 color;
    const UiDrawItem* item;
  };
  std::vector<Shown> shown;
  shown.reserve(items.size());
  const TextCache::Block white = d.text.White();
  const Rect frame{0, 0, float(width), float(height)};
  for (const UiDrawItem& item : items) {
    // Blended at no alpha, a widget leaves every pixel as it was: not drawn at all.
    if (item.color.a <= 0) continue;
    TextCache::Block block = white;
    Rect r = item.rect;
    if (item.kind == UiDrawItem::Kind::Text) {
      block = d.text.Get(item);
      if (!block.texture) continue;
      // The block is whole pixels, its ink only: one texel a pixel, sampled at texel centres.
      const float left = std::round(r.x) + float(block.offsetX), top = std::round(r.yMax()) - float(block.offsetY);
      r = {left, top - float(block.height), float(block.width), float(block.height)};
    } else if (item.texture) {
      // A texture a camera draws into, bottom row first like every OpenGL one; any other
      // has no pixels here and stays a plain rectangle.
      if (const GLuint drawn = TextureOf(*item.texture)) {
        block.texture = drawn;
        block.u0 = item.uv.x;
        block.u1 = item.uv.xMax();
        block.v0 = item.uv.yMax();
        block.v1 = item.uv.y;
      } else if (const GLuint sprite = Upload(item.texture)) {
        // Sprites are kept top row first.
        block.texture = sprite;
        block.u0 = item.uv.x;
        block.u1 = item.uv.xMax();
        block.v0 = 1.0f - item.uv.yMax();
        block.v1 = 1.0f - item.uv.y;
      }
    }
    Rect reach = r.Intersect(frame);
    if (item.clipped) {
      // Against the scissor box the clip becomes below, whole pixels.
      const float x0 = std::floor(item.clip.x), y0 = std::floor(item.clip.y);
      reach = reach.Intersect({x0, y0, std::ceil(item.clip.width), std::ceil(item.clip.height)});
    }
    // Wholly outside the frame or its clip, a widget has no pixel to draw.
    if (reach.width <= 0 || reach.height <= 0) continue;
    const bool plain =
        _uiShortcuts && item.kind == UiDrawItem::Kind::Quad && block.texture == white.texture && block.u0 == white.u0;
    const GLuint texture = plain ? 0 : (block.texture ? block.texture : d.white);
    const glm::vec4 color = item.kind == UiDrawItem::Kind::Text ? glm::vec4(1, 1, 1, item.color.a) : G(item.color);
    shown.push_back({r, reach, block, texture, color, &item});
  }
  // A see-through plain rectangle lying wholly on one opaque plain rectangle, with nothing
  // drawn between them where it lies, is the blend of the two colours: drawn opaque, it needs
  // no blending and hides what lies under it.
  auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
  };
  auto contains = [](const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    Shown& top = shown[i];
    if (top.texture || top.color.a >= 1.0f) continue;
    for (size_t k = i; k-- > 0;) {
      const Shown& under = shown[k];
      if (!overlaps(under.reach, top.reach)) continue;
      if (!under.texture && under.color.a >= 1.0f && contains(under.reach, top.reach)) {
        top.color = BlendOver(top.color, under.color);
        ++_foldedWidgets;
      }
      break;
    }
  }
  // What is drawn: a widget whole, or, for a plain one, the parts of it that no later opaque
  // plain rectangle paints over. Such a rectangle is written unblended, so whatever lay under
  // it before is lost: leaving it out leaves the frame as it was.
  struct Piece {
    Rect rect;  // the quad (for a plain widget, its reach: the same pixels, no scissor needed)
    size_t shown;
  };
  std::vector<Piece> pieces;
  pieces.reserve(shown.size());
  auto isOccluder = [](const Shown& q) { return !q.texture && q.color.a >= 1.0f; };
  auto inside = [](const Rect& inner, const Rect& outer) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.xMax() >= inner.xMax() && outer.yMax() >= inner.yMax();
  };
  auto apart = [](const Rect& a, const Rect& b) {
    // Half a pixel between them: no pixel centre can fall in both, however the edges round.
    constexpr float cGap = 0.5f;
    return a.xMax() + cGap <= b.x || b.xMax() + cGap <= a.x || a.yMax() + cGap <= b.y || b.yMax() + cGap <= a.y;
  };
  std::vector<size_t> occluders;
  if (_uiShortcuts)
    for (size_t i = 0; i < shown.size(); ++i)
      if (isOccluder(shown[i])) occluders.push_back(i);
  std::vector<Rect> parts, cut;
  for (size_t i = 0; i < shown.size(); ++i) {
    const Shown& q = shown[i];
    auto later = std::upper_bound(occluders.begin(), occluders.end(), i);
    if (q.texture || !_uiShortcuts) {
      // Cut apart, a texture's coordinates would be interpolated afresh: only hidden whole.
      const bool hidden =
          std::any_of(later, occluders.end(), [&](size_t k) { return inside(q.reach, shown[k].reach); });
      if (hidden)
        ++_hiddenWidgets;
      else
        pieces.push_back({q.rect, i});
      continue;
    }
    // A plain colour cut along the occluders' own edges covers the pixels it covered, less
    // theirs: each edge rounds as it does for them.
    constexpr size_t cMaxParts = 16;
    parts.assign(1, q.reach);
    for (auto k = later; k != occluders.end() && !parts.empty() && parts.size() <= cMaxParts; ++k) {
      const Rect& o = shown[*k].reach;
      cut.clear();
      for (const Rect& p : parts) {
        if (apart(p, o) || !(o.x < p.xMax() && p.x < o.xMax() && o.y < p.yMax() && p.y < o.yMax())) {
          cut.push_back(p);
          continue;
        }
        if (inside(p, o)) continue;
        const float y0 = std::max(p.y, o.y), y1 = std::min(p.yMax(), o.yMax());
        if (o.y > p.y) cut.push_back({p.x, p.y, p.width, o.y - p.y});
        if (o.yMax() < p.yMax()) cut.push_back({p.x, o.yMax(), p.width, p.yMax() - o.yMax()});
        if (o.x > p.x) cut.push_back({p.x, y0, o.x - p.x, y1 - y0});
        if (o.xMax() < p.xMax()) cut.push_back({o.xMax(), y0, p.xMax() - o.xMax(), y1 - y0});
      }
      parts.swap(cut);
    }
    if (parts.empty()) ++_hiddenWidgets;
    for (const Rect& p : parts) pieces.push_back({p, i});
  }

  // Batches by texture, clip and blending. A piece may join an earlier batch of its state when
  // it shares no pixel with anything drawn after that batch: pieces apart from each other give
  // the same frame in either order, so the widgets' order still holds wherever it shows.
  struct Grouped {
    Batch batch;
    Rect bounds;
    std::vector<size_t> pieces;
  };
  std::vector<Grouped> groups;
  auto sameState = [](const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
           a.blended == b.blended;
  };
  auto reachOf = [&](const Piece& p) {
    const Shown& q = shown[p.shown];
    return q.texture || !_uiShortcuts ? q.reach : p.rect;
  };
  constexpr size_t cLookBack = 32;
  for (size_t n = 0; n < pieces.size(); ++n) {
    const Piece& p = pieces[n];
    const Shown& q = shown[p.shown];
    const bool plainPiece = !q.texture && _uiShortcuts;
    const bool clipped = q.item->clipped && !plainPiece;
    // A plain rectangle of full alpha blends to its own colour: drawn without blending the
    // software rasteriser neither reads the frame under it nor shades what it covers.
    const bool blended = !_uiShortcuts || q.texture || q.color.a < 1.0f;
    const Batch state{q.texture, clipped, clipped ? q.item->clip : Rect{}, blended, 0, 0};
    const Rect reach = reachOf(p);
    Grouped* into = nullptr;
    for (size_t back = 0; back < groups.size() && back < cLookBack; ++back) {
      Grouped& g = groups[groups.size() - 1 - back];
      if (sameState(g.batch, state)) {
        into = &g;
        break;
      }
      if (!_uiShortcuts || !apart(reach, g.bounds)) {
        const bool touches = !_uiShortcuts || std::any_of(g.pieces.begin(), g.pieces.end(), [&](size_t other) {
          return !apart(reach, reachOf(pieces[other]));
        });
        if (touches) break;
      }
    }
    if (!into) {
      groups.push_back({state, reach, {}});
      into = &groups.back();
    }
    Rect& b = into->bounds;
    const float x0 = std::min(b.x, reach.x), y0 = std::min(b.y, reach.y);
    b = {x0, y0, std::max(b.xMax(), reach.xMax()) - x0, std::max(b.yMax(), reach.yMax()) - y0};
    into->pieces.push_back(n);
  }
  for (Grouped& g : groups) {
    g.batch.first = GLint(d.uiVerts.size());
    for (size_t n : g.pieces) {
      const Piece& p = pieces[n];
      const Shown& q = shown[p.shown];
      const Rect& r = p.rect;
      const glm::vec4 c = q.color;
      const float u0 = q.block.u0, u1 = q.block.u1, top = q.block.v0, bottom = q.block.v1;
      UiVertex v[4] = {{r.x, r.y, u0, bottom, c},
                       {r.xMax(), r.y, u1, bottom, c},
                       {r.xMax(), r.yMax(), u1, top, c},
                       {r.x, r.yMax(), u0, top, c}};
      d.uiVerts.insert(d.uiVerts.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
    }
    g.batch.count = GLsizei(d.uiVerts.size()) - g.batch.first;
    batches.push_back(g.batch);
  }
  if (d.uiVerts.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.uiVerts.size() * sizeof(UiVertex)), d.uiVerts.data(), GL_STREAM_DRAW);
  // Each state is set only when it changes.
  GLuint program = d.ui, bound = 0;
  bool blending = true, scissor = false, boxSet = false;
  Rect scissorBox;
  glDisable(GL_SCISSOR_TEST);
  for (const Batch& b : batches) {
    const GLuint wanted = b.texture ? d.ui : d.uiPlain;
    if (wanted != program) glUseProgram(program = wanted);
    if (b.texture && b.texture != bound) glBindTexture(GL_TEXTURE_2D, bound = b.texture);
    if (b.clipped != scissor) {
      if (b.clipped)
        glEnable(GL_SCISSOR_TEST);
      else
        glDisable(GL_SCISSOR_TEST);
      scissor = b.clipped;
    }
    if (b.clipped && (!boxSet || !(b.clip == scissorBox))) {
      scissorBox = b.clip;
      boxSet = true;
      glScissor(int(std::floor(b.clip.x)), int(std::floor(b.clip.y)), int(std::ceil(b.clip.width)),
                int(std::ceil(b.clip.height)));
    }
    if (b.blended != blending) {
      if (b.blended)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
      blending = b.blended;
    }
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    ++_drawCalls;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
}

Bitmap GlRenderer::ReadPixels(int width, int height) const {
  Bitmap img;
  if (width <= 0 || height <= 0) return img;
  img.width = width;
  img.height = height;
  img.pixels.resize(size_t(width) * height * 4);
  std::vector<uint8_t> raw(img.pixels.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int y = 0; y < height; ++y)
    std::copy_n(raw.data() + size_t(height - 1 - y) * width * 4, size_t(width) * 4,
                img.pixels.data() + size_t(y) * width * 4);
  return img;
}

}  // namespace engine
