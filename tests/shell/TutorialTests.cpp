/*
 * Exercises the tutorial lessons, their screens and the pointer volumes on a small scene built by
 * hand, without booting the game. The fixture wires the service to its two lessons and puts the
 * tutorial screen on the view stack; the tests then start and end lessons and step the harness,
 * because routines carry the lessons on from frame to frame. Several tests turn on one rule:
 * ending the aiming lesson takes effect at once, yet its routine ends it a second time a step
 * later, and that must not disturb whatever started in between.
 */
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "foundation/Service.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/UIService.h"

namespace ShellUiTest {

namespace {

using Quenzo::TutorialType;

struct Tutorials : ::testing::Test {
  ScreenScene scene;
  // Refers into scene, so it has to be declared after it: members are initialised in declaration
  // order.
  engine::Harness& harness = scene.harness;
  Quenzo::UIService* ui = nullptr;
  Quenzo::TutorialService* service = nullptr;
  Quenzo::TutorialViewModel* screen = nullptr;

  // Components are added and their fields set inside one construction bracket, so the service,
  // both lessons and the screen are fully wired by the time EndConstruction is called.
  void SetUp() override {
    engine::World::Current().BeginConstruction();
    ui = scene.canvas->AddComponent<Quenzo::UIService>();
    ui->_viewStack = scene.stack;
    engine::GameObject* screenObject = ScreenScene::Panel("Tutorial", &scene.stack->transform());
    screen = screenObject->AddComponent<Quenzo::TutorialViewModel>();
    auto* hand = ScreenScene::Panel("Hand", &screenObject->transform());
    screen->_aimingTutorialUI = hand->AddComponent<Quenzo::AimingTutorialUI>();
    engine::GameObject* tutorials = engine::GameObject::Create("Tutorials");
    service = tutorials->AddComponent<Quenzo::TutorialService>();
    service->_aimingTutorial = tutorials->AddComponent<Quenzo::AimingTutorial>();
    service->_aimingTutorial->_type = TutorialType::Aiming;
    service->_heldAbilityTurotial = tutorials->AddComponent<Quenzo::HeldAbilityTutorial>();
    service->_heldAbilityTurotial->_type = TutorialType::HeldAbility;
    engine::World::Current().EndConstruction();
    // The screen starts hidden, so a test that finds it active knows that a lesson opened it.
    screenObject->SetActive(false);
    scene.stack->PushViewModel(screen);
    harness.Step();
  }
};

TEST_F(Tutorials, TheActiveTypeIsNoneBeforeAndRightAfterALesson) {
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::None);
  service->StartAimingTutorial();
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::Aiming);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_TRUE(screen->AimingTutorialUI()->gameObject().activeSelf());
  service->EndActiveTutorial();
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::None);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

// EndTutorial runs the callback before it returns, and the routine still in flight runs it once
// more, so the count goes 0, 1, 2 and then stays. A callback given to StartTutorial must therefore
// stand being called twice.
TEST_F(Tutorials, TheEndCallbackRunsAgainAtTheHandRoutinesNextStep) {
  int ended = 0;
  Quenzo::AimingTutorial& aiming = *service->AimingTutorial();
  aiming.StartTutorial([&] { ++ended; });
  aiming.EndTutorial();
  EXPECT_EQ(ended, 1);
  harness.Step(2);
  EXPECT_EQ(ended, 2);
  harness.Step(5);
  EXPECT_EQ(ended, 2);
}

// The fixture registers no battle bar, so the lesson finds no button to point at. It logs the
// error but does not end itself: the type stays HeldAbility until something else ends the lesson,
// and the hand stays hidden.
TEST_F(Tutorials, WithoutABombButtonTheHeldAbilityLessonLogsAndStaysActive) {
  service->StartHeldAbilityTutorial();
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Unable to start held ability tutorial, button is null"));
  harness.Step(3);
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::HeldAbility);
  EXPECT_FALSE(screen->AimingTutorialUI()->gameObject().activeInHierarchy());
}

