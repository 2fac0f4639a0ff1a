#pragma once

namespace Quenzo {

class Character;

// Ties the hero's stats and skills to the game around them: the quest's broken bricks, the
// save commit, the overworld flag and the skill bar. Called once the hero is built.
void LinkHeroGrowth(Character& hero);

}  // namespace Quenzo
