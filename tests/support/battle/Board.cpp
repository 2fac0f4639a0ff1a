/*
 * Builds a playable battle board out of engine objects and lets a test put bricks, walls and balls
 * on it. The constructor registers the ball templates, then makes the controllers, the section
 * with its aiming line, the walls and finally the player, since later steps use the earlier ones.
 * Equip fills the player's backpack through the configured skills, whose prefab names lead back to
 * the templates registered here, and Fire takes a ball out again and launches it. The content set
 * must therefore be installed before balls are equipped.
 */
#include "support/battle/Board.h"

#include "combat/AimingGuide.h"
#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterSkills.h"
#include "support/battle/Content.h"

namespace CombatTest {

using namespace Quenzo;

namespace {

// Assembles a ball as the templates need it. The "Projectile" layer is not in BoardMask, so casts
// with that mask pass over other balls.
void BuildBall(engine::GameObject& go) {
  go.SetLayer(engine::LayerMask::NameToLayer("Projectile"));
  auto* body = go.AddComponent<engine::Rigidbody>();
  // Kinematic and without gravity, the body is not moved by physics forces; the projectile code
  // has to move it.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* solid = go.AddComponent<engine::SphereCollider>();
  // The same radius as ProjectileRadius in the test content, 0.25; change both together.
  solid->SetRadius(0.25f);
  auto* pickUp = go.AddComponent<engine::SphereCollider>();
  pickUp->SetRadius(0.5f);
  // The wider sphere is a trigger, so it reports overlaps without blocking anything.
  pickUp->SetTrigger(true);
  auto* ball = go.AddComponent<RecordingProjectile>();
  ball->_mainCollider = solid;
  ball->_triggerCollider = pickUp;
  ball->_blobShadow = engine::GameObject::Create("BlobShadow", &go.transform());
}

}  // namespace

// The names must match the "Prefab" values in the test content: "TestBall" by default and
// "TestKindBall" for projectile-kind.
void RegisterTemplates() {
  engine::Templates::Register("TestBall", BuildBall);
  // An ordinary ball first, then the counting component on the same object, so contacts are both
  // recorded and counted.
  engine::Templates::Register("TestKindBall", [](engine::GameObject& go) {
    BuildBall(go);
    go.AddComponent<CountingKind>();
  });
}

Board::Board(engine::Vector2Int grid, int lineZ, engine::Vector3 characterPosition) {
  RegisterTemplates();
  auto& world = engine::World::Current();

  // Both controllers share one object; the player controller is given its character only at the
  // end.
  auto* shell = engine::GameObject::Create("GameController");
  _controller = shell->AddComponent<GameController>();
  _players = shell->AddComponent<PlayerController>();

  auto* sectionObject = engine::GameObject::Create("Section");
  auto* section = sectionObject->AddComponent<LevelSection>();
  section->_gridSize = grid;
  // The combat board has no attack zone: the whole grid is playable.
  section->_aimingTriggerZPosition = 0;
  section->_attackPlayerZoneDepth = 0;
  // The section and its parts refer to each other, and both directions are wired by hand here,
  // before bounds are generated and the section is made active.
  auto* bricks = sectionObject->AddComponent<LevelSectionBricks>();
  bricks->_levelSection = section;
  section->_levelSectionBricks = bricks;
  section->_levelSectionEnemies = sectionObject->AddComponent<LevelSectionEnemies>();
  section->_levelSectionPathfinding = sectionObject->AddComponent<LevelSectionPathfinding>();
  auto* bounds = sectionObject->AddComponent<LevelSectionBounds>();
  section->_levelSectionBounds = bounds;
  bounds->GenerateBounds(*section);
  _section = section;
  section->MakeActive();

  auto* line = engine::GameObject::Create("AimingTrigger");
  // This layer is outside BoardMask, so aiming rays and ball casts that use the mask do not hit
  // the line as if it were a wall.
  line->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  line->SetTag("FireModeTrigger");
  // The player stands at a smaller z than the line, so facing back means facing the player.
  line->transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::back));
  _trigger = line->AddComponent<AimingTrigger>();
  section->_aimingTrigger = _trigger.Get();
  _trigger->Init(*section);
  _trigger->Move(lineZ, false);
  // Place the line exactly on z = lineZ (the immediate form stands half a cell short).
  line->transform().SetPosition({line->transform().position().x, 0, static_cast<float>(lineZ)});

  // Cells are centred on whole numbers, so the outer cells end half a unit beyond them. For a 10
  // by 20 grid the side walls stand at x = -1 and x = 10, one unit thick, with inner faces at -0.5
  // and 9.5. The far wall's inner face is at z = 19.5, and its width of 12 covers both corners. No
  // wall closes the player's side.
  const float w = static_cast<float>(grid.x);
  const float d = static_cast<float>(grid.y);
  AddWall("LeftWall", {-1, 0, d * 0.5f}, {1, 2, d + 2});
  AddWall("RightWall", {w, 0, d * 0.5f}, {1, 2, d + 2});
  AddWall("FarWall", {w * 0.5f - 0.5f, 0, d}, {w + 2, 2, 1});

  // The player's whole hierarchy is put together inside this construction block; Init and the
  // aiming trigger follow only after it ends.
  world.BeginConstruction();
  auto* player = engine::GameObject::Create("Player");
  player->transform().SetPosition(characterPosition);
  auto* stackObject = engine::GameObject::Create("BallStack", &player->transform());
  stackObject->transform().SetLocalPosition({0, 1, -0.5f});
  auto* stack = stackObject->AddComponent<BackPackStack>();
  // Three slots side by side, at x = -0.3, 0 and 0.3 from the stack.
  for (int i = 0; i < 3; ++i) {
    auto* slot = engine::GameObject::Create("Slot", &stackObject->transform());
    slot->transform().SetLocalPosition({-0.3f + 0.3f * static_cast<float>(i), 0.2f, 0});
    stack->_stackPositions.emplace_back(&slot->transform());
  }
  player->AddComponent<CharacterBackPack>()->_projectileStack = stack;
  player->AddComponent<CharacterProjectiles>();
  player->AddComponent<CharacterProperties>();
  player->AddComponent<CharacterSkills>();
  player->AddComponent<CharacterAbilities>();
  auto* guide = player->AddComponent<AimingGuide>();
  auto* lineObject = engine::GameObject::Create("StandardLine", &player->transform());
  guide->_standardLineRenderer = lineObject->AddComponent<engine::LineRenderer>();
  auto* tip = engine::GameObject::Create("ArrowTip", &player->transform());
  tip->transform().SetLocalPosition({0, 0, 0.5f});
  guide->_arrowTip = &tip->transform();
  // Character comes last, when the backpack, projectiles, properties, skills, abilities and guide
  // it works with are already on the object.
  _character = player->AddComponent<Character>();
  world.EndConstruction();

  _character->Init(true, "Hero", 100);
  _character->SetActiveAimingTrigger(_trigger.Get());
  _players->SetCharacter(_character.Get());
}

