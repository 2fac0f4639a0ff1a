/*
 * Turns a UI text item into a textured block. The first request lays the text out and draws it on
 * the CPU with SDL_ttf, trims it to its inked pixels and uploads it; later requests with the same
 * key are a map lookup. Blocks share one atlas filled shelf by shelf, or get a texture of their
 * own when it has no room. EndFrame drops entries long unused and restarts a full atlas, so a
 * block fetched before it must not be drawn after it. An OpenGL context must be current
 * throughout, destruction included.
 */
#include "engine/backend/GlText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {
// An entry last used at frame 10 survives frame 310 and goes at 311.
constexpr int cForgetAfterFrames = 300;
constexpr int cAtlasSize = 2048;
constexpr int cWhiteSize = 4;

struct Piece {
  std::string text;
  Color color;
  TTF_Font* font = nullptr;
  int width = 0, height = 0;
};
struct Line {
  std::vector<Piece> pieces;
  int width = 0, height = 0;
};

// Clamping first keeps the cast within 0 to 255; 0.5 gives 127.5, rounded to 128.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

// Words of a run with their trailing spaces, and "\n" as a token of its own.
std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == '\n') {
      if (!cur.empty()) out.push_back(cur);
      out.push_back("\n");
      cur.clear();
      continue;
    }
    // A token ends where a space meets a non-space, so "ab  cd\ne" yields "ab  ", "cd", "\n", "e",
    // and leading spaces form their own token.
    if (c != ' ' && !cur.empty() && cur.back() == ' ') {
      out.push_back(cur);
      cur.clear();
    }
    cur += c;
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}
}  // namespace

TextCache::TextCache() {
  glGenTextures(1, &_atlas);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  // Blocks are drawn one texel a pixel; nearest sampling is the same picture, cheaper.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, cAtlasSize, cAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  ResetAtlas();
}

// Forgets the entries whose pixels lie in the atlas; those with their own texture stay valid. Get
// never calls this, because overwriting texels would spoil blocks already handed out in the same
// frame.
void TextCache::ResetAtlas() {
  for (auto it = _entries.begin(); it != _entries.end();) {
    if (it->second.own) {
      ++it;
      continue;
    }
    it = _entries.erase(it);
  }
  std::vector<uint32_t> white(size_t(cWhiteSize) * cWhiteSize, 0xffffffffu);
  glBindTexture(GL_TEXTURE_2D, _atlas);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, cWhiteSize, cWhiteSize, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
  // Blocks start after the white patch, a texel apart so filtering never mixes neighbours.
  _shelfX = cWhiteSize + 1;
  _shelfY = 0;
  _shelfHeight = cWhiteSize;
  _atlasFull = false;
}

