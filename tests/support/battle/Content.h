#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace Quenzo {
class GameConfig;
}

namespace CombatTest {

// Layer masks of the test board: walls on "Default", bricks on "Brick", enemies on "AI";
// the balls themselves on "Projectile", outside every mask.
int BoardMask();

// Writes a small configuration set for the battle tests into a folder of its own and makes
// it the content root. The set is fresh for every call, so a test may change the loaded
// values in memory. `gameOverrides` are merged into the game configuration's JSON.
void InstallContent(const nlohmann::json& gameOverrides = nlohmann::json::object());
// Drops the loaded configuration and the A/B cohort again.
void ResetContent();

Quenzo::GameConfig& Game();
void SetNewMetaMode(bool on);

}  // namespace CombatTest
