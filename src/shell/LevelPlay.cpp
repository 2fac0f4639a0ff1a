/*
 * Moves the character through a level as a state machine polled by Update. Events only raise
 * _placePending; once ReadyToPlace agrees, PlaceAtNextBattle picks a chest on the way, the first
 * battle not yet complete or the exit gate, and RunTo starts the run there. UpdateRun watches for
 * arrival or timeout and passes the goal to Arrive, which places the character or, after a chest,
 * raises _placePending again. The free functions build a battle's walls and ground and hold a
 * callback back until the character is placed.
 */
#include "shell/LevelPlay.h"

#include <fmt/format.h>

#include <algorithm>

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/Service.h"
#include "level/generation/LevelGate.h"
#include "level/objects/AssignChest.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "progression/CharacterMovementOverrideRoutines.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/presentation/LookPalette.h"

namespace Quenzo {

using engine::Log;
using engine::Vector3;

namespace {

// Also the key PlaceAtBattle searches a section's children by, so that an arena is not built
// twice.
constexpr const char* cArenaName = "BattleArena";
// The player controller stands a character this far behind the spot it is put at a line.
constexpr float cBehindAimingLine = 0.5f;

// The scale goes on a child model rather than on the box itself, so the collider's size is not
// multiplied by it.
void AddBox(engine::Transform* parent, const char* name, int layer, Vector3 centre, Vector3 size, bool drawn) {
  auto* go = engine::GameObject::Create(name, parent);
  go->SetLayer(layer);
  go->transform().SetLocalPosition(centre);
  go->AddComponent<engine::BoxCollider>()->SetSize(size);
  if (!drawn) return;
  auto* model = engine::GameObject::Create("Model", &go->transform());
  model->transform().SetLocalScale(size);
  model->AddComponent<engine::MeshFilter>()->mesh = engine::PrimitiveType::Box;
  model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::MaterialLibrary::Shared(cArenaWallMaterial));
}

// A section without data counts as no battle, so it is treated as a walkway.
bool IsBattle(const LevelSection& section) {
  const auto& record = section.GetLevelSectionData();
  return record && record->IsBattle;
}

// A character without a projectiles component has nothing to wait for and counts as ready; empty
// slots are skipped.
bool BallsAreBack(const Character& hero) {
  auto* projectiles = hero.CharacterProjectiles();
  if (!projectiles) return true;
  for (const auto& ball : projectiles->EquipedProjectiles())
    if (ball && !ball->InBackPack()) return false;
  return true;
}

// A few steps short of the battle's aiming line, in the middle of its width.
Vector3 BattleStart(LevelSection& section) {
  const engine::Vector3Int cell = section.WorldCell();
  // Cell centres lie on whole coordinates, hence the half cell taken off: a grid 7 wide starting
  // at x = 0 has cells 0 to 6 and its middle at 0 + 3.5 - 0.5 = 3.
  const float middle = static_cast<float>(cell.x) + static_cast<float>(section.GridSize().x) * 0.5f - 0.5f;
  // PlaceAtNextBattle asks for this spot before PlaceAtBattle has called InitiateAimingTrigger, so
  // without a trigger the line is worked out from the section's cell.
  AimingTrigger* trigger = section.GetAimingTrigger();
  const float line =
      trigger ? trigger->transform().position().z : static_cast<float>(cell.z + section.AimingTriggerZPosition());
  return {middle, 0, line - LevelPlay::cStepsBeforeLine};
}

// Flattened to the ground plane. A gate facing straight up or down leaves almost no length to
// normalise, so the world's forward stands in.
Vector3 GateForward(const engine::Component& gate) {
  Vector3 forward = gate.transform().forward();
  forward.y = 0;
  return forward.SqrMagnitude() > 1e-6f ? forward.Normalized() : engine::Vector3::forward;
}

// Backs off against the gate's forward: a gate at z = 40 facing +z gives z = 37, on the ground.
Vector3 SpotBeforeGate(const engine::Component& gate) {
  Vector3 at = gate.transform().position() - GateForward(gate) * LevelPlay::cStepsBeforeGate;
  at.y = 0;
  return at;
}

// Polls each frame, since LevelPlay sends no signal on placing. CurrentBattle keeps the won battle
// during the run to the next one, so a callback handed over then does not wait for that run to
// end.
class RunWhenPlaced : public engine::Component {
 public:
  std::function<void()> then;
  void Update() override {
    if (!then) return;
    const auto plays = engine::GameObject::FindObjectsOfType<LevelPlay>();
    if (!plays.empty() && !plays.front()->CurrentBattle() && !plays.front()->AtExitGate()) return;
    // Taken out and cleared before it is called, so another Update on this component cannot run it
    // twice.
    auto run = std::move(then);
    then = nullptr;
    run();
    engine::Destroy(&gameObject());
  }
};
}  // namespace

