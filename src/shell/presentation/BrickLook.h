#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace Quenzo {

class Brick;

// The look of a brick made in code: the renderers under `model` take the health colour and
// the flashes (a material with a colour, listed as the brick's renderers), and a health
// label sits over the model's top. Call it from the brick's template, after the model.
void AddBrickLook(Brick& brick, engine::GameObject& model);

}  // namespace Quenzo
