#pragma once
#include <map>
#include <string>

#include "engine/ui/UiDraw.h"

namespace engine {

// Text blocks laid out with SDL_ttf (the DejaVu font) into textures, kept while they are
// drawn and dropped a few seconds after they were last used. Needs a current context.
class TextCache {
 public:
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture showing `item`'s text laid out in its rect (0 when there is nothing to show),
  // and its size in pixels.
  unsigned Get(const UiDrawItem& item, int& width, int& height);
  void EndFrame();
  static std::string FontPath();

 private:
  void* Font(int pixelSize);
  struct Entry {
    unsigned texture = 0;
    int width = 0, height = 0;
    int lastUsed = 0;
  };
  std::map<std::string, Entry> _entries;
  std::map<int, void*> _fonts;
  int _frame = 0;
  bool _ready = false;
  bool _warned = false;
};

}  // namespace engine
