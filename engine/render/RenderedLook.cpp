/*
 * Reduces a renderer's material and property block to the few values needed to draw it. Two
 * lookups, one for colours and one for numbers, report whether a name was found, so a missing
 * property leaves the value so far unchanged.
 */
#include "engine/render/RenderedLook.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderedLook RenderedLook::Of(const Renderer& r, const MaterialPropertyBlock* block) {
  RenderedLook out;
  const Material* m = r.sharedMaterial().get();
  auto color = [&](const char* name, Color& c) {
    // The block is asked for presence first, because its getter returns transparent black for a
    // missing name and would hide the material's value.
    if (block && block->values().colors.count(name)) {
      c = block->GetColor(name);
      return true;
    }
    if (m && m->HasProperty(name)) {
      c = m->GetColor(name);
      return true;
    }
    return false;
  };
  auto number = [&](const char* name, float& f) {
    if (block && block->values().floats.count(name)) {
      f = block->GetFloat(name);
      return true;
    }
    if (m && m->HasProperty(name)) {
      f = m->GetFloat(name);
      return true;
    }
    return false;
  };
  Color c = Color::white;
  color("_Color", c);
  Color tint;
  if (color("_Tint", tint)) c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
  float alpha = 1.0f;
  if (number("_Alpha", alpha)) c.a *= Mathf::Clamp01(alpha);
  out.color = c;
  Color flash;
  if (color("_FlashColor", flash)) out.overlay = flash;
  float amount = 0.0f;
  // The amount replaces the flash colour's own alpha.
  if (number("_FlashAmount", amount)) out.overlay.a = Mathf::Clamp01(amount);
  Color glow;
  // On a tie the flash stays.
  if (color("_EmissionColor", glow) && Mathf::Clamp01(glow.a) > out.overlay.a) {
    out.overlay = glow;
    out.overlay.a = Mathf::Clamp01(glow.a);
  }
  // True whenever the property exists, even at 0.
  out.dissolves = number("_DissolveAmount", out.dissolveAmount);
  return out;
}

RenderedLook RenderedLook::Of(const Renderer& renderer) {
  // Saves copying an empty block.
  if (!renderer.HasPropertyBlock()) return Of(renderer, nullptr);
  MaterialPropertyBlock block;
  renderer.GetPropertyBlock(block);
  return Of(renderer, &block);
}

}  // namespace engine
