#pragma once
#include "engine/core/Math.h"
#include "engine/render/MeshFilter.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Quenzo::BrickModelParts {

// A drawn shape under `parent` with a material of its own colour: the pieces a kind's
// template adds to its model (a lid, markers, rockets) so the kinds are told apart on screen.
engine::GameObject* Add(engine::GameObject& parent, const char* name, engine::PrimitiveType shape,
                        engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color colour);

// Gives every renderer of the object (not its children) a material of the colour.
void Paint(engine::GameObject& object, engine::Color colour);

}  // namespace Quenzo::BrickModelParts
