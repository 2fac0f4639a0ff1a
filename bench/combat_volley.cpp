// A full volley: 50 balls fired one after another into a board of 60 bricks, stepped
// headless until every ball is back in the backpack.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "combat/AimingTrigger.h"
#include "combat/BackPackStack.h"
#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/AllSkillsConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "shell/GameController.h"

namespace {

using namespace Quenzo;
using engine::Vector3;
namespace fs = std::filesystem;

constexpr int cBalls = 50;
constexpr int cBrickColumns = 10;
constexpr int cBrickRows = 6;
constexpr int cFramesBetweenBalls = 4;  // 1.5 units apart at 25 units a second

class BenchCharacter : public Character {
 public:
  void SetActiveAimingTrigger(AimingTrigger* trigger) { _activeAimingTrigger = trigger; }
};

class BenchPlayerController : public PlayerController {
 public:
  void SetCharacter(Quenzo::Character* character) { _character = character; }
};

class BenchBrick : public Brick {
 public:
  void Place(Quenzo::LevelSection* section, float health) {
    _brickConfig = std::make_shared<Quenzo::BrickConfig>();
    Hittable::Init(section);
    _health = health;
    _startingHealth = static_cast<int>(health);
  }
};

void WriteContent(const fs::path& root) {
  using nlohmann::json;
  auto write = [&](const std::string& name, const json& j) {
    fs::create_directories((root / (name + ".json")).parent_path());
    std::ofstream(root / (name + ".json")) << j.dump();
  };
  const int mask = (1 << engine::LayerMask::NameToLayer("Default")) | (1 << engine::LayerMask::NameToLayer("Brick"));
  write("GameConfig", {{"ProjectileSpeedDefault", 25},
                       {"ProjectileRadius", 0.3},
                       {"CollectBallsOnReturn", true},
                       {"ProjectileLayerMask", mask},
                       {"AimingRayLayerMask", mask}});
  write("ball", {{"$type", "SkillConfig"}, {"UniqueID", "projectile-standard"}, {"SkillElements", {"ball-1"}}});
  write("ball-1", {{"$type", "ProjectileConfig"}, {"Prefab", "VolleyBall"}, {"DamageMultiplier", 3}});
  write("skills", {{"AllSkillConfigs", {"ball"}}, {"DefaultProjectileConfig", "ball-1"}});
  write(
      "ConfigFinder",
      {{"_gameConfig", "GameConfig"}, {"_controlAllSkillsConfig", "skills"}, {"_newMetaABAllSkillsConfig", "skills"}});
}

struct Volley {
  engine::Ref<BenchCharacter> character;
  std::vector<Projectile*> balls;
};

Volley BuildBoard() {
  auto* shell = engine::GameObject::Create("GameController");
  shell->AddComponent<GameController>();
  auto* players = shell->AddComponent<BenchPlayerController>();

  auto* sectionObject = engine::GameObject::Create("Section");
  auto* section = sectionObject->AddComponent<LevelSection>();
  section->_gridSize = {cBrickColumns, 20};
  auto* bricks = sectionObject->AddComponent<LevelSectionBricks>();
  bricks->_levelSection = section;
  section->_levelSectionBricks = bricks;
  auto* bounds = sectionObject->AddComponent<LevelSectionBounds>();
  section->_levelSectionBounds = bounds;
  bounds->GenerateBounds(*section);
  section->MakeActive();

  auto* line = engine::GameObject::Create("AimingTrigger");
  line->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
  line->transform().SetPositionAndRotation({4.5f, 0, 2}, engine::Quaternion::LookRotation(Vector3::back));
  auto* trigger = line->AddComponent<AimingTrigger>();

  auto wall = [](Vector3 centre, Vector3 size) {
    auto* go = engine::GameObject::Create("Wall");
    go->transform().SetPosition(centre);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
  };
  wall({-1, 0, 10}, {1, 2, 22});
  wall({cBrickColumns, 0, 10}, {1, 2, 22});
  wall({4.5f, 0, 20}, {12, 2, 1});

  const int brickLayer = engine::LayerMask::NameToLayer("Brick");
  for (int z = 0; z < cBrickRows; ++z) {
    for (int x = 0; x < cBrickColumns; ++x) {
      auto* go = engine::GameObject::Create("Brick", &sectionObject->transform());
      go->SetLayer(brickLayer);
      go->transform().SetLocalPosition({static_cast<float>(x), 0, static_cast<float>(10 + z)});
      go->AddComponent<engine::BoxCollider>()->SetSize({0.9f, 1, 0.9f});
      auto* brick = go->AddComponent<BenchBrick>();
      brick->Place(section, 24);
      bricks->_bricksInsideSection.emplace_back(brick);
    }
  }

  auto& world = engine::World::Current();
  world.BeginConstruction();
  auto* player = engine::GameObject::Create("Player");
  player->transform().SetPosition({4.5f, 0, 1});
  auto* stack = engine::GameObject::Create("Stack", &player->transform())->AddComponent<BackPackStack>();
  player->AddComponent<CharacterBackPack>()->_projectileStack = stack;
  player->AddComponent<CharacterProjectiles>();
  player->AddComponent<CharacterProperties>();
  auto* character = player->AddComponent<BenchCharacter>();
  world.EndConstruction();
  character->Init(true, "Hero", 100);
  character->SetActiveAimingTrigger(trigger);
  players->SetCharacter(character);

  Volley volley{character, {}};
  for (int i = 0; i < cBalls; ++i)
    character->CharacterProjectiles()->AddProjectileFromIDToEquipedProjectiles("projectile-standard", 1);
  for (auto& b : character->CharacterProjectiles()->EquipedProjectiles()) volley.balls.push_back(b.Get());
  return volley;
}

void BM_FullVolleyIntoSixtyBricks(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const fs::path root = fs::temp_directory_path() / ("quenzo-volley-bench-" + std::to_string(::getpid()));
  WriteContent(root);
  engine::Resources::SetContentRoot(root);
  engine::Templates::Register("VolleyBall", [](engine::GameObject& go) {
    go.SetLayer(engine::LayerMask::NameToLayer("Projectile"));
    go.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* solid = go.AddComponent<engine::SphereCollider>();
    solid->SetRadius(0.3f);
    go.AddComponent<Projectile>()->_mainCollider = solid;
  });
  if (auto* finder = ConfigFinder::Instance()) finder->AllSkillsConfig()->Init(nullptr, finder->GameConfig());

  int64_t frames = 0, ballFrames = 0, contacts = 0;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::testing::Harness harness(true);
    Volley volley = BuildBoard();
    auto* stack = volley.character->CharacterBackPack()->ProjectileStack();
    int fired = 0, frame = 0;
    bool allBack = false;
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    while (!allBack && frame < 20000) {
      if (fired < cBalls && frame % cFramesBetweenBalls == 0) {
        Projectile* ball = stack->GetAndRemoveLowestProjectile();
        ball->transform().SetParent(nullptr, true);
        ball->transform().SetPosition({4.5f, 0, 1});
        ball->FireInDirection(Vector3(0.47f, 0, 0.88f).Normalized(), nullptr);
        ++fired;
      }
      harness.Step();
      ++frame;
      int inFlight = 0;
      allBack = fired == cBalls;
      for (auto* ball : volley.balls) {
        inFlight += ball->IsTraveling() ? 1 : 0;
        allBack = allBack && ball->InBackPack();
      }
      ballFrames += inFlight;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    frames += frame;
    for (auto* ball : volley.balls) contacts += ball->BouncesMadeThisTurn();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["ball_frames"] = static_cast<double>(ballFrames) / n;
  state.counters["contacts"] = static_cast<double>(contacts) / n;
  state.counters["wall_ms"] = seconds * 1e3 / n;
  state.counters["us_per_ball_frame"] = ballFrames > 0 ? seconds * 1e6 / static_cast<double>(ballFrames) : 0;
  engine::Resources::ClearCache();
  fs::remove_all(root);
}
BENCHMARK(BM_FullVolleyIntoSixtyBricks)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
