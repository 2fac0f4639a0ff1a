#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws its object with materials; headless it only keeps what the game sets.
class Renderer : public Component {
 public:
  // The first material slot, shared with whoever else uses it.
  std::shared_ptr<Material> sharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> m);
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

  // This renderer's own copy of the first slot, made on first use ("<name> (Instance)");
  // changing it changes no other renderer.
  std::shared_ptr<Material> material();
  std::vector<std::shared_ptr<Material>> materials();
  // Makes `m` this renderer's own material of the first slot.
  void SetMaterial(std::shared_ptr<Material> m);

  // Copies this renderer's block into `out` (empty when none was set).
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = _block; }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
  bool HasPropertyBlock() const { return !_block.isEmpty(); }

  // The mesh's box in the object's own space; bounds() is it in the world, axis-aligned.
  Bounds localBounds{Vector3::zero, Vector3::one};
  Bounds bounds() const;

  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  int sortingOrder = 0;

 private:
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _owned;  // slot holds this renderer's own instance
  MaterialPropertyBlock _block;
};

class MeshRenderer : public Renderer {};

// A mesh bent by a skeleton; the animation drives its bones.
class SkinnedMeshRenderer : public Renderer {
 public:
  Ref<Transform> rootBone;
};

}  // namespace engine
