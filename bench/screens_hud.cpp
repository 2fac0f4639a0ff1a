// One offscreen frame of the battle view on Mesa's software OpenGL at 1280 x 720, with and
// without the full HUD over it (health, ball counter, pause button, battle bar with its
// ability and charge buttons, the round alert, the player's health bar): the HUD's share of
// a frame is the difference. Set QUENZO_BENCH_PNG=FILE to look at the frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <optional>

#include "app/GameSettings.h"
#include "engine/backend/GlContext.h"
#include "engine/backend/GlRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/Service.h"
#include "screens/BattleScreens.h"
#include "screens/ScreenLinks.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/InGameViewModel.h"

using namespace engine;

namespace {

// One size serves the frame target, the Screen that the UI is laid out for, and the draw and
// read-back calls, so all of them change together here.
constexpr int cWidth = 1280, cHeight = 720;

// Fixed answers for the HUD to read, with actions that do nothing, so no frame can change what the
// next one shows. The health figures, 740 of 1000, are the same ones BuildHud gives the health
// bar; change them in both places.
struct BenchCharacter : Quenzo::HudCharacter {
  float PlayerHealth() const override { return 740; }
  int CharacterMaxHealth() const override { return 1000; }
  int EquippedProjectileCount() const override { return 12; }
  int TotalBallsToEquip() const override { return 12; }
  int HitsThisTurn() const override { return 37; }
  int TotalPointsThisTurnNewMetaMode() const override { return 0; }
  void ReturnProjectilesToPlayer() override {}
  float ChargeAbilityPercent() const override { return 0.6f; }
  void UseChargeAblity() override {}
  std::optional<int> OwnedAbilityCount(const Quenzo::AbilityConfig&) const override { return 2; }
  void UseStackableAbility(const Quenzo::AbilityConfig&) override {}
  bool HasActiveSection() const override { return true; }
  bool HasAliveEnemiesInsideSection() const override { return true; }
  bool IsInOverworld() const override { return false; }
};

// A battle that stays as it is: in progress, not paused, at time scale 1, on level 2 of 5 with no
// boss. The empty actions keep a call from the HUD from ending or moving the quest during the
// measurement.
struct BenchFlow : Quenzo::QuestFlow {
  bool IsGameInProgress() const override { return true; }
  bool IsSectionInProgress() const override { return true; }
  bool IsPaused() const override { return false; }
  float TimeScale() const override { return 1; }
  void PauseGame(bool, float) override {}
  void QuestAbandoned() override {}
  void QuestFailed() override {}
  void QuestFinished() override {}
  void LevelCompleted() override {}
  void RevivePlayer(float, bool) override {}
  void TeleportToOverworldFromQuest(bool, bool) override {}
  void TeleportToQuestGate(int, bool) override {}
  void ResetCurrentPointsInLevel() override {}
  int QuestNumber() const override { return 1; }
  int CurrentLevelInQuest() const override { return 2; }
  int TotalLevelsInQuest() const override { return 5; }
  bool IsPlayerOnFinalQuestLevel() const override { return false; }
  bool IsBossLevel(int) const override { return false; }
  int CurrentQuestLevelStars() const override { return 1; }
  int CurrentQuestLevelPoints() const override { return 900; }
  int TotalStarsForQuest() const override { return 3; }
  int FurthestQuestCompleteNumber() const override { return 0; }
  int NumberOfTimesRevivedDuringCurrentQuest() const override { return 0; }
  int CurrentOverallLevelNewMeta() const override { return 2; }
};

// Each shape is an object with its own renderer, while the material is shared by pointer among all
// the shapes handed the same one.
void AddShape(PrimitiveType type, Vector3 at, Vector3 scale, const std::shared_ptr<Material>& m) {
  auto* go = GameObject::Create("shape");
  go->AddComponent<MeshFilter>()->mesh = type;
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
  go->transform().SetPosition(at);
  go->transform().SetLocalScale(scale);
}

std::shared_ptr<Material> Colored(Color c) {
  auto m = std::make_shared<Material>();
  m->SetColor(c);
  return m;
}

// 120 bricks, 16 walls, 12 balls, the character and the board, with the aiming line.
void BuildScene() {
  // The camera sits 14 up and looks 11 ahead along z, so it sees the board from about 52 degrees
  // above the horizontal.
  auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  cam->transform().SetPosition({0, 14, -9});
  cam->transform().LookAt({0, 0, 2});
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color{0.12f, 0.14f, 0.2f, 1};
  AddShape(PrimitiveType::Box, {0, -0.6f, 2}, {12, 0.2f, 16}, Colored({0.25f, 0.35f, 0.3f}));
  auto brick = Colored({0.8f, 0.45f, 0.25f});
  // Columns run from x = -5.5 to 5.5 and rows from z = 3.5 to 11.6 (3.5 + 9 * 0.9), all 120 with
  // the one brick material.
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 12; ++col)
      AddShape(PrimitiveType::Box, {-5.5f + col, 0, 3.5f + row * 0.9f}, {0.9f, 0.8f, 0.8f}, brick);
  auto wall = Colored({0.35f, 0.3f, 0.4f});
  // Each pass places a facing pair at x = -6.5 and 6.5, just outside the outermost brick columns,
  // with z going from -5 to 9.
  for (int i = 0; i < 8; ++i) {
    AddShape(PrimitiveType::Box, {-6.5f, 0, -5 + i * 2.0f}, {0.6f, 1.2f, 1.9f}, wall);
    AddShape(PrimitiveType::Box, {6.5f, 0, -5 + i * 2.0f}, {0.6f, 1.2f, 1.9f}, wall);
  }
  auto ball = Colored({0.95f, 0.95f, 0.85f});
  // The balls lie on a diagonal from (-3, -2) to (2.5, 2.4) in x and z, short of the first brick
  // row at z = 3.5.
  for (int i = 0; i < 12; ++i)
    AddShape(PrimitiveType::Sphere, {-3 + i * 0.5f, 0, -2 + i * 0.4f}, {0.35f, 0.35f, 0.35f}, ball);
  AddShape(PrimitiveType::Capsule, {0, 0.4f, -4}, {0.8f, 0.6f, 0.8f}, Colored({0.3f, 0.5f, 0.95f}));
  auto* aim = GameObject::Create("Aim")->AddComponent<LineRenderer>();
  // Three points make one bend: from the character's place at z = -4 out to the left, then back
  // across to the right among the bricks.
  aim->SetPositions({{0, 0, -4}, {-4, 0, 1}, {1, 0, 6}});
  aim->startWidth = aim->endWidth = 0.12f;
}

