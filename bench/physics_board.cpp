// Sphere casts on a battle board: 10 x 14 bricks inside four walls, with a floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// The boards use the game's layer table.
[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

constexpr float cBallRadius = 0.25f;
constexpr float cBallSpeed = 25.0f;
constexpr float cTimeScale = 5.0f;  // balls out: the game runs time up to five times faster

// The board's layers; the engine takes its layer table from the game.
void ConfigureLayers() {
  EngineSettings settings;
  for (const char* name : {"Brick", "EnviromentBounds", "Ground", "Projectile"}) settings.layerNames.emplace_back(name);
  Application::Configure(settings);
}

BoxCollider* AddBox(const char* name, Vector3 position, Vector3 size, const char* layer) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  go->SetLayer(LayerMask::NameToLayer(layer));
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  return box;
}

// Bricks on cells x 0..9, z 0..13 (0.9 wide, so balls fit between them), an open area of
// ten rows in front, walls all round and a floor under everything.
void BuildBoard() {
  ConfigureLayers();
  for (int z = 0; z < 14; ++z)
    for (int x = 0; x < 10; ++x) AddBox("brick", {float(x), 0, float(z)}, {0.9f, 1, 0.9f}, "Brick");
  AddBox("left wall", {-1.0f, 0, 2.0f}, {1, 1, 26}, "EnviromentBounds");
  AddBox("right wall", {10.0f, 0, 2.0f}, {1, 1, 26}, "EnviromentBounds");
  AddBox("back wall", {4.5f, 0, 14.5f}, {12, 1, 1}, "EnviromentBounds");
  AddBox("front wall", {4.5f, 0, -10.5f}, {12, 1, 1}, "EnviromentBounds");
  AddBox("floor", {4.5f, -1.0f, 2.0f}, {12, 1, 26}, "Ground");
}

int BallMask() { return LayerMask::GetMask({"Brick", "EnviromentBounds"}); }

struct Ball {
  Transform* transform;
  Vector3 direction;
};

// One frame of a travelling ball: casts along its path and bounces off what it meets, as
// the ball's movement does (the ball stays put on a frame that ends on a hit).
int AdvanceOneFrame(Ball& ball, float distance, int mask) {
  Vector3 start = ball.transform->position();
  Vector3 dir = ball.direction;
  float remaining = distance;
  int casts = 0;
  for (int hits = 0;;) {
    RaycastHit hit;
    ++casts;
    if (!Physics::SphereCast(start, cBallRadius, dir, hit, remaining, mask, QueryTriggerInteraction::Collide)) {
      ball.transform->SetPosition(start + dir * remaining);
      break;
    }
    start = hit.point + hit.normal * (cBallRadius - 0.01f);
    Vector3 m{hit.normal.x, 0, hit.normal.z};
    Vector3 v = (dir - m * (2.0f * Dot(dir, m))).Normalized();
    dir = v == Vector3::zero ? Vector3::forward : v;
    if (++hits > 20) break;
    remaining -= hit.distance;
    if (remaining <= 0.0f) break;
  }
  ball.direction = dir;
  return casts;
}

std::vector<Ball> MakeBalls(int count) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(0.0f, 9.0f), z(-9.0f, -1.0f), angle(-70.0f, 70.0f);
  std::vector<Ball> balls;
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("ball");
    go->SetLayer(LayerMask::NameToLayer("Projectile"));
    go->transform().SetPosition({x(rng), 0, z(rng)});
    go->AddComponent<SphereCollider>()->SetRadius(cBallRadius);
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetDetectCollisions(false);
    balls.push_back({&go->transform(), Quaternion::Euler(0, angle(rng), 0) * Vector3::forward});
  }
  return balls;
}

void BM_OneSphereCast(benchmark::State& state) {
  testing::Harness h(true);
  BuildBoard();
  const int mask = BallMask();
  std::vector<Vector3> dirs;
  for (int i = 0; i < 64; ++i) dirs.push_back(Quaternion::Euler(0, -60.0f + 120.0f * i / 63.0f, 0) * Vector3::forward);
  RaycastHit hit;
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    hits += Physics::SphereCast({4.5f, 0, -5}, cBallRadius, dirs[i++ & 63], hit, 50.0f, mask,
                                QueryTriggerInteraction::Collide);
    benchmark::DoNotOptimize(hit);
  }
  state.SetLabel("first hit from the open area toward the bricks, 145 colliders");
  // Every one of these casts meets a brick or a wall: anything less means the board is broken.
  state.counters["hit share"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_OneSphereCast)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);

void BM_OneFrameShortSphereCast(benchmark::State& state) {
  testing::Harness h(true);
  BuildBoard();
  const int mask = BallMask();
  const float step = cBallSpeed * cTimeScale / 60.0f;
  RaycastHit hit;
  size_t i = 0;
  for (auto _ : state) {
    float x = 0.5f + float(i++ % 8);
    benchmark::DoNotOptimize(Physics::SphereCast({x, 0, -0.9f}, cBallRadius, Vector3::forward, hit, step, mask,
                                                 QueryTriggerInteraction::Collide));
  }
  state.SetLabel("one frame's path (2.1 units) ending on the first brick row");
}
BENCHMARK(BM_OneFrameShortSphereCast)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kNanosecond);

void BM_AimingCastIntoBuffer(benchmark::State& state) {
  testing::Harness h(true);
  BuildBoard();
  const int mask = BallMask();
  RaycastHit buffer[32];
  size_t i = 0;
  for (auto _ : state) {
    Vector3 dir = Quaternion::Euler(0, -45.0f + float(i++ % 90), 0) * Vector3::forward;
    benchmark::DoNotOptimize(Physics::SphereCastNonAlloc({4.5f, 0, -5}, cBallRadius, dir, buffer, 50.0f, mask,
                                                         QueryTriggerInteraction::Ignore));
  }
  state.SetLabel("all hits over 50 units into a 32-entry buffer");
}
BENCHMARK(BM_AimingCastIntoBuffer)->Unit(benchmark::kNanosecond);

void BM_HundredBallsOneFrame(benchmark::State& state) {
  testing::Harness h(true);
  BuildBoard();
  std::vector<Ball> balls = MakeBalls(100);
  const int mask = BallMask();
  const float step = cBallSpeed * cTimeScale / 60.0f;
  int64_t casts = 0;
  for (auto _ : state)
    for (Ball& b : balls) casts += AdvanceOneFrame(b, step, mask);
  state.counters["casts/frame"] = benchmark::Counter(double(casts) / double(state.iterations()));
  state.SetLabel("100 balls, each moving 2.1 units by casts and bounces; balls are colliders too");
}
BENCHMARK(BM_HundredBallsOneFrame)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
