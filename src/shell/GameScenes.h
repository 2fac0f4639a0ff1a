#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Scene;
struct Vector3;
}  // namespace engine

namespace Quenzo {

class Brick;

// How the main scene is set up by the executable (and by the benchmarks and tests).
struct MainSceneOptions {
  // An authored battle section to open on instead of the quest level (a path under the
  // content folder, or absolute); empty: the scene plays the generated quest level.
  std::string section;
  // Balls the character starts the battle with.
  int balls = 15;
  // Called once the scene is built (the executable adds its bot here).
  std::function<void(engine::Scene&)> onBuilt;
};

// The object templates the game's levels are built from: bricks, level objects, enemies,
// balls and the aiming line. The main scene registers them; so does everything else that
// builds a level. Safe to call twice.
void RegisterGameTemplates();
// Registers every scene builder and object template of the game. Safe to call twice.
void RegisterGameScenes();
// What the next "MainScene" is built with.
void SetMainSceneOptions(MainSceneOptions options);
// True when the main scene opens an authored section instead of the quest level.
bool MainScenePlaysASection();
// A brick template of the catalogue: a box collider of `size` cells, a model child and the
// brick of the kind BrickKinds knows by `kind`, given its editor settings by `tune` before
// the kind dresses its model. A template already registered is kept.
void RegisterBrickTemplate(const std::string& name, const std::string& kind, engine::Vector3 size,
                           const std::function<void(Brick&)>& tune = {});

}  // namespace Quenzo
