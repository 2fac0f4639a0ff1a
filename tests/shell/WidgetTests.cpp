/*
 * Drives the UI widgets and screen transitions through a ScreenScene, with taps and stepped time
 * instead of mocks. A typical test builds panels under the scene's canvas or stack, fills the
 * widget's fields by hand, acts, then checks components and the log. The timed tests step to just
 * before and just after a moment, so their numbers depend on the widgets' own durations.
 * CircleTransition extends the common fixture with a hidden circle already pushed on the view
 * stack.
 */
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/ScreenTransitions.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace ShellUiTest {
namespace {

// The harness here is an alias of the scene's own, so stepping it moves the scene.
struct Widgets : ::testing::Test {
  ScreenScene scene;
  engine::Harness& harness = scene.harness;
};

TEST_F(Widgets, LinksOpenOnlyWhenTheGameWroteThemWithAnAllowedScheme) {
  struct Case {
    const char* authored;  // null: the text was set by a player
    const char* shown;
    bool opens;
  } cases[] = {
      {"Read <link=\"https://quenzo.example/terms\">the terms</link>", nullptr, true},
      {"Mail <link=\"mailto:help@quenzo.example\">us</link>", nullptr, true},
      {"Run <link=\"javascript:alert(1)\">this</link>", nullptr, false},
      {"Open <link=\"file:///etc/passwd\">it</link>", nullptr, false},
      {"Plain text", "Visit <link=\"https://evil.example\">my page</link>", false},
      {nullptr, "Visit <link=\"https://evil.example\">my page</link>", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown ? c.shown : c.authored);
    // The check below searches the whole log, so a link opened by an earlier case would count for
    // this one.
    harness.log().Clear();
    engine::GameObject* go = ScreenScene::Panel("Label", &scene.canvas->transform());
    go->AddComponent<engine::Image>();
    auto* label = go->AddComponent<engine::Text>();
    auto* opener = go->AddComponent<Quenzo::HyperLinkOpener>();
    if (c.authored) opener->SetAuthoredText(c.authored);
    // Writing to the label directly bypasses the opener. In the fifth case the opener then holds
    // an authored text that is no longer the one shown, and the link must stay shut even though
    // its scheme is https.
    if (c.shown) label->text = c.shown;
    scene.Tap({540, 960});
    EXPECT_EQ(harness.log().Contains("[Application] OpenURL"), c.opens) << harness.log().Dump();
    // Removed at once, so the next case's tap cannot land on this label.
    engine::DestroyImmediate(go);
  }
}

TEST_F(Widgets, ShadesMoveTowardsWhiteOrBlackAndSaturateBeyondOne) {
  const engine::Color c{0.2f, 0.4f, 0.6f, 0.5f};
  EXPECT_EQ(Quenzo::UIBase::ApplyShade(c, 2), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(Quenzo::UIBase::ApplyShade(c, -2), engine::Color(0, 0, 0, 1));
  // Each channel goes half of its remaining way to 1: red 0.2 + 0.8 * 0.5 = 0.6, and alpha 0.5 +
  // 0.5 * 0.5 = 0.75.
  const engine::Color half = Quenzo::UIBase::ApplyShade(c, 0.5f);
  EXPECT_FLOAT_EQ(half.r, 0.6f);
  EXPECT_FLOAT_EQ(half.a, 0.75f);
  // DarkenColor subtracts the amount, 0.5 - 0.25 = 0.25, where going a quarter of the way to black
  // would give 0.375. The result is opaque whatever the alpha was.
  const engine::Color darker = Quenzo::UIBase::DarkenColor({0.5f, 0.5f, 0.5f, 0.2f}, 0.25f);
  EXPECT_NEAR(darker.r, 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(darker.a, 1);
}

TEST_F(Widgets, ADropdownBeyondItsPoolLogsAndARefillReplacesTheListeners) {
  auto* dropdown = scene.canvas->AddComponent<Quenzo::UIDropdownButton>();
  std::vector<engine::Button*> buttons;
  for (int i = 0; i < 2; ++i) {
    engine::Button* b =
        ScreenScene::MakeButton("Item" + std::to_string(i), &scene.canvas->transform(), {200.0f + 300 * i, 300});
    auto* item = b->gameObject().AddComponent<Quenzo::UIButton>();
    item->_button = b;
    item->_buttonText = b->GetComponentInChildren<engine::Text>(true);
    dropdown->_dropdownButtons.emplace_back(item);
    buttons.push_back(b);
  }
  std::vector<std::string> pressed;
  dropdown->Init();
  dropdown->ShowButton("A", Quenzo::UIButton::Color::Red, [&] { pressed.push_back("A"); });
  dropdown->ShowButton("B", Quenzo::UIButton::Color::Red, [&] { pressed.push_back("B"); });
  // The pool holds two buttons, so the third request is only logged and the used count stays at 2.
  dropdown->ShowButton("C", Quenzo::UIButton::Color::Red, [&] { pressed.push_back("C"); });
  EXPECT_TRUE(
      harness.log().Has(engine::LogLevel::Error,
                        "Can not create dropdown button 'C' as the dropdown only has '2' buttons avalible for use"));
  EXPECT_EQ(dropdown->ButtonsUsed(), 2);

  // A second Init hides the pool and starts again from the first button, so "D" lands where "A"
  // was.
  dropdown->Init();
  EXPECT_FALSE(buttons[1]->gameObject().activeSelf());
  dropdown->ShowButton("D", Quenzo::UIButton::Color::Grey, [&] { pressed.push_back("D"); });
  scene.Tap({200, 300});
  // Exactly one entry shows that A's listener was dropped; had it stayed, the tap would have
  // recorded "A" as well.
  EXPECT_EQ(pressed, std::vector<std::string>{"D"});
}

TEST_F(Widgets, AToggleWithoutSpritesOnlyChangesItsAlpha) {
  engine::GameObject* go = ScreenScene::Panel("Toggle", &scene.canvas->transform());
  // The object is inactive while the toggle is added, so that _activeByDefault is set before the
  // toggle first becomes active.
  go->SetActive(false);
  go->AddComponent<engine::Image>();
  auto* toggle = go->AddComponent<Quenzo::ToggleButton>();
  toggle->_activeByDefault = true;
  go->SetActive(true);
  std::vector<bool> raised;
  toggle->OnToggled.Subscribe(*toggle, [&](bool on) { raised.push_back(on); });
  EXPECT_FLOAT_EQ(go->GetComponent<engine::Image>()->color.a, 1);
  toggle->OnButtonPressed();
  EXPECT_FLOAT_EQ(go->GetComponent<engine::Image>()->color.a, 0.5f);
  toggle->SetButtonActive(true);
  // The press switches from on to off and raises false. SetButtonActive(true) changes the state
  // back without raising the event, so no second entry appears.
  EXPECT_EQ(raised, std::vector<bool>{false});
  EXPECT_FALSE(go->GetComponent<engine::Image>()->sprite);
}

TEST_F(Widgets, ASecondBannerRestartsFromTheTopAndTheFirstOnesHideIsKilled) {
  engine::GameObject* go = ScreenScene::Panel("Banner", &scene.canvas->transform());
  go->AddComponent<engine::CanvasGroup>();
  auto* banner = go->AddComponent<Quenzo::TopBannerNotificationViewModel>();
  auto* rect =
      ScreenScene::Panel("Rect", &go->transform(), {540, 1800}, {800, 200})->GetComponent<engine::RectTransform>();
  // This is the resting place: a banner jumps to y 200 when shown and slides down to the -50 it
  // found here.
  rect->anchoredPosition = {0, -50};
  banner->_noficationBannerRect = rect;
  banner->_notificationBannerTitle = ScreenScene::Panel("Title", &rect->transform())->AddComponent<engine::Text>();
  banner->ShowBanner("Quest done", "Well played");
  EXPECT_EQ(banner->_notificationBannerTitle->text, "QUEST DONE");
  harness.StepSeconds(7.0f);
  banner->ShowBanner("Again", "");
  // Read before any step, so the jump back to the top happens inside ShowBanner itself.
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 200);
  // Now 7 + 3 = 10 seconds have passed since the first banner but only 3 since the second, which
  // separates their two hides. The next 6 seconds bring the second to 9, past its own.
  harness.StepSeconds(3.0f);
  EXPECT_TRUE(go->activeSelf());  // the first banner's hide would have come by now
  EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -50);
  harness.StepSeconds(6.0f);
  EXPECT_FALSE(go->activeSelf());
}

// ---------------------------------------------------------------- transitions

struct CircleTransition : Widgets {
  Quenzo::CircleScreenTransitionViewModel* circle = nullptr;
  engine::RectTransform* mask = nullptr;
  void SetUp() override {
    engine::World::Current().BeginConstruction();
    engine::GameObject* go = ScreenScene::Panel("Circle", &scene.stack->transform());
    auto* parent = go->GetComponent<engine::RectTransform>();
    engine::GameObject* maskObject = ScreenScene::Panel("Mask", &go->transform(), {540, 960}, {3000, 3000});
    // With both anchors at the centre and no offset, anchoredPosition reads as the distance from
    // the middle of the screen and sizeDelta as the plain size. A sizeDelta of 3000 is the open
    // circle and 0 the closed one.
    maskObject->GetComponent<engine::RectTransform>()->anchorMin = {0.5f, 0.5f};
    maskObject->GetComponent<engine::RectTransform>()->anchorMax = {0.5f, 0.5f};
    maskObject->GetComponent<engine::RectTransform>()->anchoredPosition = {0, 0};
    circle = go->AddComponent<Quenzo::CircleScreenTransitionViewModel>();
    circle->_transitionParent = parent;
    circle->_maskImage = maskObject->AddComponent<engine::Image>();
    mask = maskObject->GetComponent<engine::RectTransform>();
    engine::World::Current().EndConstruction();
    // The circle starts hidden, as the transitions are expected to switch it on themselves.
    go->SetActive(false);
    scene.stack->PushViewModel(circle);
  }
};

TEST_F(CircleTransition, TheScreenPointVariantPlacesAtOnceClosesAfterItsDelayAndOpensInHalfTheTime) {
  auto* target = ScreenScene::Panel("Target", &scene.canvas->transform(), {740, 1160}, {10, 10})
                     ->GetComponent<engine::RectTransform>();
  // The routine runs up to its first wait inside StartRoutine, so the circle is visible and placed
  // before any step. The target at (740, 1160) lies (200, 200) from the centre at (540, 960).
  engine::RoutineHandle close = scene.stack->StartRoutine(circle->TransitionInScreenSpaceTarget(target, 0.5f));
  EXPECT_TRUE(circle->gameObject().activeSelf());
  EXPECT_NEAR(mask->anchoredPosition.x, 200, 1e-3f);
  EXPECT_NEAR(mask->anchoredPosition.y, 200, 1e-3f);
  harness.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(mask->sizeDelta.x, 3000);  // still waiting out the delay
  // The total is now 1.55 seconds, which covers the 0.5 of delay and about one second of closing.
  harness.StepSeconds(1.1f);
  EXPECT_FALSE(close.IsRunning());
  EXPECT_FLOAT_EQ(mask->sizeDelta.x, 0);

  // Opening puts the mask back in the centre at once. It takes about half a second: the circle is
  // still active at 0.45 and gone at 0.55.
  scene.stack->StartRoutine(circle->TransitionOut(true));
  EXPECT_EQ(mask->anchoredPosition.x, 0);
  harness.StepSeconds(0.45f);
  EXPECT_TRUE(circle->gameObject().activeSelf());
  harness.StepSeconds(0.1f);
  EXPECT_FLOAT_EQ(mask->sizeDelta.x, 3000);
  EXPECT_FALSE(circle->gameObject().activeSelf());
}

TEST_F(CircleTransition, HidingAllScreensWhileTheCircleIsHiddenStartsNothing) {
  scene.stack->HideAll();
  // The log is never cleared here, so a warning from the fixture's own set-up would fail this too.
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Warning), 0) << harness.log().Dump();
  EXPECT_FALSE(circle->gameObject().activeSelf());
}

