#pragma once
#include <string>

namespace engine {
class GameObject;
}

namespace Quenzo {

// The look of a ball kind's ball: its colour, and the effect templates its kind names. Also
// registers the templates of what the kinds leave in the scene (shards, smashes), once.
void DressBallKind(engine::GameObject& ball, const std::string& kind);

}  // namespace Quenzo
