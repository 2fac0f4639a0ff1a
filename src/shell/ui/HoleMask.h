#pragma once
#include "engine/core/Math.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Quenzo {

// A clear hole (the returned image's rectangle, 4000 px square to start) under `parent`, with
// four covers of `cover` hanging from its sides, so the screen darkens everywhere but the
// hole as the hole moves and shrinks. The hole takes no touches; the covers do.
engine::Image* AddHoleMask(engine::Transform& parent, engine::Color cover);

}  // namespace Quenzo