TEST_F(CircleTransition, TheServicesWaitRunsItsCallbackOnceTheCircleHasClosed) {
  auto* ui = scene.canvas->AddComponent<Quenzo::UIService>();
  ui->_viewStack = scene.stack;
  auto* target = ScreenScene::Panel("Target", &scene.canvas->transform(), {540, 960}, {10, 10})
                     ->GetComponent<engine::RectTransform>();
  int completed = 0;
  ui->AwaitForCircleTransitionToScreenPoint(target, 0.2f, [&] { ++completed; });
  // As the last sibling the circle is drawn over the other screens of the stack.
  EXPECT_EQ(circle->transform().GetSiblingIndex(), scene.stack->transform().childCount() - 1);
  // The delay of 0.2 plus about one second of closing ends near 1.2, between the checks at 1.0 and
  // 1.3.
  harness.StepSeconds(1.0f);
  EXPECT_EQ(completed, 0);
  harness.StepSeconds(0.3f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(circle->gameObject().activeSelf());  // stays closed until someone opens it
  EXPECT_FLOAT_EQ(mask->sizeDelta.x, 0);
}

TEST_F(Widgets, EndingBeforeAnyTransitionOnlyHidesTheTipBox) {
  auto* transitions = scene.canvas->AddComponent<Quenzo::UIScreenTransitions>();
  engine::GameObject* tips = ScreenScene::Panel("Tips", &scene.canvas->transform());
  transitions->_loadingInfoContainer = tips;
  // The box is shown first, so that the hiding below has something to change.
  transitions->SetLoadingScreenTextAndSpinnerActiveState(true);
  engine::RoutineHandle end = transitions->StartRoutine(transitions->EndTransition(0.5f));
  // With no transition begun there is nothing to wait for, so the routine ends within StartRoutine
  // in spite of its 0.5 seconds.
  EXPECT_FALSE(end.IsRunning());
  EXPECT_FALSE(tips->activeSelf());
}

TEST_F(Widgets, FadeToBlackShowsTheBlackLayerRisingAndLeavesTheHalvesHidden) {
  engine::GameObject* go = ScreenScene::Panel("Transition", &scene.stack->transform());
  auto* screen = go->AddComponent<Quenzo::ScreenTransitionViewModel>();
  screen->_closeToCentreParent = ScreenScene::Panel("Halves", &go->transform());
  engine::GameObject* black = ScreenScene::Panel("Black", &go->transform());
  screen->_fadeToBlackParent = black;
  screen->_fadeToBlackCanvasGroup = black->AddComponent<engine::CanvasGroup>();
  int completed = 0;
  screen->Show(
      Quenzo::ScreenTransitionType::FadeToBlack, 0.5f, [&] { ++completed; }, 0);
  EXPECT_FALSE(screen->_closeToCentreParent->activeSelf());
  // The layer starts clear at once; the 0.6 seconds that follow run just past the 0.5 second fade.
  EXPECT_FLOAT_EQ(screen->_fadeToBlackCanvasGroup->alpha, 0);
  harness.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(screen->_fadeToBlackCanvasGroup->alpha, 1);
  EXPECT_EQ(completed, 1);
  screen->Hide(Quenzo::ScreenTransitionType::FadeToBlack, 0.5f, 0);
  harness.StepSeconds(0.6f);
  // Hiding ends by switching off the whole transition object, not just the black layer.
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(Widgets, WidthFromTextFollowsTheTextEveryFrameAndKeepsTheHeight) {
  auto* panel = ScreenScene::Panel("Badge", &scene.canvas->transform(), {300, 300}, {10, 50});
  auto* rect = panel->GetComponent<engine::RectTransform>();
  auto* text = panel->AddComponent<engine::Text>();
  text->fontSize = 40;
  text->text = "x2";
  auto* fit = panel->AddComponent<Quenzo::WidthFromText>();
  fit->_text = text;
  fit->_rectTransform = rect;
  harness.Step();
  const float narrow = rect->rect().width;
  EXPECT_NEAR(narrow, text->preferredWidth(), 0.01f);
  // The panel also starts 10 wide, so a greater width proves that real glyphs were measured.
  // Without it the comparisons around it could hold for empty measurements.
  ASSERT_GT(narrow, 10.0f) << "no font to measure with";
  text->text = "x2000";
  harness.Step();
  EXPECT_GT(rect->rect().width, narrow);
  EXPECT_NEAR(rect->rect().width, text->preferredWidth(), 0.01f);
  EXPECT_FLOAT_EQ(rect->rect().height, 50);

  // Stretched across a parent, the anchors' span is part of the width.
  rect->anchorMin = {0, 0};
  // The width is now half of the parent's plus sizeDelta. The fit must take that span off, or the
  // badge would be wider than its text by half the parent.
  rect->anchorMax = {0.5f, 0};
  harness.Step();
  EXPECT_NEAR(rect->rect().width, text->preferredWidth(), 0.01f);
}

}  // namespace
}  // namespace ShellUiTest
