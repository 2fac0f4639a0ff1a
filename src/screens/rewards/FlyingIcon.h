#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Quenzo {

struct CurrencyFlyPoint;

// The icons that fly across the interface into a counter (a collected key, earned coins):
// where their ends are on the layer they fly over, and the icon itself.
namespace FlyingIcon {
constexpr const char* cName = "FlyingIcon";

// A point of the level, of the screen, or the layer's middle, in `layer`'s own units.
engine::Vector2 PointOn(const engine::RectTransform& layer, const CurrencyFlyPoint& point);
// Where `widget`'s pivot is, in `layer`'s own units.
engine::Vector2 WidgetPointOn(const engine::RectTransform& layer, const engine::RectTransform& widget);
// An icon on `layer` at `at`, that no pointer can hit.
engine::Image* Spawn(engine::Transform& layer, const std::string& sprite, engine::Vector2 at, float size);
// The icons in flight over `layer`.
int CountOn(const engine::Transform& layer);
}  // namespace FlyingIcon

}  // namespace Quenzo
