/*
 * Remembers the shared material and colour a renderer starts with, and later tells whether it
 * still draws with that material's shader. StoreInitialInfo has to run first, because until a
 * material is stored UsingInitialMaterial answers false.
 */
#include "combat/RendererAndColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Quenzo {

bool RendererAndColor::UsingInitialMaterial() const {
  auto* renderer = Renderer.Get();
  if (!renderer || !_initialMaterial) return false;
  auto current = renderer->sharedMaterial();
  // Compares shaders, not materials, so a different material with the same shader still counts as
  // the initial look.
  return current && current->shader() == _initialMaterial->shader();
}

void RendererAndColor::StoreInitialInfo(const engine::GameObject& owner) {
  auto* renderer = Renderer.Get();
  if (!renderer) {
    engine::Log::Error("NULL renderer found in RendererAndColor for gameObject '" + owner.name() + "'");
    return;
  }
  auto material = renderer->sharedMaterial();
  if (material && material->HasProperty("_Color")) {
    _initialColor = material->GetColor("_Color");
  } else if (material && material->HasProperty("_BaseColor")) {
    _initialColor = material->GetColor("_BaseColor");
  } else {
    engine::Log::Error("Renderer '" + owner.name() + "' does not have _Color or _BaseColer property on material");
  }
  // Stored even when no colour was found, in which case _initialColor keeps its earlier value.
  _initialMaterial = material;
}

}  // namespace Quenzo
