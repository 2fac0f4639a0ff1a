#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "support/battle/Doubles.h"

namespace Quenzo {
class BrickConfig;
class LevelSection;
class AimingGuide;
}  // namespace Quenzo

namespace CombatTest {

// A battle board in the engine's physics world: a section `grid` cells wide and deep at
// the world origin (cell centres on whole numbers), walls left, right and far, an aiming
// line at z = `lineZ` facing the player, and the player's character below it with its
// game controller and player controller. Bricks and balls are added by the test.
class Board {
 public:
  Board(engine::Vector2Int grid = {10, 20}, int lineZ = 2, engine::Vector3 characterPosition = {4, 0, 1});

  Quenzo::GameController& Controller() const { return *_controller; }
  Quenzo::Character& Player() const { return *_character; }
  Quenzo::LevelSection& Section() const { return *_section; }
  Quenzo::AimingTrigger& Trigger() const { return *_trigger; }
  Quenzo::AimingGuide& Guide() const;

  // A 1 × 1 × 1 box brick of the kind at the cell.
  template <class Kind = Quenzo::Brick>
  Kind& AddBrick(engine::Vector3Int cell, float health, std::shared_ptr<Quenzo::BrickConfig> config = nullptr);
  void AddWall(const std::string& name, engine::Vector3 centre, engine::Vector3 size);
  // Equips `count` balls of the skill at the level.
  void Equip(const std::string& skillID, int level, int count);
  // Takes the lowest (or the highest) ball of the backpack and fires it from `from` along
  // the heading.
  RecordingProjectile& Fire(float headingDegrees, engine::Vector3 from, bool fromTop = false);

 private:
  engine::GameObject& NewBrickObject(engine::Vector3Int cell);
  void RegisterBrick(Quenzo::Brick& brick);

  engine::Ref<Quenzo::GameController> _controller;
  engine::Ref<Quenzo::PlayerController> _players;
  engine::Ref<Quenzo::Character> _character;
  engine::Ref<Quenzo::LevelSection> _section;
  engine::Ref<Quenzo::AimingTrigger> _trigger;
};

// Registers the object templates the battle tests use (the ball "TestBall").
void RegisterTemplates();

template <class Kind>
Kind& Board::AddBrick(engine::Vector3Int cell, float health, std::shared_ptr<Quenzo::BrickConfig> config) {
  auto* brick = NewBrickObject(cell).AddComponent<Kind>();
  brick->_brickConfig = config ? std::move(config) : std::make_shared<Quenzo::BrickConfig>();
  Place(*brick, _section.Get(), health);
  brick->CalculateBrickBoundsInt();  // its cells, as the section's own placement gives them
  RegisterBrick(*brick);
  return *brick;
}

}  // namespace CombatTest
