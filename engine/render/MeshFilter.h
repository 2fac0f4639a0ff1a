#pragma once
#include "engine/core/Component.h"

namespace engine {

// The built-in shapes a renderer can show; each is one unit across, centred on the object
// (the capsule and cylinder are two units tall along y, the quad faces -z).
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Quad };

// Which shape the object's MeshRenderer draws. A renderer without one draws the box of its
// local bounds.
class MeshFilter : public Component {
 public:
  PrimitiveType mesh = PrimitiveType::Box;
};

}  // namespace engine