// Called after the character and flow are registered as services and the screen size is set, so
// the screens are built with both in place.
void BuildHud(Harness& h) {
  Quenzo::BattleScreens screens = Quenzo::BuildBattleScreens();
  screens.hud->Show();
  screens.hud->BattleBegin();
  screens.healthBar->Init(nullptr, 1000, {});
  screens.healthBar->ShowHealthBar(true, 740);
  h.Step(60);  // fades and slides settled
  // The turn ends only after the settling steps, so just two steps, this one and the caller's,
  // pass between it and the first draw.
  screens.hud->SectionTurnEnd(2);
  h.Step();
}

// The argument picks the variant: 0 draws the scene alone, 1 adds the HUD. Everything up to the
// loop is untimed setup.
void BM_OffscreenBattleFrameWithHud(benchmark::State& state) {
  Log::SetConsoleEnabled(false);
  Application::Configure(Quenzo::GameSettings());
  Harness h(true);
  auto context = OffscreenContext::Create();
  GlRenderer renderer;
  FrameTarget target;
  // The order matters: the renderer and target need a current context, and the short circuit
  // leaves them untouched without one. Returning here is still ahead of the registrations, so
  // there is nothing to undo.
  if (!context || !renderer.Init() || !target.Resize(cWidth, cHeight)) {
    state.SkipWithError("no offscreen OpenGL");
    return;
  }
  Screen::SetSize(cWidth, cHeight);
  BenchCharacter character;
  BenchFlow flow;
  // The services hold the addresses of locals, which is why both are unregistered before the
  // function returns.
  Quenzo::Service<Quenzo::HudCharacter>::Register(&character);
  Quenzo::Service<Quenzo::QuestFlow>::Register(&flow);
  BuildScene();
  if (state.range(0)) BuildHud(h);
  h.Step();
  renderer.Render(target.id(), cWidth, cHeight);  // the text textures are made once
  // Waits for the warm-up draw to finish, so that its work is not charged to the first timed
  // frame.
  glFinish();
  for (auto _ : state) {
    h.Step();  // the HUD's own per-frame work and the UI layout
    renderer.Render(target.id(), cWidth, cHeight);
    // GL calls may return before the drawing is done; without this wait the time would cover
    // little more than issuing them.
    glFinish();
  }
  state.SetLabel(state.range(0) ? "scene and HUD" : "scene only");
  // Read back after the loop, so the timing is unaffected and the picture is the last frame drawn.
  // Both variants use the same path.
  if (const char* png = std::getenv("QUENZO_BENCH_PNG")) WritePng(png, renderer.ReadPixels(cWidth, cHeight));
  Quenzo::Service<Quenzo::HudCharacter>::Unregister(&character);
  Quenzo::Service<Quenzo::QuestFlow>::Unregister(&flow);
}
// Real time is reported because the software rasteriser may draw on threads of its own, which the
// benchmark thread's CPU time would leave out.
BENCHMARK(BM_OffscreenBattleFrameWithHud)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
