#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Scene;
}

namespace Quenzo {

// How the main scene is set up by the executable (and by the benchmarks and tests).
struct MainSceneOptions {
  // The authored battle section the scene opens on, under the content folder.
  std::string section = "sections/first-battle.json";
  // Balls the character starts the battle with.
  int balls = 15;
  // Called once the scene is built (the executable adds its bot here).
  std::function<void(engine::Scene&)> onBuilt;
};

// Registers every scene builder and object template of the game. Safe to call twice.
void RegisterGameScenes();
// What the next "MainScene" is built with.
void SetMainSceneOptions(MainSceneOptions options);

}  // namespace Quenzo