void WhenCharacterPlaced(std::function<void()> then) {
  engine::GameObject::Create("WhenCharacterPlaced")->AddComponent<RunWhenPlaced>()->then = std::move(then);
}

// With a size of 7 by 10, the side walls' inner faces lie at x = -0.5 and 6.5, the outer edges of
// cells 0 and 6, and the far wall's at z = 9.5, the edge of the last row.
void AddBattleArena(engine::Transform* parent, engine::Vector2Int size) {
  auto* arena = engine::GameObject::Create(cArenaName, parent);
  engine::Transform* at = &arena->transform();
  const float w = static_cast<float>(size.x), d = static_cast<float>(size.y);
  const int walls = engine::LayerMask::NameToLayer("Default");
  AddBox(at, "LeftWall", walls, {-1, 0, d * 0.5f}, {1, 2, d + 2}, true);
  AddBox(at, "RightWall", walls, {w, 0, d * 0.5f}, {1, 2, d + 2}, true);
  AddBox(at, "FarWall", walls, {w * 0.5f - 0.5f, 0, d}, {w + 2, 2, 1}, true);
  // Below the balls' flight, so a ball rolling back after the line rolls on it.
  const auto* game = ConfigFinder::Game();
  const float radius = game ? game->ProjectileRadius : 0.25f;
  // The ground's upper face; with a radius of 0.25 it lies at -0.45. The box is 1 high, so its
  // centre goes half a unit lower.
  const float top = -0.15f - radius - 0.05f;
  // Reaches from z = -10 to d + 2, well behind the grid's first row, and 1 past the outer face of
  // each side wall.
  AddBox(at, "Ground", engine::LayerMask::NameToLayer("Ground"), {w * 0.5f - 0.5f, top - 0.5f, d * 0.5f - 4},
         {w + 4, 1, d + 12}, false);
}

LevelPlay::~LevelPlay() { Service<RoadRun>::Unregister(this); }

void LevelPlay::Awake() { Service<RoadRun>::Register(this, true); }

void LevelPlay::OnDestroy() { Service<RoadRun>::Unregister(this); }

// True during a run to a chest as well.
bool LevelPlay::IsRunningOnTheRoad() const { return _goal != Goal::None; }

// Forgets the goal instead of pausing it. The raised flag makes Update choose afresh, and
// ReadyToPlace holds that back while the character's movement is overridden. Clearing the win time
// drops the wait for the balls.
void LevelPlay::StopForEncounter() {
  StopRun();
  _placePending = true;
  _battleWonAt = -1;
}

void LevelPlay::Start() {
  if (auto* levels = Service<LevelController>::Get())
    levels->OnLevelEntered.Subscribe(*this, [this](PlayedLevel&) {
      // A run from the level before must not arrive in this one.
      StopRun();
      _visitedChests.clear();
      _placePending = true;
      _atExitGate = false;
      _battleNumber = 0;
      _current = nullptr;
    });
  if (auto* controller = Service<GameController>::Get())
    controller->OnBattleCompleted.Subscribe(*this, [this] {
      // Only notes the win; the next Update that finds everything ready moves the character on.
      _placePending = true;
      _battleWonAt = engine::Time::time();
    });
}

