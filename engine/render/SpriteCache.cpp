#include "engine/render/SpriteCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The sizes sprites are drawn at: a widget shows the nearest one up, scaled a little down.
constexpr std::array<int, 12> cSizes{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 1024};

struct HandleFree {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

struct State {
  std::filesystem::path folder;
  bool folderSet = false;
  // A parsed file per name; null once it failed, so it is not read again.
  std::map<std::string, Handle> documents;
  std::map<std::pair<std::string, int>, std::shared_ptr<Texture>> drawn;
  std::set<std::string> reported;
  int rendered = 0;
};

State& S() {
  static State state;
  return state;
}

// Names come from content: only a plain file name in the sprite folder, never a path.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
  });
}

void ReportOnce(const std::string& name, const std::string& why) {
  if (!S().reported.insert(name).second) return;
  Log::Warning("[SpriteCache] " + why + "; drawing a placeholder");
}

// Magenta and black squares with a dark frame: nothing drawn on purpose looks like it.
std::shared_ptr<Texture> Placeholder(const std::string& name, int size) {
  auto t = std::make_shared<Texture>();
  t->name = "missing:" + name;
  t->width = t->height = size;
  t->pixels.resize(size_t(size) * size_t(size) * 4);
  const int cell = std::max(2, size / 4), frame = std::max(1, size / 16);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool edge = x < frame || y < frame || x >= size - frame || y >= size - frame;
      const bool pink = ((x / cell) + (y / cell)) % 2 == 0;
      std::uint8_t* p = &t->pixels[(size_t(y) * size_t(size) + size_t(x)) * 4];
      p[0] = edge ? 20 : pink ? 255 : 30;
      p[1] = edge ? 20 : pink ? 0 : 30;
      p[2] = edge ? 20 : pink ? 200 : 30;
      p[3] = 255;
    }
  return t;
}

RsvgHandle* Document(const std::string& name) {
  State& s = S();
  auto found = s.documents.find(name);
  if (found != s.documents.end()) return found->second.get();
  Handle handle;
  const std::filesystem::path path = SpriteCache::Folder() / (name + ".svg");
  if (!PlainName(name)) {
    ReportOnce(name, "The sprite name '" + name + "' is not a plain file name");
  } else if (!std::filesystem::is_regular_file(path)) {
    ReportOnce(name, "No sprite '" + name + "' in " + SpriteCache::Folder().string());
  } else {
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_file(path.c_str(), &error));
    if (!handle) {
      ReportOnce(name, "The sprite '" + name + "' cannot be read (" + (error ? error->message : "unknown fault") + ")");
      if (error) g_error_free(error);
    }
  }
  return s.documents.emplace(name, std::move(handle)).first->second.get();
}

// The document drawn into a square of `size` pixels, kept to its own proportions.
std::shared_ptr<Texture> Draw(const std::string& name, RsvgHandle* doc, int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(size), double(size)};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(doc, cr, &viewport, &error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::shared_ptr<Texture> out;
  if (!ok) {
    ReportOnce(name, "The sprite '" + name + "' cannot be drawn (" + (error ? error->message : "unknown fault") + ")");
    if (error) g_error_free(error);
  } else {
    out = std::make_shared<Texture>();
    out->name = name;
    out->width = out->height = size;
    out->pixels.resize(size_t(size) * size_t(size) * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* p = out->pixels.data();
    for (int y = 0; y < size; ++y) {
      const unsigned char* row = data + size_t(y) * size_t(stride);
      for (int x = 0; x < size; ++x, p += 4) {
        // Cairo keeps premultiplied 0xAARRGGBB words; the UI pass blends straight alpha.
        std::uint32_t word = 0;
        std::memcpy(&word, row + size_t(x) * 4, 4);
        const std::uint32_t a = word >> 24;
        const std::uint32_t r = (word >> 16) & 0xffu, g = (word >> 8) & 0xffu, b = word & 0xffu;
        p[3] = std::uint8_t(a);
        if (a == 255 || a == 0) {
          p[0] = std::uint8_t(r);
          p[1] = std::uint8_t(g);
          p[2] = std::uint8_t(b);
          continue;
        }
        const std::uint32_t half = a / 2;
        p[0] = std::uint8_t(std::min<std::uint32_t>(255, (r * 255 + half) / a));
        p[1] = std::uint8_t(std::min<std::uint32_t>(255, (g * 255 + half) / a));
        p[2] = std::uint8_t(std::min<std::uint32_t>(255, (b * 255 + half) / a));
      }
    }
    ++S().rendered;
  }
  cairo_surface_destroy(surface);
  return out;
}

}  // namespace

void SpriteCache::SetFolder(std::filesystem::path folder) {
  Clear();
  S().folder = std::move(folder);
  S().folderSet = true;
}

std::filesystem::path SpriteCache::Folder() {
  return S().folderSet ? S().folder : Resources::ContentRoot() / "sprites";
}

int SpriteCache::SizeFor(int pixels) {
  for (int size : cSizes)
    if (size >= pixels) return size;
  return cSizes.back();
}

std::shared_ptr<Texture> SpriteCache::Get(const std::string& name, int pixels) {
  State& s = S();
  const int size = SizeFor(pixels);
  auto& slot = s.drawn[{name, size}];
  if (slot) return slot;
  RsvgHandle* doc = Document(name);
  if (doc) slot = Draw(name, doc, size);
  if (!slot) slot = Placeholder(name, size);
  return slot;
}

bool SpriteCache::Exists(const std::string& name) {
  return PlainName(name) && std::filesystem::is_regular_file(Folder() / (name + ".svg"));
}

void SpriteCache::Clear() {
  State& s = S();
  s.drawn.clear();
  s.documents.clear();
  s.reported.clear();
  s.rendered = 0;
}

int SpriteCache::Rendered() { return S().rendered; }

}  // namespace engine
