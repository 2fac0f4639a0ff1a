/*
 * Turns each kind of graphic into at most one draw item, appended to a list the caller owns. Every
 * Populate starts from Base, which copies the node's screen rectangle and clip and multiplies its
 * alpha into the colour, then adds its own texture or text. Nothing is appended for a rectangle
 * without area or for empty text.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SpriteCache.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
UiDrawItem Base(const UiNode& node, Color color) {
  UiDrawItem item;
  item.rect = node.screenRect;
  item.color = Color{color.r, color.g, color.b, color.a * node.alpha};
  item.clipped = node.clipped;
  item.clip = node.clip;
  return item;
}
}  // namespace

void Image::Populate(const UiNode& node, std::vector<UiDrawItem>& out) const {
  UiDrawItem item = Base(node, color);
  item.texture = sprite;
  if (!sprite && !spriteName.empty() && item.rect.width > 0 && item.rect.height > 0) {
    // A named sprite takes the largest centred square: a 200 by 100 rectangle gives side 100,
    // moved right by 50.
    const float side = std::min(item.rect.width, item.rect.height);
    item.rect = {item.rect.x + (item.rect.width - side) * 0.5f, item.rect.y + (item.rect.height - side) * 0.5f, side,
                 side};
    const int pixels = static_cast<int>(std::ceil(side));
    item.texture = SpriteCache::Find(spriteName, pixels);
    if (!item.texture) {
      // With no texture found, the item carries the name and pixel size instead.
      item.spriteName = spriteName;
      item.spritePixels = pixels;
    }
  }
  // Filling comes after the squaring, so it cuts the square, not the full rectangle. Width and uv
  // shrink together, so the picture is cropped rather than squeezed; a fill of 0 leaves no width
  // and draws nothing.
  if (type == ImageType::Filled) {
    const float fill = Mathf::Clamp01(fillAmount);
    item.rect.width *= fill;
    item.uv.width = fill;
  }
  if (item.rect.width <= 0 || item.rect.height <= 0) return;
  out.push_back(std::move(item));
}

void RawImage::Populate(const UiNode& node, std::vector<UiDrawItem>& out) const {
  UiDrawItem item = Base(node, color);
  if (item.rect.width <= 0 || item.rect.height <= 0) return;
  item.texture = texture;
  item.uv = uvRect;
  out.push_back(std::move(item));
}

float Text::preferredWidth() const { return PreferredTextWidth(text, fontSize, richText); }

void Text::Populate(const UiNode& node, std::vector<UiDrawItem>& out) const {
  if (text.empty()) return;
  UiDrawItem item = Base(node, color);
  item.kind = UiDrawItem::Kind::Text;
  item.text = text;
  item.fontSize = fontSize * node.scale;
  item.pixelsPerUnit = node.scale;
  item.alignment = alignment;
  item.richText = richText;
  out.push_back(item);
}

}  // namespace engine
