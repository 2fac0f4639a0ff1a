#pragma once
#include "engine/core/Math.h"

namespace engine {

class MaterialPropertyBlock;
class Renderer;

// What the lit pass draws a renderer with, each value from its property block first, then
// its material: the colour ("_Color" times "_Tint", its alpha times "_Alpha"), the overlay
// mixed over it (the hit flash, "_FlashColor" at "_FlashAmount", or the glow the material
// gives off, "_EmissionColor" at its alpha, whichever is stronger) and the dissolve.
struct RenderedLook {
  Color color = Color::white;
  Color overlay{0, 0, 0, 0};  // alpha: how much of it shows, 0 to 1
  bool dissolves = false;
  float dissolveAmount = 0;

  // `block`: the renderer's own block, when the caller has copied it already.
  static RenderedLook Of(const Renderer& renderer, const MaterialPropertyBlock* block);
  static RenderedLook Of(const Renderer& renderer);
};

}  // namespace engine
