// The companions' side of a turn on a full 10 x 14 board: six sidekicks, one of each
// kind, play their end-of-turn attacks while every frame is timed; then the four
// abilities are used one after another.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/GameSettings.h"
#include "combat/Character.h"
#include "config/AbilityConfig.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "level/objects/Brick.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/SidekickManager.h"
#include "loadout/SidekickTemplates.h"
#include "shell/GameController.h"
#include "support/battle/Board.h"
#include "support/battle/Content.h"

namespace {

// Runs during static initialisation, before any benchmark body. The comma expression exists only
// to make the call from an initialiser, so the value is never read.
[[maybe_unused]] const bool gConfigured = (engine::Application::Configure(Quenzo::GameSettings()), true);

using Clock = std::chrono::steady_clock;

// The element is filled through Read from a small JSON object, and Init comes last, when the skill
// already has its ID and its element.
std::shared_ptr<Quenzo::SkillConfig> SidekickSkill(const char* id, const char* prefab) {
  auto skill = std::make_shared<Quenzo::SkillConfig>();
  skill->UniqueID = id;
  auto element = std::make_shared<Quenzo::SidekickEquipableSkillElementConfig>();
  element->Read(nlohmann::json{{"EquipableSkillPrefab", prefab}, {"HasPrefab", true}});
  skill->SetSkillElements({element});
  skill->Init();
  return skill;
}

// Each iteration builds a new world with the timer paused. The sums and worst values live outside
// the loop, so a worst value is the worst of all iterations, not a mean.
void BM_SixSidekicksAndFourAbilitiesOnAFullBoard(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  double worstFrameMs = 0, sumFrameMs = 0, worstAbilityMs = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine::testing::Harness harness(true);
    CombatTest::InstallContent();
    Quenzo::RegisterSidekickTemplates();
    CombatTest::Board board({10, 14});
    // Fills z 4..13 across all ten columns, 100 bricks, and leaves the four rows nearest the
    // player's side free.
    for (int x = 0; x < 10; ++x)
      for (int z = 4; z < 14; ++z) board.AddBrick({x, 0, z}, 100000);
    board.Controller().SetGameInProgress(true);
    auto* sidekicks = board.Player().gameObject().AddComponent<Quenzo::SidekickManager>();
    sidekicks->InitPart(board.Player());
    std::vector<std::shared_ptr<Quenzo::SkillConfig>> skills;
    // The first entry spells out std::pair so that the list's type can be deduced; the others take
    // it from there.
    for (auto [id, prefab] : {std::pair{"fly", "Sidekick-Fly"},
                              {"heart", "Sidekick-Heart"},
                              {"jelly", "Sidekick-Jellyfish"},
                              {"sponge", "Sidekick-Sponge"},
                              {"spore", "Sidekick-Spore"},
                              {"zeus", "Sidekick-ZeusHead"}}) {
      // The skill is passed on by reference, so the vector keeps every config alive through the
      // turn.
      skills.push_back(SidekickSkill(id, prefab));
      sidekicks->SkillLevelGranted(*skills.back(), 1);
    }
    auto* abilities = board.Player().gameObject().AddComponent<Quenzo::CharacterAbilities>();
    abilities->InitPart(board.Player());
    std::vector<std::shared_ptr<Quenzo::AbilityConfig>> configs;
    for (const char* id :
         {"ability-rocket-clear-row", "ability-shield", "ability-enemy-magic-attack", "ability-bomb"}) {
      auto config = std::make_shared<Quenzo::AbilityConfig>();
      config->UniqueID = id;
      // The ability is entered straight into the owned map with a count of one, which the single
      // use below needs. The key is a raw pointer, so configs has to hold the shared pointer for
      // as long as the map is used.
      abilities->_ownedAbilities[config.get()] = 1;
      configs.push_back(config);
    }
    // Ten untimed frames let the new objects settle, so their first updates do not show up as the
    // worst frame.
    harness.Step(10);
    state.ResumeTiming();

    // Keeps the order of a turn: the balls are fired first, then the end-of-turn attacks start.
    sidekicks->PlayerFiredBalls();
    sidekicks->StartTurnEndSequences();
    // The cap of 2000 frames ends the loop even if an attack never reports that it is over.
    for (int guard = 0; guard < 2000 && sidekicks->SidekicksDoingEndOfTurnAttack(); ++guard) {
      const auto start = Clock::now();
      harness.Step();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      worstFrameMs = std::max(worstFrameMs, ms);
      sumFrameMs += ms;
      ++frames;
    }
    for (const auto& config : configs) {
      // Covers the use of the ability and the one frame after it. The next ability follows at
      // once, so its frame may include effects of the one before that are still running.
      const auto start = Clock::now();
      abilities->UseStackableAbility(*config);
      harness.Step();
      worstAbilityMs =
          std::max(worstAbilityMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    state.PauseTiming();
    CombatTest::ResetContent();
    state.ResumeTiming();
  }
  // Frames per iteration: 900 frames over 3 iterations give 300.
  state.counters["turn_frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  // Guards the division for a run in which no sidekick attacked and no frame was timed.
  state.counters["mean_frame_ms"] = frames > 0 ? sumFrameMs / static_cast<double>(frames) : 0;
  state.counters["worst_frame_ms"] = worstFrameMs;
  state.counters["worst_ability_frame_ms"] = worstAbilityMs;
}
BENCHMARK(BM_SixSidekicksAndFourAbilitiesOnAFullBoard)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
