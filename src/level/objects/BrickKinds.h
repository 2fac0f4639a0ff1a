#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Quenzo {

class Brick;

// The one table from a brick kind's name (as object templates and level data name it,
// "LaserBrick") to its class. A new kind is its own file pair answering the hooks of
// Hittable's contact protocol, plus one line in this table (BrickKinds.cpp).
namespace BrickKinds {

// Adds the kind's brick component to the object; an unknown kind logs
// "[BrickKinds] ..." and adds nothing.
Brick* AddTo(engine::GameObject& object, const std::string& kind);
// Every registered name, in table order.
std::vector<std::string> Names();

}  // namespace BrickKinds
}  // namespace Quenzo