// Entering the first volume activates the second at once, while the first needs time to go: it is
// inactive after 0.6 seconds, by when the second pointer is fully opaque.
TEST_F(Tutorials, AChainOfVolumesLeadsFromOnePointerToTheNext) {
  auto make = [](const std::string& id, const std::string& next, bool active) {
    auto* go = engine::GameObject::Create("Volume" + id);
    auto* volume = go->AddComponent<Quenzo::TutorialActionVolume>();
    volume->_pointerCanvasGroup = go->AddComponent<engine::CanvasGroup>();
    Quenzo::TutorialActionVolumeData data;
    data.ActiveByDefault = active;
    data.ID = id;
    // An empty next leaves the field unset, which marks the end of the chain.
    if (!next.empty()) data.TutorialVolumeIDToActivate = next;
    volume->Init(data);
    return volume;
  };
  auto* first = make("a", "b", true);
  auto* second = make("b", "", false);
  EXPECT_FALSE(second->gameObject().activeSelf());
  // The volumes are joined by hand here; the ID in the data is just a name, and this call supplies
  // the actual object to activate.
  first->AssignTutorialActionVolumeToActivate(second);
  first->VolumeEnter();
  EXPECT_TRUE(second->gameObject().activeSelf());
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(second->_pointerCanvasGroup->alpha, 1);
}

// The lesson's object is inactive once the component has been added, so it needs Show before it
// can be seen. The touch lands near a corner of the screen to show that its place does not matter.
TEST_F(Tutorials, TheJoystickLessonClosesOnTheFirstTouchAnywhere) {
  engine::GameObject* go = ScreenScene::Panel("Joystick", &scene.canvas->transform());
  auto* lesson = go->AddComponent<Quenzo::JoystickTutorialUI>();
  EXPECT_FALSE(go->activeSelf());
  lesson->Show();
  harness.Step();
  EXPECT_TRUE(lesson->Showing());
  scene.Tap({10, 10});
  EXPECT_FALSE(lesson->Showing());
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(Tutorials, HidingTheHighlightTwiceStartsItsClosingOnce) {
  engine::World::Current().BeginConstruction();
  engine::GameObject* go = ScreenScene::Panel("Highlight", &scene.stack->transform());
  auto* mask = ScreenScene::Panel("Mask", &go->transform(), {540, 960}, {2000, 2000});
  auto* highlight = go->AddComponent<Quenzo::ScreenTutorialViewModel>();
  highlight->_maskImage = mask->AddComponent<engine::Image>();
  highlight->_transitionParent = go->GetComponent<engine::RectTransform>();
  engine::World::Current().EndConstruction();
  // Shrunk only after construction, when the mask was 2000 wide. The last check expects the
  // closing to open the hole back to 2000, not to the 10 it starts from here.
  mask->GetComponent<engine::RectTransform>()->sizeDelta = {10, 10};
  highlight->Hide();
  harness.StepSeconds(0.5f);
  highlight->Hide();  // would restart the open from where it is
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FLOAT_EQ(mask->GetComponent<engine::RectTransform>()->sizeDelta.x, 2000);
}

// Starting a lesson ends the one that is running. The aiming lesson's late second end then arrives
// while HeldAbility is active, and it may clear the active type only if that type is still its
// own.
TEST_F(Tutorials, StartingALessonWhileAnotherRunsEndsTheOtherAndItsEndLeavesTheNewOneActive) {
  service->StartAimingTutorial();
  service->StartHeldAbilityTutorial();
  EXPECT_FALSE(service->AimingTutorial()->TutorialRunning());
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::HeldAbility);
  // The aiming lesson's routine ends it once more at its next step.
  harness.Step(3);
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::HeldAbility);
  EXPECT_TRUE(service->HeldAbilityTutorial()->TutorialRunning());
}

// Here the old run and the new one have the same type, so comparing types cannot tell a late end
// of the first from an end of the second. The lesson must survive the stale one and still obey a
// real EndActiveTutorial afterwards.
TEST_F(Tutorials, TheRepeatedEndNeverClearsTheSameLessonStartedAgain) {
  service->StartAimingTutorial();
  service->EndActiveTutorial();
  service->StartAimingTutorial();
  harness.Step(3);
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::Aiming);
  EXPECT_TRUE(screen->AimingTutorialUI()->gameObject().activeInHierarchy());
  service->EndActiveTutorial();
  harness.Step(2);
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::None);
}

