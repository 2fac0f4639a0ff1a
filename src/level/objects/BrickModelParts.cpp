/*
 * Builds coloured primitive shapes as children of a model and recolours an object's own renderers;
 * adding a part ends by painting it.
 */
#include "level/objects/BrickModelParts.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Quenzo::BrickModelParts {

void Paint(engine::GameObject& object, engine::Color colour) {
  // A fresh material per call, shared by the renderers of this one object, so recolouring it
  // leaves other painted objects as they are.
  auto material = std::make_shared<engine::Material>(nullptr, object.name());
  material->SetColor("_Color", colour);
  for (auto* renderer : object.GetComponents<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
}

engine::GameObject* Add(engine::GameObject& parent, const char* name, engine::PrimitiveType shape,
                        engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color colour) {
  auto* part = engine::GameObject::Create(name, &parent.transform());
  part->transform().SetLocalPosition(localPosition);
  part->transform().SetLocalScale(localScale);
  part->AddComponent<engine::MeshFilter>()->mesh = shape;
  part->AddComponent<engine::MeshRenderer>();
  // Comes after the renderer is added, since Paint reaches only renderers already on the object.
  Paint(*part, colour);
  return part;
}

}  // namespace Quenzo::BrickModelParts
