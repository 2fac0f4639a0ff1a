#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "shell/ui/Tutorials.h"
#include "shell/ui/UIService.h"

namespace ShellUiTest {

namespace {

using Quenzo::TutorialType;

struct Tutorials : ::testing::Test {
  ScreenScene scene;
  engine::Harness& harness = scene.harness;
  Quenzo::UIService* ui = nullptr;
  Quenzo::TutorialService* service = nullptr;
  Quenzo::TutorialViewModel* screen = nullptr;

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

TEST_F(Tutorials, WithoutABombButtonTheHeldAbilityLessonLogsAndStaysActive) {
  service->StartHeldAbilityTutorial();
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Unable to start held ability tutorial, button is null"));
  harness.Step(3);
  EXPECT_EQ(service->ActiveTutorialType(), TutorialType::HeldAbility);
  EXPECT_FALSE(screen->AimingTutorialUI()->gameObject().activeInHierarchy());
}

TEST_F(Tutorials, AChainOfVolumesLeadsFromOnePointerToTheNext) {
  auto make = [](const std::string& id, const std::string& next, bool active) {
    auto* go = engine::GameObject::Create("Volume" + id);
    auto* volume = go->AddComponent<Quenzo::TutorialActionVolume>();
    volume->_pointerCanvasGroup = go->AddComponent<engine::CanvasGroup>();
    Quenzo::TutorialActionVolumeData data;
    data.ActiveByDefault = active;
    data.ID = id;
    if (!next.empty()) data.TutorialVolumeIDToActivate = next;
    volume->Init(data);
    return volume;
  };
  auto* first = make("a", "b", true);
  auto* second = make("b", "", false);
  EXPECT_FALSE(second->gameObject().activeSelf());
  first->AssignTutorialActionVolumeToActivate(second);
  first->VolumeEnter();
  EXPECT_TRUE(second->gameObject().activeSelf());
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(second->_pointerCanvasGroup->alpha, 1);
}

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
  mask->GetComponent<engine::RectTransform>()->sizeDelta = {10, 10};
  highlight->Hide();
  harness.StepSeconds(0.5f);
  highlight->Hide();  // would restart the open from where it is
  harness.StepSeconds(0.6f);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_FLOAT_EQ(mask->GetComponent<engine::RectTransform>()->sizeDelta.x, 2000);
}

}  // namespace
}  // namespace ShellUiTest
