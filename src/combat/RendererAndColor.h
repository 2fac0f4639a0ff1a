#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

namespace Quenzo {

// One renderer of a damageable's model with the material and colour it started with, so
// effects can put the look back.
struct RendererAndColor {
  engine::Ref<engine::Renderer> Renderer;

  const std::shared_ptr<engine::Material>& InitialMaterial() const { return _initialMaterial; }
  engine::Color InitialColor() const { return _initialColor; }
  // True when the renderer still draws with the shader of its initial material.
  bool UsingInitialMaterial() const;
  // Takes the renderer's current shared material and its colour as the initial look.
  void StoreInitialInfo(const engine::GameObject& owner);

 private:
  std::shared_ptr<engine::Material> _initialMaterial;
  engine::Color _initialColor;
};

}  // namespace Quenzo