AimingGuide& Board::Guide() const { return *_character->AimingGuide(); }

// Makes the object without its brick component, which AddBrick adds for the kind asked for. The
// cell is a position local to the section, which stays at the origin, so it is the world position
// too.
engine::GameObject& Board::NewBrickObject(engine::Vector3Int cell) {
  auto* go = engine::GameObject::Create("Brick" + std::to_string(cell.x) + "_" + std::to_string(cell.z),
                                        &_section->transform());
  go->SetLayer(engine::LayerMask::NameToLayer("Brick"));
  go->transform().SetLocalPosition(cell.ToVector3());
  go->AddComponent<engine::BoxCollider>();
  return *go;
}

// Called at the end of AddBrick, once the brick has its health and cell bounds.
void Board::RegisterBrick(Brick& brick) { _section->_levelSectionBricks->_bricksInsideSection.emplace_back(&brick); }

// Sets no layer of its own, and takes the size in full extents, not halves.
void Board::AddWall(const std::string& name, engine::Vector3 centre, engine::Vector3 size) {
  auto* wall = engine::GameObject::Create(name);
  wall->transform().SetPosition(centre);
  wall->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// The id and level must exist in the installed content. A count of zero or less equips nothing.
void Board::Equip(const std::string& skillID, int level, int count) {
  for (int i = 0; i < count; ++i)
    _character->CharacterProjectiles()->AddProjectileFromIDToEquipedProjectiles(skillID, level);
}

// The backpack must hold a ball, since the one taken is used at once. The returned reference lets
// the test read its contacts later.
RecordingProjectile& Board::Fire(float headingDegrees, engine::Vector3 from, bool fromTop) {
  auto* stack = _character->CharacterBackPack()->ProjectileStack();
  auto* ball = fromTop ? stack->GetAndRemoveHighestProjectile({}) : stack->GetAndRemoveLowestProjectile();
  // Detached before it is placed, so that `from` is a world position and the ball no longer
  // follows the player.
  ball->transform().SetParent(nullptr, true);
  ball->transform().SetPosition(from);
  ball->FireInDirection(DirectionOf(headingDegrees), nullptr);
  // The cast holds because both ball templates add a RecordingProjectile; a new template used as a
  // prefab must do so too.
  return static_cast<RecordingProjectile&>(*ball);
}

}  // namespace CombatTest
