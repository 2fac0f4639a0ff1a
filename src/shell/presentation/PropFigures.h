#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Quenzo {

// The props the level looks scatter about their levels, as figures of their own whose parts
// draw with the shared prop materials each look's palette colours.
inline constexpr const char* cPropTree = "Prop-Tree";
inline constexpr const char* cPropBush = "Prop-Bush";
inline constexpr const char* cPropRock = "Prop-Rock";
inline constexpr const char* cPropGrass = "Prop-Grass";
inline constexpr const char* cPropFence = "Prop-Fence";
inline constexpr const char* cPropBarrel = "Prop-Barrel";

// Every prop figure's template name.
const std::vector<std::string>& PropFigureNames();
// Registers each prop figure's template, once; names already registered are kept.
void RegisterPropFigures();

}  // namespace Quenzo
