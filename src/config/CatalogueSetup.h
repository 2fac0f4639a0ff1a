#pragma once

namespace Quenzo {

// Initialises the root configuration's catalogues as the boot chain does before play (the
// damageables' lookups, the equipment weights, the quests, the brick stacks' formations,
// ...). Everything that builds levels outside the game does it the same way, so a seed gives
// the same level. False without a root configuration; the caller says so.
bool InitCatalogues();

}  // namespace Quenzo
