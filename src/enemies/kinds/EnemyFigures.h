#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace Quenzo {

struct EnemyBodyStyle;

// Builds a kind's own figure on its model object (standing on it, facing +z, within the
// style's width and height, in the style's colour and a few of its own), and the sway
// that keeps it alive. False when the kind has none: the model is then the style's shape.
bool BuildEnemyFigure(const std::string& kind, engine::GameObject& model, const EnemyBodyStyle& style);

// Whether the kind has a figure of its own.
bool HasEnemyFigure(const std::string& kind);

}  // namespace Quenzo
