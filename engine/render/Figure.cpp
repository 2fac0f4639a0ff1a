/*
 * Builds figure hierarchies from named objects placed in their parent's local space. Joints only
 * set a position, while parts also get a scale, a shape and a material. That material comes from a
 * colour-keyed cache that lives until the program ends, so recolouring it recolours the parts that
 * share it.
 */
#include "engine/render/Figure.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine::Figure {

namespace {
std::uint32_t Key(Color c) {
  // Clamping keeps a channel inside its own byte: (1, 0.5, 0, 1) gives 0xFF8000FF. Colours that
  // round to the same four bytes share one material, which keeps the exact colour of the first
  // request.
  auto byte = [](float v) { return std::uint32_t(std::lround(Mathf::Clamp01(v) * 255.0f)); };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}
}  // namespace

std::shared_ptr<Material> Paint(Color colour) {
  static std::map<std::uint32_t, std::shared_ptr<Material>> shared;
  auto& m = shared[Key(colour)];
  if (!m) {
    m = std::make_shared<Material>(nullptr, "Figure");
    m->SetColor(colour);
  }
  return m;
}

GameObject* Joint(Transform& parent, const std::string& name, Vector3 localPosition) {
  auto* joint = GameObject::Create(name, &parent);
  joint->transform().SetLocalPosition(localPosition);
  return joint;
}

GameObject* Part(Transform& parent, const std::string& name, PrimitiveType shape, Vector3 localPosition,
                 Vector3 localScale, Color colour, Vector3 eulerDegrees) {
  auto* part = GameObject::Create(name, &parent);
  part->transform().SetLocalPosition(localPosition);
  part->transform().SetLocalScale(localScale);
  if (eulerDegrees.SqrMagnitude() > 0) part->transform().SetLocalRotation(Quaternion::Euler(eulerDegrees));
  part->AddComponent<MeshFilter>()->mesh = shape;
  part->AddComponent<MeshRenderer>()->SetSharedMaterial(Paint(colour));
  return part;
}

}  // namespace engine::Figure
