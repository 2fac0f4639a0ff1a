// The UI service and the battle's warning as the main scene builds them.
#include <string>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionSpawner.h"
#include "level/sections/LevelSectionWarningArea.h"
#include "shell/GameController.h"
#include "shell/presentation/SpawnEffect.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/FeedbackNotification.h"
#include "shell/ui/GenericPopup.h"
#include "shell/ui/ScreenTransitions.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Adds the UI service to the main scene fixture, whose harness, section and controller the tests
// below share.
class MainSceneUi : public MainSceneFixture {
 protected:
  // By default one brick of 50 health stands in column 4, row 12, with three balls to play. Two
  // steps pass before the service is looked up.
  void OpenBattle(const std::vector<BrickAt>& bricks = {{"brick-standard", 4, 12, 50}}) {
    Open(bricks, 3);
    harness.Step(2);
    ui = Service<UIService>::Get();
    ASSERT_NE(ui, nullptr);
  }
  // Not owned, and null until OpenBattle has run, so a test calls that first.
  UIService* ui = nullptr;
};

// Checks the resting state first, then runs the spinner, the popup and a toast in turn, and ends
// by searching the log for complaints from the whole run.
TEST_F(MainSceneUi, TheSceneBuildsTheUiServiceWithItsStackPopupTransitionsSpinnerAndToasts) {
  OpenBattle();
  ViewStack* stack = ui->ViewStack();
  ASSERT_NE(stack, nullptr);
  // The stack the UI service holds is not registered as a service here: withScreens keeps its
  // default of false, so ui->ViewStack() is the way to reach it.
  EXPECT_EQ(Service<ViewStack>::Get(), nullptr) << "no battle screens are attached in this scene";
  EXPECT_TRUE(stack->HasViewModel<GenericPopup>());
  EXPECT_TRUE(stack->HasViewModel<CircleScreenTransitionViewModel>());
  EXPECT_TRUE(stack->HasViewModel<ScreenTransitionViewModel>());
  EXPECT_EQ(ui->GenericPopup(), stack->GetViewModel<GenericPopup>());
  ASSERT_NE(ui->Canvas(), nullptr);
  UIScreenTransitions* transitions = ui->UIScreenTransitions();
  ASSERT_NE(transitions, nullptr);
  EXPECT_NE(transitions->_blackScreenTransition.Get(), nullptr);
  EXPECT_NE(transitions->_whiteScreenTransition.Get(), nullptr);
  EXPECT_NE(transitions->_cloudTransition.Get(), nullptr);
  ASSERT_NE(transitions->_loadingInfoContainer.Get(), nullptr);
  EXPECT_FALSE(transitions->_loadingInfoContainer->activeSelf()) << "hidden until a teleport loads";
  ASSERT_NE(ui->_loadingSpinnerCanvasGroup.Get(), nullptr);
  EXPECT_FALSE(ui->_loadingSpinnerCanvasGroup->gameObject().activeSelf());

  // The state is read 0.6 seconds after each call, not at once, which leaves time for a gradual
  // change.
  ui->ShowSpinner();
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(ui->_loadingSpinnerCanvasGroup->gameObject().activeSelf());
  ui->HideSpinner();
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(ui->_loadingSpinnerCanvasGroup->gameObject().activeSelf());

  // A counter instead of a flag, so a callback that ran twice would show as 2. No step follows the
  // press, so the callback has to run inside OnOKPressed.
  int confirmed = 0;
  ui->ShowConfirmationPopup("Leave?", "The quest ends here.", nullptr, [&] { ++confirmed; });
  EXPECT_TRUE(ui->GenericPopup()->Showing());
  ui->GenericPopup()->OnOKPressed();
  EXPECT_EQ(confirmed, 1);

  ui->ShowFeedbackNotification("Saved");
  auto toasts = ui->GetComponentsInChildren<FeedbackNotification>(true);
  // Asserted because front() on an empty list is undefined.
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts.front()->_text->text, "Saved");
  harness.StepSeconds(5.0f);
  EXPECT_TRUE(ui->GetComponentsInChildren<FeedbackNotification>(true).empty()) << "the toast removed itself";
  // The tag opens the service's own error text, as in the test without a circle screen below, so
  // such an error from an earlier step fails here.
  EXPECT_FALSE(harness.log().Contains("[UIService]")) << harness.log().Dump();
}