Character* LevelPlay::Hero() const {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

// Each condition is asked again every frame until all hold, and _placePending stays raised
// meanwhile. A scene without a LoadingController does not wait for loading.
bool LevelPlay::ReadyToPlace() const {
  if (!_placePending) return false;
  auto* levels = Service<LevelController>::Get();
  if (!levels || levels->IsLoading() || !levels->ActiveLevel()) return false;
  if (auto* loading = Service<LoadingController>::Get(); loading && !loading->LoadingCompleted()) return false;
  Character* hero = Hero();
  // A run through a gate hands the character back before it goes on.
  if (!hero || !hero->Alive() || hero->HasMovementOverride()) return false;
  // Set on arrival at a chest: reached at 50.0 s, it blocks placing until 50.3 s.
  if (engine::Time::time() < _holdUntil) return false;
  // The won battle's balls come home first, so the next volley is a whole one.
  if (_battleWonAt >= 0 && !BallsAreBack(*hero) && engine::Time::time() - _battleWonAt < cMaxBallReturnWait)
    return false;
  return true;
}

void LevelPlay::Update() {
  if (_goal != Goal::None)
    UpdateRun();
  else if (ReadyToPlace())
    PlaceAtNextBattle();
}

// Arrives at once when there is no character, no movement routines or the spot is within 0.1 on
// the ground plane; height is ignored. Otherwise UpdateRun ends the run.
void LevelPlay::RunTo(Goal goal, Vector3 spot, engine::Transform* target) {
  _goal = goal;
  Character* hero = Hero();
  auto* routines = hero ? hero->GetComponent<CharacterMovementOverrideRoutines>() : nullptr;
  const Vector3 at = hero ? hero->transform().position() : spot;
  const float dx = at.x - spot.x, dz = at.z - spot.z;
  if (!routines || dx * dx + dz * dz <= 0.01f) {
    Arrive(goal);
    return;
  }
  // What the won battle left on the character (its aim, its turn) ends where it stands.
  if (auto* players = Service<PlayerController>::Get()) players->TeleportToPosition(at, hero->transform().rotation());
  // Each run has its own flag, shared with its callback. A late callback from a stopped run sets
  // only the old flag and cannot end a newer run.
  _arrived = std::make_shared<bool>(false);
  auto arrived = _arrived;
  routines->OverrideCharacterMovementTowardsDestination(target, CharacterMovementType::Running, spot,
                                                        [arrived] { *arrived = true; });
  _giveUpRunAt = engine::Time::time() + cMaxRunTime;
}

// Arrival is handled here rather than inside the movement callback. A character lost or dead on
// the way ends the run without arriving.
void LevelPlay::UpdateRun() {
  Character* hero = Hero();
  if (!hero || !hero->Alive()) {
    StopRun();
    return;
  }
  if (!*_arrived && engine::Time::time() < _giveUpRunAt) return;
  if (!*_arrived) Log::Warning("[LevelPlay] The character did not arrive in time; it is put at its spot");
  // Copied first because StopRun resets _goal. It leaves _goalSection alone, which Arrive still
  // needs for a battle.
  const Goal goal = _goal;
  StopRun();
  Arrive(goal);
}

void LevelPlay::StopRun() {
  // Without a run of its own it must not touch the movement override, which may belong to an
  // encounter or a gate.
  if (_goal == Goal::None) return;
  _goal = Goal::None;
  _arrived = nullptr;
  Character* hero = Hero();
  if (!hero) return;
  if (auto* routines = hero->GetComponent<CharacterMovementOverrideRoutines>())
    routines->StopMovingTowardsDestination();
  hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
}

// The goal is cleared first, so Update is free to place again. With no active level nothing
// further happens.
void LevelPlay::Arrive(Goal goal) {
  _goal = Goal::None;
  _arrived = nullptr;
  auto* levels = Service<LevelController>::Get();
  PlayedLevel* level = levels ? levels->ActiveLevel() : nullptr;
  if (!level) return;
  if (goal == Goal::Chest) {
    // Let go in the chest's ring: its volume opens it, and the next place waits for it.
    if (Character* hero = Hero()) hero->SetCharacterMovementOverride(false, CharacterMovementType::Running);
    _placePending = true;
    _battleWonAt = -1;
    _holdUntil = engine::Time::time() + cChestSettleSeconds;
  } else if (goal == Goal::Battle && _goalSection) {
    PlaceAtBattle(*_goalSection, *level);
  } else if (goal == Goal::ExitGate)
    PlaceAtExitGate(*level);
  _goalSection = nullptr;
}

void LevelPlay::PlaceAtNextBattle() {
  // Lowered before anything else: a run that arrives at a chest at once raises it again inside
  // RunTo, and clearing it later would lose that.
  _placePending = false;
  _battleWonAt = -1;
  auto* levels = Service<LevelController>::Get();
  PlayedLevel* level = levels ? levels->ActiveLevel() : nullptr;
  if (!level) return;
  // A chest on the way is opened first: the character is run into its ring and let go there,
  // and the chest holds it until the player has chosen.
  if (AssignChest* chest = ChestOnTheWay(*level)) {
    // Recorded before the run starts. A chest left unopened would otherwise be picked again at
    // every placing and the character would never get past it.
    _visitedChests.emplace_back(chest);
    engine::Transform* ring = chest->ActivationAreaCircle() ? chest->ActivationAreaCircle() : &chest->transform();
    Vector3 spot = ring->position();
    spot.y = 0;
    Log::Info("[LevelPlay] On to the chest '" + chest->gameObject().name() + "'");
    RunTo(Goal::Chest, spot, &chest->transform());
    return;
  }
  // Counts won battles too: with the first battle won and the second open, the number is 2.
  int number = 0;
  for (LevelSection* section : level->PlayedSections()) {
    if (!section || !IsBattle(*section)) continue;
    ++number;
    if (section->BattleComplete()) continue;
    // Already names the battle ahead while CurrentBattle still returns the last one, until
    // PlaceAtBattle catches up.
    _battleNumber = number;
    _goalSection = section;
    // Ends where TeleportToAimingLine will put the character, so arrival shows no jump: for a line
    // at z = 20 the start is 17 and the run ends at 16.5.
    RunTo(Goal::Battle, BattleStart(*section) - Vector3::forward * cBehindAimingLine, nullptr);
    return;
  }
  LevelGate* exit = level->ExitGate();
  engine::Component* gate = exit ? exit->GateComponent() : nullptr;
  if (!gate) {
    // Also covers the level without a gate, which is completed there.
    PlaceAtExitGate(*level);
    return;
  }
  RunTo(Goal::ExitGate, SpotBeforeGate(*gate), &gate->transform());
}

AssignChest* LevelPlay::ChestOnTheWay(PlayedLevel& level) const {
  // Walkways after the last battle won, up to the next battle still to fight.
  std::vector<LevelSection*> ahead;
  for (LevelSection* section : level.PlayedSections()) {
    if (!section) continue;
    if (IsBattle(*section)) {
      if (!section->BattleComplete()) break;
      // Chests before a won battle lie behind the character. For walkway A, won battle, walkway B,
      // open battle, walkway C, only B is left.
      ahead.clear();
      continue;
    }
    ahead.push_back(section);
  }
  for (LevelSection* section : ahead)
    for (AssignChest* chest : section->gameObject().GetComponentsInChildren<AssignChest>()) {
      if (chest->SelectionMade() || !chest->gameObject().activeInHierarchy()) continue;
      const bool visited = std::any_of(_visitedChests.begin(), _visitedChests.end(),
                                       [chest](const auto& ref) { return ref.Get() == chest; });
      if (!visited) return chest;
    }
  return nullptr;
}

void LevelPlay::PlaceAtBattle(LevelSection& section, PlayedLevel& level) {
  _current = &section;
  _atExitGate = false;
  // A section the character is placed at again keeps the arena it has.
  if (!section.gameObject().transform().Find(cArenaName))
    AddBattleArena(&section.gameObject().transform(), section.GridSize());
  // Comes before BattleStart below, which prefers the trigger's real position to the computed
  // line.
  section.InitiateAimingTrigger();
  section.SetAsActive();
  section.MakeActive();
  level.SetLevelSectionAsActive(section);
  Log::Info(fmt::format("[LevelPlay] Battle {0}: section '{1}'", _battleNumber, section.UniqueID()));
  const Vector3 start = BattleStart(section);
  if (auto* players = Service<PlayerController>::Get()) players->TeleportToAimingLine(start);
  FrameCamera(start, engine::Vector3::forward);
}

void LevelPlay::PlaceAtExitGate(PlayedLevel& level) {
  _current = nullptr;
  _battleNumber = 0;
  LevelGate* exit = level.ExitGate();
  engine::Component* gate = exit ? exit->GateComponent() : nullptr;
  if (!gate) {
    // A level the player could never leave would end the game here; it moves on instead.
    Log::Error("[LevelPlay] The level has no exit gate; it is completed without one");
    if (auto* levels = Service<LevelController>::Get()) levels->CompleteLevelAndContinue();
    return;
  }
  // Raised only once a gate is found; callbacks from WhenCharacterPlaced wait for this or a
  // current battle.
  _atExitGate = true;
  const Vector3 forward = GateForward(*gate);
  const Vector3 at = SpotBeforeGate(*gate);
  Log::Info("[LevelPlay] Every battle is won: on to the exit gate");
  if (auto* players = Service<PlayerController>::Get())
    players->TeleportToPosition(at, engine::Quaternion::LookRotation(forward, engine::Vector3::up));
  FrameCamera(at, forward);
}

// The camera stands behind and above the character's spot and looks along the way forward,
// so pushing up the screen runs ahead.
void LevelPlay::FrameCamera(Vector3 focus, Vector3 forward) {
  auto* camera = engine::Camera::main();
  if (!camera) return;
  // From 17 up and 5 back, the view falls 17 over 12 forward and meets the ground 7 ahead of the
  // focus: for a focus at z = 17 facing +z, the camera is at z = 12 and looks at z = 24.
  camera->transform().SetPosition(focus + Vector3::up * 17.0f - forward * 5.0f);
  camera->transform().SetRotation(
      engine::Quaternion::LookRotation((forward * 12.0f - Vector3::up * 17.0f).Normalized(), Vector3::up));
}

}  // namespace Quenzo
