// A volley of 50 balls into a 10 x 14 board of special bricks (a laser pair in each other's
// beams, randomizers, webs, direction bricks, a rocket brick, among plain bricks), stepped
// headless until every ball is back; beside it the same volley into the same cells all
// plain. BM_SpecialOverPlainVolley gives the comparison: the special board's cost per ball
// per frame over the plain one's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameSettings.h"
#include "combat/CharacterProjectiles.h"
#include "config/BrickConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/bricks/RandomizerBrick.h"
#include "level/objects/bricks/Rocket.h"
#include "level/objects/bricks/RocketBrick.h"
#include "level/objects/bricks/WebBrick.h"
#include "level/sections/LevelSection.h"
#include "support/battle/Board.h"
#include "support/battle/Content.h"
#include "support/battle/Volley.h"

namespace {

[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

constexpr int cBalls = 50;
constexpr float cHeading = 28.1f;
constexpr int cFramesBetweenBalls = 4;

std::shared_ptr<Quenzo::BrickConfig> Untouchable() {
  auto config = std::make_shared<Quenzo::BrickConfig>();
  config->CanTakeDamage = false;
  config->IsSpecial = true;
  return config;
}

engine::Transform& Marker(engine::GameObject& parent, float yaw) {
  auto* marker = engine::GameObject::Create("Marker", &parent.transform());
  marker->transform().SetLocalEulerAngles({0, yaw, 0});
  return marker->transform();
}

// The cells of both boards; `special` puts the special kinds on their cells.
void Fill(CombatTest::Board& board, bool special) {
  using namespace Quenzo;
  auto plain = [&](int x, int z) { board.AddBrick({x, 0, z}, 24); };
  auto at = [&](int x, int z, const std::function<void()>& kind) { special ? kind() : plain(x, z); };
  for (int x = 0; x < 10; ++x) plain(x, 12);
  for (int x : {0, 3, 4, 5, 6, 9}) plain(x, 10);
  // A laser pair in each other's beams, across row 7.
  at(2, 7, [&] { board.AddBrick<LaserBrick>({2, 0, 7}, 1, Untouchable()); });
  at(7, 7, [&] {
    auto& laser = board.AddBrick<LaserBrickV2>({7, 0, 7}, 1, Untouchable());
    laser._laserDirections = {&Marker(laser.gameObject(), 90), &Marker(laser.gameObject(), 270)};
  });
  for (int x : {0, 4, 5, 9}) plain(x, 7);
  at(3, 5, [&] { board.AddBrick<RandomizerBrick>({3, 0, 5}, 1, Untouchable()); });
  at(6, 5, [&] { board.AddBrick<RandomizerBrick>({6, 0, 5}, 1, Untouchable()); });
  at(1, 10, [&] { board.AddBrick<WebBrick>({1, 0, 10}, 30); });
  at(8, 10, [&] { board.AddBrick<WebBrick>({8, 0, 10}, 30); });
  at(2, 9, [&] {
    auto& arrow = board.AddBrick<DirectionBrick>({2, 0, 9}, 500);
    arrow.transform().SetLocalEulerAngles({0, 90, 0});
  });
  at(7, 9, [&] {
    auto& arrow = board.AddBrick<DirectionBrick>({7, 0, 9}, 500);
    arrow._directionType = DirectionBrick::DirectionType::Angled;
    arrow.transform().SetLocalEulerAngles({0, 270, 0});
  });
  at(5, 11, [&] {
    auto& launcher = board.AddBrick<RocketBrick>({5, 0, 11}, 1, Untouchable());
    auto* mount = engine::GameObject::Create("Rocket", &launcher.transform());
    mount->transform().SetLocalEulerAngles({0, 270, 0});
    launcher._rockets.emplace_back(mount->AddComponent<Rocket>());
    for (auto& rocket : launcher._rockets) rocket->Init();
  });
}

// One volley on a fresh board: its wall time and the frames its balls spent in flight.
struct VolleyTime {
  double seconds = 0;
  int64_t frames = 0, ballFrames = 0;
  bool allBack = false;
  double UsPerBallFrame() const { return ballFrames > 0 ? seconds * 1e6 / static_cast<double>(ballFrames) : 0; }
};

VolleyTime OneVolley(benchmark::State& state, bool special) {
  state.PauseTiming();
  engine::testing::Harness harness(true);
  CombatTest::InstallContent(CombatTest::VolleyGameConfig());
  CombatTest::Board board({10, 14}, 2, {4, 0, 1});
  board.Section().SetAsActive();
  Fill(board, special);
  board.Equip("projectile-standard", 1, cBalls);
  std::vector<engine::Ref<Quenzo::Projectile>> balls = board.Player().CharacterProjectiles()->EquipedProjectiles();
  state.ResumeTiming();

  VolleyTime out;
  const auto start = std::chrono::steady_clock::now();
  int fired = 0, frame = 0;
  while (!out.allBack && frame < 20000) {
    if (fired < cBalls && frame % cFramesBetweenBalls == 0) {
      board.Fire(cHeading, {4.5f, 0, 1});
      ++fired;
    }
    harness.Step();
    ++frame;
    out.allBack = fired == cBalls;
    for (const auto& ref : balls) {
      const Quenzo::Projectile* ball = ref.Get();
      if (!ball) continue;
      out.ballFrames += ball->IsTraveling() ? 1 : 0;
      out.allBack = out.allBack && ball->InBackPack();
    }
  }
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out.frames = frame;

  state.PauseTiming();
  CombatTest::ResetContent();
  state.ResumeTiming();
  return out;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

void VolleyInto(benchmark::State& state, bool special) {
  engine::Log::SetConsoleEnabled(false);
  engine::Application::Configure(Quenzo::GameSettings());
  int64_t frames = 0, ballFrames = 0;
  double seconds = 0;
  std::vector<double> each;
  for (auto _ : state) {
    const VolleyTime v = OneVolley(state, special);
    if (!v.allBack) state.SkipWithError("the balls did not all come back");
    seconds += v.seconds;
    frames += v.frames;
    ballFrames += v.ballFrames;
    each.push_back(v.UsPerBallFrame());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["frames"] = static_cast<double>(frames) / n;
  state.counters["ball_frames"] = static_cast<double>(ballFrames) / n;
  state.counters["wall_ms"] = seconds * 1e3 / n;
  state.counters["us_per_ball_frame"] = ballFrames > 0 ? seconds * 1e6 / static_cast<double>(ballFrames) : 0;
  state.counters["us_per_ball_frame_median"] = Median(each);
}

// The goal's comparison: a plain volley and a special one taken turn about, so both meet
// the same load on a shared machine (run one after the other, a burst of load on one side
// moved the ratio from 1.0 to 2.0); each side's median volley, and their ratio.
void BM_SpecialOverPlainVolley(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  engine::Application::Configure(Quenzo::GameSettings());
  std::vector<double> plain, special;
  for (auto _ : state) {
    const VolleyTime p = OneVolley(state, false);
    const VolleyTime s = OneVolley(state, true);
    if (!p.allBack || !s.allBack) state.SkipWithError("the balls did not all come back");
    plain.push_back(p.UsPerBallFrame());
    special.push_back(s.UsPerBallFrame());
  }
  const double plainUs = Median(plain), specialUs = Median(special);
  state.counters["plain_us_per_ball_frame"] = plainUs;
  state.counters["special_us_per_ball_frame"] = specialUs;
  state.counters["special_over_plain"] = plainUs > 0 ? specialUs / plainUs : 0;
}

void BM_VolleyIntoPlainBricks(benchmark::State& state) { VolleyInto(state, false); }
void BM_VolleyIntoSpecialBricks(benchmark::State& state) { VolleyInto(state, true); }
BENCHMARK(BM_VolleyIntoPlainBricks)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_VolleyIntoSpecialBricks)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SpecialOverPlainVolley)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace
