#include "engine/render/SpriteCache.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// The sizes sprites are drawn at: a widget shows the nearest one up, scaled a little down.
constexpr std::array<int, 12> cSizes{16, 24, 32, 48, 64, 96, 128, 192, 256, 384, 512, 1024};
// Threads that help the calling one draw a batch.
constexpr unsigned cMaxHelpers = 3;

struct HandleFree {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;

struct SpriteDocument {
  Handle handle;  // null once it failed, so it is not read again
  // Text is laid out by the calling thread only: see RunSpriteJobs.
  bool hasText = false;
};

struct State {
  std::filesystem::path folder;
  bool folderSet = false;
  std::map<std::string, SpriteDocument> documents;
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

std::string GErrorText(GError* error) {
  std::string text = error ? error->message : "unknown fault";
  if (error) g_error_free(error);
  return text;
}

// Read from memory, with no base file: a sprite can never make the library load another.
SpriteDocument ReadSpriteDocument(const std::string& name, const std::filesystem::path& folder, std::string& problem) {
  SpriteDocument doc;
  const std::filesystem::path path = folder / (name + ".svg");
  if (!PlainName(name)) {
    problem = "The sprite name '" + name + "' is not a plain file name";
    return doc;
  }
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    problem = "No sprite '" + name + "' in " + folder.string();
    return doc;
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  GError* error = nullptr;
  doc.handle.reset(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), gsize(bytes.size()), &error));
  if (!doc.handle) {
    problem = "The sprite '" + name + "' cannot be read (" + GErrorText(error) + ")";
    return doc;
  }
  doc.hasText = bytes.find("<text") != std::string::npos;
  return doc;
}

// The document drawn into a square of `size` pixels, kept to its own proportions; null when
// it cannot be drawn.
std::shared_ptr<Texture> DrawSprite(const std::string& name, const SpriteDocument& doc, int size,
                                    std::string& problem) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(size), double(size)};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(doc.handle.get(), cr, &viewport, &error);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  std::shared_ptr<Texture> out;
  if (!ok) {
    problem = "The sprite '" + name + "' cannot be drawn (" + GErrorText(error) + ")";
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
  }
  cairo_surface_destroy(surface);
  return out;
}

// One file's part of a batch: read when it was not yet, then drawn at each size asked. It
// touches no shared state, so jobs run on any thread; the calling thread files the results.
struct SpriteJob {
  std::string name;
  const SpriteDocument* known = nullptr;  // read before; otherwise `read` is filled here
  SpriteDocument read;
  std::vector<int> sizes;
  std::vector<std::shared_ptr<Texture>> textures;  // per size; null where it failed
  bool drawn = false;
  std::string problem;

  const SpriteDocument& Document() const { return known ? *known : read; }
};

void ReadSpriteJob(SpriteJob& job, const std::filesystem::path& folder) {
  if (!job.known) job.read = ReadSpriteDocument(job.name, folder, job.problem);
}

void DrawSpriteJob(SpriteJob& job) {
  const SpriteDocument& doc = job.Document();
  job.drawn = true;
  job.textures.resize(job.sizes.size());
  if (!doc.handle) return;
  for (size_t i = 0; i < job.sizes.size(); ++i) {
    std::string problem;
    job.textures[i] = DrawSprite(job.name, doc, job.sizes[i], problem);
    if (job.problem.empty()) job.problem = problem;
  }
}

// A few threads kept for drawing batches: started with the first batch that can use them,
// asleep between batches, so opening a screen starts none.
class SpriteHelpers {
 public:
  static SpriteHelpers& Instance() {
    static SpriteHelpers helpers;
    return helpers;
  }
  size_t Count() const { return _count; }
  // Runs `work` on every helper and on the calling thread, and returns once all have.
  void RunOnAll(const std::function<void()>& work) {
    std::unique_lock<std::mutex> lock(_mutex);
    if (_threads.empty())
      for (size_t i = 0; i < _count; ++i) _threads.emplace_back([this] { Serve(); });
    _work = &work;
    _running = _count;
    ++_round;
    _wake.notify_all();
    lock.unlock();
    work();
    lock.lock();
    _done.wait(lock, [this] { return _running == 0; });
    _work = nullptr;
  }
  SpriteHelpers(const SpriteHelpers&) = delete;
  SpriteHelpers& operator=(const SpriteHelpers&) = delete;
  ~SpriteHelpers() {
    {
      std::lock_guard<std::mutex> lock(_mutex);
      _stopping = true;
    }
    _wake.notify_all();
    for (auto& t : _threads) t.join();
  }

