#pragma once
#include <map>
#include <string>

#include "engine/ui/UiDraw.h"

namespace engine {

// Text blocks laid out with SDL_ttf (the DejaVu font, shared with text measuring) into one atlas texture, so a whole
// canvas can go in one draw. Blocks are kept while they are drawn; when the atlas is full it
// starts over at the end of the frame (meanwhile a block gets a texture of its own). The
// atlas also holds a white patch for plain rectangles. Needs a current context.
class TextCache {
 public:
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Block {
    unsigned texture = 0;                  // 0: nothing to show
    int width = 0, height = 0;             // pixels
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 is the top row
    int offsetX = 0, offsetY = 0;          // of the ink from the rect's top-left corner
  };
  // `item`'s text laid out in its rect, cut to the pixels it inks (none: no texture).
  Block Get(const UiDrawItem& item);
  // A patch of white texels in the atlas.
  Block White();
  void EndFrame();
  static std::string FontPath();

 private:
  struct Entry {
    Block block;
    bool own = false;  // a texture of its own, not a place in the atlas
    int lastUsed = 0;
  };
  bool Place(int width, int height, int& x, int& y);
  void ResetAtlas();
  unsigned _atlas = 0;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  bool _atlasFull = false;
  std::map<std::string, Entry> _entries;
  int _frame = 0;
};

}  // namespace engine
