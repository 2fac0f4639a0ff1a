#pragma once
#include "engine/render/TextMesh.h"

namespace Quenzo {

// A world-space text (a brick's health label): what it shows; the window's renderer draws it.
class WorldText : public engine::TextMesh {};

}  // namespace Quenzo
