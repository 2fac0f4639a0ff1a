#pragma once

namespace LevelTest {

// The level test content plus the level object catalogues: resources "coin" (soft currency,
// worth 1), "coin-bag-small" and "coin-bag-large" (worth their bag limits 10 and 100),
// "wood" and "stone" (carried resources); spawnables "tree", "barrel" (breakable),
// "gate-teleport", "door", "barrier", "well" (buildable); and the fixed templates of every
// placed object kind. Replaces whatever content was installed before.
void InstallObjectContent();

}  // namespace LevelTest