// A hit needs the ray to go down to the plane. From (0, 4, -4) along (0, -1, 1) it falls 4 and
// moves 4 forward, which gives the origin. A slope of -1e-8 would meet the ground some 400 million
// units away and counts as a miss, as does a plane that lies behind the ray's start.
TEST(TutorialHand, AGroundPointOnlyWhereTheRayMeetsTheGroundInFront) {
  const engine::Plane ground(engine::Vector3::up, engine::Vector3::zero);
  struct Case {
    const char* name;
    engine::Ray ray;
    bool hits;
    engine::Vector3 at;
  };
  const Case cases[] = {
      {"down from above", {{2, 10, 3}, {0, -1, 0}}, true, {2, 0, 3}},
      {"slanting down", {{0, 4, -4}, {0, -1, 1}}, true, {0, 0, 0}},
      {"parallel", {{0, 4, 0}, {0, 0, 1}}, false, {}},
      {"all but parallel", {{0, 4, 0}, {0, -1e-8f, 1}}, false, {}},
      {"behind the camera", {{0, 4, 0}, {0, 1, 1}}, false, {}},
  };
  for (const Case& c : cases) {
    const auto point = Quenzo::Tutorial::GroundPoint(c.ray, ground);
    // Stops at the first wrong answer and names the case; for the misses the at field is never
    // read.
    ASSERT_EQ(point.has_value(), c.hits) << c.name;
    if (point) {
      EXPECT_NEAR(point->x, c.at.x, 1e-4f) << c.name;
      EXPECT_NEAR(point->y, c.at.y, 1e-4f) << c.name;
      EXPECT_NEAR(point->z, c.at.z, 1e-4f) << c.name;
    }
  }
}

// Two bomb buttons on the bar: the lesson points at the later one.
struct TwoBombs : Quenzo::BattleBarTutorialTarget {
  engine::RectTransform* first = nullptr;
  engine::RectTransform* second = nullptr;
  bool reset = false;
  // The entry between the bombs has another id and a null rect, so the lesson has to match by id
  // and keep the last match.
  std::vector<AbilityButton> AbilityButtons() const override {
    return {{"ability-bomb", first}, {"ability-rocket-clear-row", nullptr}, {"ability-bomb", second}};
  }
  void SetBattleBarToDefaultScrollPosition() override { reset = true; }
};

TEST_F(Tutorials, TheHighlightGoesToTheLastBombButtonAndAZeroDelayMovesAtOnce) {
  engine::World::Current().BeginConstruction();
  engine::GameObject* go = ScreenScene::Panel("Highlight", &scene.stack->transform());
  auto* mask = ScreenScene::Panel("Mask", &go->transform(), {0, 0}, {2000, 2000});
  // The hole moves about the screen's centre, as the game builds it.
  mask->GetComponent<engine::RectTransform>()->anchorMin = {0.5f, 0.5f};
  mask->GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.5f};
  auto* highlight = go->AddComponent<Quenzo::ScreenTutorialViewModel>();
  highlight->_maskImage = mask->AddComponent<engine::Image>();
  highlight->_transitionParent = go->GetComponent<engine::RectTransform>();
  TwoBombs bar;
  bar.first = ScreenScene::Panel("BombA", &scene.canvas->transform(), {200, 200}, {100, 100})
                  ->GetComponent<engine::RectTransform>();
  bar.second = ScreenScene::Panel("BombB", &scene.canvas->transform(), {800, 300}, {100, 100})
                   ->GetComponent<engine::RectTransform>();
  engine::World::Current().EndConstruction();
  go->SetActive(false);
  scene.stack->PushViewModel(highlight);
  // The bar is a local variable, so the service slot must let go of it before the test returns.
  // Only EXPECT checks stand between here and Unregister, so no failed check can leave early and
  // skip it.
  Quenzo::Service<Quenzo::BattleBarTutorialTarget>::Register(&bar);
  service->StartHeldAbilityTutorial();
  EXPECT_TRUE(bar.reset);
  harness.StepSeconds(3);
  // Compared in screen space, because the mask and the button hang under different parents and
  // their local positions do not share an origin.
  const engine::Rect hole = mask->GetComponent<engine::RectTransform>()->screenRect();
  const engine::Rect target = bar.second->screenRect();
  EXPECT_NEAR(hole.center().x, target.center().x, 1);
  EXPECT_NEAR(hole.center().y, target.center().y, 1);
  Quenzo::Service<Quenzo::BattleBarTutorialTarget>::Unregister(&bar);

  // Delay 0: the hole shrinks from where it is, without opening to its full size first.
  auto* rect = mask->GetComponent<engine::RectTransform>();
  rect->sizeDelta = {300, 300};
  highlight->StartRoutine(highlight->TransitionInScreenSpaceTarget(bar.first, 0, 0, 0, nullptr, false));
  // Tracks the widest the hole gets over 90 frames. An opening to full size first would push this
  // far above the 300 it starts from; the hole should settle at 105, a little wider than the
  // 100-wide button.
  float widest = 0;
  for (int frame = 0; frame < 90; ++frame) {
    harness.Step();
    widest = std::max(widest, rect->sizeDelta.x);
  }
  EXPECT_LE(widest, 300);
  EXPECT_NEAR(rect->sizeDelta.x, 105, 1);
}

}  // namespace
}  // namespace ShellUiTest