// The circle shows as soon as the call returns, the callback is still pending after 0.5 seconds
// and has run once by 1.5 seconds in total. The screen then stays up until Hide is called.
TEST_F(MainSceneUi, TheCircleClosesOnTheHeroThenCallsBackAndStaysClosed) {
  OpenBattle();
  auto* circle = ui->ViewStack()->GetViewModel<CircleScreenTransitionViewModel>();
  ASSERT_FALSE(circle->gameObject().activeSelf());
  int completed = 0;
  ui->AwaitForCircleTransitionToPlayerPosition(0, [&] { ++completed; });
  EXPECT_TRUE(circle->gameObject().activeSelf());
  harness.StepSeconds(0.5f);
  EXPECT_EQ(completed, 0);
  harness.StepSeconds(1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(circle->gameObject().activeSelf());
  circle->Hide();
  harness.StepSeconds(1.0f);
  EXPECT_FALSE(circle->gameObject().activeSelf());
}

// A flow that waits on the circle (a teleport after it closes) must go on without one.
TEST_F(MainSceneUi, WithoutACircleScreenTheWaitSaysSoAndStillCallsBack) {
  OpenBattle();
  // Taking the screen off the stack is what makes the service's lookup come back empty in the two
  // calls below.
  ui->ViewStack()->RemoveFromStack(ui->ViewStack()->GetViewModel<CircleScreenTransitionViewModel>());
  int completed = 0;
  ui->AwaitForCircleTransitionToWorldPosition({1, 0, 1}, 0.2f, [&] { ++completed; });
  // Nothing is stepped between the call and this check, so the callback must run before the call
  // returns; a waiting flow is not left hanging.
  EXPECT_EQ(completed, 1);
  ui->AwaitForCircleTransitionToPlayerPosition(0, [&] { ++completed; });
  EXPECT_EQ(completed, 2);
  EXPECT_TRUE(
      harness.log().Has(engine::LogLevel::Error, "[UIService] Circle transition failed: no circle transition screen"));
}

TEST_F(MainSceneUi, TheSpawnEffectTemplatesBringABrickIntoTheRunningBattle) {
  OpenBattle();
  LevelSection& section = Section();
  // Both effects run in the same battle, one after the other, so the second brick arrives on a
  // board that already holds the first.
  for (const char* name : {cDropInSpawnEffectTemplate, cSummonFromGroundSpawnEffectTemplate}) {
    SCOPED_TRACE(name);
    // Converting one side to std::string compares the characters; two plain char pointers would
    // compare addresses.
    const bool dropIn = name == std::string(cDropInSpawnEffectTemplate);
    // Row 10 for the drop and row 8 for the summon, both in column 2, so the two bricks do not
    // share a cell with each other or with the opening brick at column 4, row 12.
    const engine::Vector3Int cell{2, 0, dropIn ? 10 : 8};
    SpawnEffectBase* made = section.Spawner()->SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
        engine::TemplateRef{name}, "brick-standard", 20.0f, cell, dropIn ? SpawnMode::DropIn : SpawnMode::FromGround,
        LevelSectionSpawner::StackMode::NoStack, false);
    auto* effect = dynamic_cast<SpawnEffect*>(made);
    ASSERT_NE(effect, nullptr) << harness.log().Dump();
    auto* brick = dynamic_cast<Brick*>(effect->Damageable());
    ASSERT_NE(brick, nullptr);
    // Held as a Ref because many steps follow: it can be tested for whether the brick is still
    // there, which the raw pointer cannot.
    engine::Ref<Brick> newcomer(brick);
    // The test starts the routine itself and then steps until the effect reports that it has
    // finished, with a further second before the brick is examined.
    effect->StartRoutine(effect->SpawnBrickEffect(0.3f));
    ASSERT_TRUE(harness.StepUntil([&] { return effect->IsFinished(); }, 120));
    harness.StepSeconds(1.0f);
    ASSERT_TRUE(newcomer);
    EXPECT_FALSE(newcomer->IsBeingSpawned());
    EXPECT_TRUE(newcomer->Model()->activeInHierarchy());
    // The cell lookup must give back this very brick, which shows it has joined the board and is
    // not merely visible.
    EXPECT_EQ(BrickAtCell(cell.x, cell.z), newcomer.Get());
  }
}

