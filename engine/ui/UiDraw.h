#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Texture;

// An axis-aligned rectangle; x and y are its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  Rect Intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// One thing the UI pass draws, in screen pixels from the bottom-left corner: a coloured
// rectangle (showing a texture the renderer drew, when it has one) or a block of text laid
// out inside one.
struct UiDrawItem {
  enum class Kind { Quad, Text } kind = Kind::Quad;
  Rect rect;
  Color color = Color::white;  // canvas group alpha already applied; tints the texture
  std::shared_ptr<Texture> texture;
  // A named sprite not drawn yet at `spritePixels`: the draw list draws those of a frame in one batch.
  std::string spriteName;
  int spritePixels = 0;
  Rect uv{0, 0, 1, 1};  // the part of the texture shown, from its bottom-left corner
  bool clipped = false;
  Rect clip;
  std::string text;
  float fontSize = 0;       // pixels
  float pixelsPerUnit = 1;  // of the canvas, for sizes in rich-text tags
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
};

// A run of text in one colour and size, from rich-text tags.
struct TextRun {
  std::string text;
  Color color;
  float size = 0;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits `text` at <color=#RRGGBB[AA]>...</color> and <size=N>...</size> (nesting allowed);
// any other tag, and a malformed one, stays in the text as written.
std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize);

}  // namespace engine