 private:
  SpriteHelpers() : _count(std::min<size_t>(cMaxHelpers, std::max(1u, std::thread::hardware_concurrency()) - 1)) {}
  void Serve() {
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
      _wake.wait(lock, [&] { return _stopping || _round != seen; });
      if (_stopping) return;
      seen = _round;
      const std::function<void()>* work = _work;
      lock.unlock();
      (*work)();
      lock.lock();
      if (--_running == 0) _done.notify_one();
    }
  }

  const size_t _count;
  std::mutex _mutex;
  std::condition_variable _wake, _done;
  std::vector<std::thread> _threads;
  const std::function<void()>* _work = nullptr;
  size_t _running = 0;
  unsigned _round = 0;
  bool _stopping = false;
};

// Each thread takes the next file, reads it and draws it. Drawings with text are drawn by
// the calling thread only (the text layout keeps its fonts per thread): those a helper read
// wait for the caller, once the helpers are done.
void RunSpriteJobs(std::vector<SpriteJob>& jobs, const std::filesystem::path& folder) {
  if (jobs.empty()) return;
  // The first on this thread alone, so the libraries set themselves up before any helper.
  ReadSpriteJob(jobs.front(), folder);
  DrawSpriteJob(jobs.front());
  SpriteHelpers& helpers = SpriteHelpers::Instance();
  if (jobs.size() == 1) return;
  if (helpers.Count() == 0) {
    for (size_t i = 1; i < jobs.size(); ++i) {
      ReadSpriteJob(jobs[i], folder);
      DrawSpriteJob(jobs[i]);
    }
    return;
  }
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<size_t> next{1};
  helpers.RunOnAll([&] {
    const bool onCaller = std::this_thread::get_id() == caller;
    for (size_t i = next++; i < jobs.size(); i = next++) {
      ReadSpriteJob(jobs[i], folder);
      if (onCaller || !jobs[i].Document().hasText) DrawSpriteJob(jobs[i]);
    }
  });
  for (SpriteJob& job : jobs)
    if (!job.drawn) DrawSpriteJob(job);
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

std::shared_ptr<Texture> SpriteCache::Find(const std::string& name, int pixels) {
  const auto& drawn = S().drawn;
  auto found = drawn.find({name, SizeFor(pixels)});
  return found == drawn.end() ? nullptr : found->second;
}

std::shared_ptr<Texture> SpriteCache::Get(const std::string& name, int pixels) {
  if (auto t = Find(name, pixels)) return t;
  return GetMany({Request{name, pixels}}).front();
}

std::vector<std::shared_ptr<Texture>> SpriteCache::GetMany(const std::vector<Request>& requests) {
  State& s = S();
  std::vector<std::shared_ptr<Texture>> out(requests.size());
  std::vector<SpriteJob> jobs;
  std::map<std::string, size_t> jobOf;
  std::set<std::pair<std::string, int>> queued;
  for (size_t i = 0; i < requests.size(); ++i) {
    const Request& r = requests[i];
    const int size = SizeFor(r.pixels);
    if ((out[i] = Find(r.name, size))) continue;
    if (!queued.insert({r.name, size}).second) continue;
    auto [slot, fresh] = jobOf.emplace(r.name, jobs.size());
    if (fresh) {
      SpriteJob& job = jobs.emplace_back();
      job.name = r.name;
      if (auto doc = s.documents.find(r.name); doc != s.documents.end()) job.known = &doc->second;
    }
    jobs[slot->second].sizes.push_back(size);
  }
  RunSpriteJobs(jobs, Folder());
  for (SpriteJob& job : jobs) {
    if (!job.known) s.documents.emplace(job.name, std::move(job.read));
    if (!job.problem.empty()) ReportOnce(job.name, job.problem);
    for (size_t k = 0; k < job.sizes.size(); ++k) {
      std::shared_ptr<Texture> t = std::move(job.textures[k]);
      if (t)
        ++s.rendered;
      else
        t = Placeholder(job.name, job.sizes[k]);
      s.drawn[{job.name, job.sizes[k]}] = std::move(t);
    }
  }
  for (size_t i = 0; i < requests.size(); ++i)
    if (!out[i]) out[i] = s.drawn[{requests[i].name, SizeFor(requests[i].pixels)}];
  return out;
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