// Before the enemies act on the next turn the player sees that a brick will strike: the
// overlay is up once the roll has brought a brick onto the front row, and down again when
// none stands there.
TEST_F(MainSceneUi, TheWarningShowsWhenTheRollBringsABrickOntoTheFrontRowAndGoesWithIt) {
  // The two bricks stand three rows apart so that they do not reach the front together. If a turn
  // moves them one row, the second is at front + 3 when the first arrives and at front + 2 after
  // the last turn.
  OpenBattle({{"brick-standard", 8, 10, 5000}, {"brick-standard", 0, 13, 5000}});
  LevelSection& section = Section();
  LevelSectionWarningArea* area = section.WarningArea();
  ASSERT_NE(area, nullptr);
  EXPECT_FALSE(area->gameObject().activeSelf());
  const int front = section.Bounds()->GetBoundsGenerator()->PlayableAreaBoundsIntLocal().position.z;
  // Guarantees that the loop below runs at least once, so the warning is checked as hidden before
  // it is checked as shown.
  ASSERT_LT(front, 10);
  engine::Ref<Brick> first(BrickAtCell(8, 10));
  engine::Ref<Brick> second(BrickAtCell(0, 13));
  ASSERT_TRUE(first && second);

  // Starts a turn and steps until the controller says it is over; the result is false if that does
  // not happen within the limit.
  auto playTurn = [&] {
    Controller().StartGameTurn(section, 1);
    return harness.StepUntil([&] { return !Controller().GameTurnRunning(); }, 3000);
  };
  // Reads the brick's row after each turn instead of counting turns. The loop also ends if the
  // brick is gone, which the assertion after it tells apart from an arrival.
  while (first && first->GridPosition().z > front) {
    EXPECT_FALSE(area->IsShowing()) << "row " << first->GridPosition().z;
    ASSERT_TRUE(playTurn());
  }
  ASSERT_TRUE(first);
  EXPECT_TRUE(area->IsShowing());
  EXPECT_TRUE(area->gameObject().activeSelf());
  // IsShowing is already true when the turn ends, while the alpha is checked after time for the
  // fade.
  harness.StepSeconds(0.6f);
  auto* renderer = area->_meshRenderer.Get();
  ASSERT_NE(renderer, nullptr);
  EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_Alpha"), 1.0f) << "faded fully in";

  // Empties the front row without waiting for a strike; the next turn then has to find that the
  // warning no longer applies.
  first->InstantKill();
  harness.Step(2);
  ASSERT_TRUE(playTurn());
  ASSERT_TRUE(second);
  // Confirms that the second brick is still behind the front row, so a hidden warning is the right
  // result on the next line.
  EXPECT_GT(second->GridPosition().z, front);
  EXPECT_FALSE(area->IsShowing());
  harness.StepSeconds(0.6f);
  // IsShowing goes false first and the object is switched off later, so this is read after time
  // for the fade out.
  EXPECT_FALSE(area->gameObject().activeSelf()) << "faded out and put away";
}

}  // namespace
}  // namespace ShellTest
