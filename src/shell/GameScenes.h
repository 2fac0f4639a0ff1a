#pragma once

namespace Quenzo {

// Registers every scene builder and object template of the game. Safe to call twice.
void RegisterGameScenes();

}  // namespace Quenzo
