#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshFilter.h"

namespace engine {

class GameObject;
class Material;
class Transform;

// Builders for figures made of the engine's shapes: joints that turn what hangs from them
// and drawn parts with one shared material per colour, so a crowd of figures still draws
// in a few instanced runs.
namespace Figure {

// An empty object under `parent`: rotating it swings its children about `localPosition`.
GameObject* Joint(Transform& parent, const std::string& name, Vector3 localPosition);
// A drawn shape under `parent`, turned by `eulerDegrees`.
GameObject* Part(Transform& parent, const std::string& name, PrimitiveType shape, Vector3 localPosition,
                 Vector3 localScale, Color colour, Vector3 eulerDegrees = Vector3::zero);
// The one material of that colour the figures share.
std::shared_ptr<Material> Paint(Color colour);

}  // namespace Figure

}  // namespace engine
