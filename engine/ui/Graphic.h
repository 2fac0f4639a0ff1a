#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDraw.h"

namespace engine {

struct Texture;
struct UiNode;

// A widget that draws something in its rectangle.
class Graphic : public Component {
 public:
  Color color = Color::white;
  // Takes pointer hits (for itself and the handlers above it).
  bool raycastTarget = true;

  virtual void Populate(const UiNode& node, std::vector<UiDrawItem>& out) const = 0;
};

enum class ImageType { Simple, Filled };

// A coloured rectangle; filled images show only `fillAmount` of their width, from the left.
// A sprite that a camera draws into (a render texture) shows through the colour. With
// `spriteName` set and no `sprite`, it shows that SVG sprite, drawn at the size shown and
// kept square in the middle of the rectangle, tinted by the colour.
class Image : public Graphic {
 public:
  std::shared_ptr<Texture> sprite;
  std::string spriteName;
  ImageType type = ImageType::Simple;
  float fillAmount = 1.0f;
  void Populate(const UiNode& node, std::vector<UiDrawItem>& out) const override;
};

// A texture stretched over the rectangle, `uvRect` of it; a render texture a camera draws
// into shows live. Without a texture it is a plain rectangle of its colour.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
  void Populate(const UiNode& node, std::vector<UiDrawItem>& out) const override;
};

// Text laid out in its rectangle with the DejaVu font, wrapping at spaces; rich-text colour
// and size tags when `richText` is on.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 36.0f;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  // The width of its text on one line per "\n", in canvas units.
  float preferredWidth() const;
  void Populate(const UiNode& node, std::vector<UiDrawItem>& out) const override;
};

}  // namespace engine