// Puts a block on the current shelf, or opens a new one below the tallest block so far. After a
// reset, a 100 x 20 block lands at (5, 0) and the next starts at x = 106; the next shelf starts at
// y = 21.
bool TextCache::Place(int width, int height, int& x, int& y) {
  // Once full, even small blocks are refused until the reset. A block too big for any atlas fails
  // without marking it full, so it forces no restart.
  if (_atlasFull || width + 1 > cAtlasSize || height + 1 > cAtlasSize) return false;
  if (_shelfX + width + 1 > cAtlasSize) {
    _shelfY += _shelfHeight + 1;
    _shelfX = 0;
    _shelfHeight = 0;
  }
  if (_shelfY + height + 1 > cAtlasSize) {
    _atlasFull = true;
    return false;
  }
  x = _shelfX;
  y = _shelfY;
  _shelfX += width + 1;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

// All four coordinates are the middle of the white patch, texel 2 of 2048, so every pixel drawn
// with them reads white.
TextCache::Block TextCache::White() {
  float c = 0.5f * cWhiteSize / cAtlasSize;
  return {_atlas, cWhiteSize, cWhiteSize, c, c, c, c};
}

TextCache::~TextCache() {
  for (auto& [key, e] : _entries)
    if (e.own) glDeleteTextures(1, &e.block.texture);
  if (_atlas) glDeleteTextures(1, &_atlas);
}

std::string TextCache::FontPath() { return TextFontPath(); }

TextCache::Block TextCache::Get(const UiDrawItem& item) {
  int width = static_cast<int>(std::ceil(item.rect.width));
  int height = static_cast<int>(std::ceil(item.rect.height));
  if (item.text.empty() || width <= 0 || height <= 0) return {};
  // Alpha is not in the key and the text is drawn opaque, so a fading label keeps one block. Box
  // sizes are rounded up first: widths 100.2 and 100.9 share 101.
  std::string key = item.text + '\x1f' + std::to_string(item.fontSize) + '\x1f' + std::to_string(width) + 'x' +
                    std::to_string(height) + '\x1f' + std::to_string(int(item.alignment)) +
                    (item.richText ? "r" : "p") + std::to_string(Byte(item.color.r)) + ',' +
                    std::to_string(Byte(item.color.g)) + ',' + std::to_string(Byte(item.color.b));
  if (auto it = _entries.find(key); it != _entries.end()) {
    it->second.lastUsed = _frame;
    return it->second.block;
  }

  // Lay the runs out in lines, wrapping at spaces where a word would cross the right edge.
  Color opaque{item.color.r, item.color.g, item.color.b, 1.0f};
  float ppu = item.pixelsPerUnit > 0 ? item.pixelsPerUnit : 1.0f;
  std::vector<TextRun> runs = item.richText ? ParseRichText(item.text, opaque, item.fontSize / ppu)
                                            : std::vector<TextRun>{{item.text, opaque, item.fontSize / ppu}};
  // Runs are parsed in units and scaled to pixels here, sizes set by markup included: 28 at 2
  // pixels per unit is parsed as 14 and returns to 28.
  for (TextRun& run : runs) run.size *= ppu;
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    TTF_Font* font = TextFont(static_cast<int>(std::lround(run.size)));
    if (!font) return {};
    for (const std::string& token : Tokens(run.text)) {
      int lineSkip = TTF_FontLineSkip(font);
      if (token == "\n") {
        // Without this a blank line, as in "a\n\nb", would have no height.
        if (lines.back().height == 0) lines.back().height = lineSkip;
        lines.emplace_back();
        continue;
      }
      int w = 0, h = 0;
      TTF_SizeUTF8(font, token.c_str(), &w, &h);
      // A word wider than the box stays on its still empty line and is clipped, rather than
      // leaving a blank line above it.
      if (lines.back().width > 0 && lines.back().width + w > width) lines.emplace_back();
      Line& line = lines.back();
      line.pieces.push_back({token, run.color, font, w, h});
      line.width += w;
      line.height = std::max(line.height, lineSkip);
    }
  }
  int total = 0;
  for (const Line& l : lines) total += l.height;

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!canvas) return {};
  SDL_FillRect(canvas, nullptr, 0);
  int a = static_cast<int>(item.alignment);
  // Alignment counts row by row: 5 is column 2, row 1, so right and middle.
  int column = a % 3, row = a / 3;
  // Text taller than the box gives a negative start: 50 in 30, centred, starts at -10 and loses
  // both ends.
  int y = row == 0 ? 0 : (row == 1 ? (height - total) / 2 : height - total);
  for (const Line& line : lines) {
    int x = column == 0 ? 0 : (column == 1 ? (width - line.width) / 2 : width - line.width);
    for (const Piece& p : line.pieces) {
      SDL_Color c{Byte(p.color.r), Byte(p.color.g), Byte(p.color.b), 255};
      if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), c)) {
        // Copies colour and alpha unchanged; blending onto the clear canvas would darken the soft
        // edges.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, y + (line.height - glyphs->h), glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, canvas, &dst);
        SDL_FreeSurface(glyphs);
      }
      x += p.width;
    }
    y += line.height;
  }

  // Only the inked pixels are kept and drawn: the rasteriser's time goes by the pixel.
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  // RGBA32 means bytes in R, G, B, A order on any platform, so byte 3 is alpha.
  const auto* rows = static_cast<const uint8_t*>(canvas->pixels);
  for (int py = 0; py < height; ++py) {
    const uint8_t* row = rows + size_t(py) * size_t(canvas->pitch);
    for (int px = 0; px < width; ++px)
      if (row[px * 4 + 3] != 0) {
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
      }
  }
  Entry e;
  e.lastUsed = _frame;
  // Text without ink, such as spaces, is cached as an empty block so it is not laid out again.
  if (x1 < 0) {
    SDL_FreeSurface(canvas);
    _entries[key] = e;
    return e.block;
  }
  width = x1 - x0 + 1;
  height = y1 - y0 + 1;
  e.block.width = width;
  e.block.height = height;
  e.block.offsetX = x0;
  e.block.offsetY = y0;
  const uint8_t* ink = rows + size_t(y0) * size_t(canvas->pitch) + size_t(x0) * 4;
  int ax = 0, ay = 0;
  // Row length counts pixels, not bytes, and lets the upload step through the wider canvas rows.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, canvas->pitch / 4);
  if (Place(width, height, ax, ay)) {
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, ax, ay, width, height, GL_RGBA, GL_UNSIGNED_BYTE, ink);
    e.block.texture = _atlas;
    e.block.u0 = float(ax) / cAtlasSize;
    e.block.v0 = float(ay) / cAtlasSize;
    e.block.u1 = float(ax + width) / cAtlasSize;
    e.block.v1 = float(ay + height) / cAtlasSize;
  } else {
    e.own = true;
    glGenTextures(1, &e.block.texture);
    glBindTexture(GL_TEXTURE_2D, e.block.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, ink);
  }
  // Other uploads, such as the white patch, rely on the default row length.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  SDL_FreeSurface(canvas);
  _entries[key] = e;
  return e.block;
}

void TextCache::EndFrame() {
  ++_frame;
  if (_atlasFull) ResetAtlas();
  for (auto it = _entries.begin(); it != _entries.end();) {
    // A block's place in the atlas is only reused when the atlas starts over.
    if (_frame - it->second.lastUsed > cForgetAfterFrames) {
      if (it->second.own) glDeleteTextures(1, &it->second.block.texture);
      it = _entries.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
