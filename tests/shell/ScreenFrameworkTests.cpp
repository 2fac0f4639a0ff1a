/*
 * These tests drive a view stack and its popups through a scene built fresh for each test,
 * stepping frames by hand and reading back activity, sibling order, pose, scale, alpha, logged
 * errors and requested sounds. ScreenFramework owns the scene; the two popup fixtures build on it
 * and add a popup that is already wired and pushed onto the stack. Plain screens start inactive,
 * while popups start with their content active, so popup tests run one frame first to let that
 * content be hidden. Timed checks step past an animation or stop inside it, so the durations given
 * to StepSeconds matter.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ScreenScene.h"
#include "engine/core/Time.h"
#include "shell/ui/Popup.h"

namespace ShellUiTest {

// Named (not anonymous) so that the error lines carry a plain class name.
struct HomeScreen : Quenzo::ViewModel {};
struct ShopScreen : Quenzo::ViewModel {};
// Exists to separate "is a ShopScreen" from "is exactly a ShopScreen": presence checks accept it
// for the base class, lookups do not.
struct SpecialShopScreen : ShopScreen {};
struct NoticePopup : Quenzo::Popup {};

namespace {

using Quenzo::GenericPopup;
using Quenzo::Popup;
using Quenzo::ViewModel;

// The scene must stay the first member, because harness and stack are references taken from it
// while the fixture is being constructed.
struct ScreenFramework : ::testing::Test {
  ScreenScene scene;
  engine::Harness& harness = scene.harness;
  Quenzo::ViewStack& stack = *scene.stack;

  // Counts error lines over the whole log, so the number grows through a test: three misuses in a
  // row give 3, not 1 each time.
  int ErrorLines() const { return harness.log().Count(engine::LogLevel::Error); }
};

TEST_F(ScreenFramework, ScreenIsFoundByClassBroughtToTheFrontAndShownAndHidden) {
  auto* home = scene.Screen<HomeScreen>("Home");
  auto* shop = scene.Screen<ShopScreen>("Shop");
  home->transform().SetLocalPosition({3, 4, 5});
  stack.PushViewModel(home);
  stack.PushViewModel(shop);

  // Screens are created under the canvas, so this shows that the push itself moved the object
  // under the stack.
  EXPECT_EQ(home->transform().parent(), &stack.transform());
  EXPECT_EQ(home->transform().localPosition(), engine::Vector3(3, 4, 5));  // local pose kept
  EXPECT_FALSE(home->gameObject().activeSelf());                           // pushing shows nothing
  EXPECT_EQ(shop->transform().GetSiblingIndex(), 1);

  // Being on top means being the last sibling: with two screens home goes from index 0 to 1 and
  // shop drops to 0. The call only reorders, so home is still inactive until Show.
  EXPECT_EQ(stack.GetViewModelAndPushToTop<HomeScreen>(), home);
  EXPECT_EQ(home->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(shop->transform().GetSiblingIndex(), 0);
  EXPECT_EQ(stack.GetViewModel<ShopScreen>(), shop);
  EXPECT_EQ(shop->transform().GetSiblingIndex(), 0);  // a plain lookup keeps the order

  home->Show();
  EXPECT_TRUE(home->gameObject().activeInHierarchy());
  home->Hide();
  EXPECT_FALSE(home->gameObject().activeSelf());
  EXPECT_EQ(ErrorLines(), 0);
}

// Each misuse must add exactly one error line and change neither the membership nor the order of
// the stack.
TEST_F(ScreenFramework, MisusesAreLoggedAndLeaveTheStackAsItWas) {
  auto* home = scene.Screen<HomeScreen>("Home");
  auto* shop = scene.Screen<ShopScreen>("Shop");
  stack.PushViewModel(home);
  stack.PushViewModel(shop);

  stack.PushViewModel(home);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "ViewModel 'Home' allready exist in viewstack!"));
  EXPECT_EQ(stack.ViewModels().size(), 2u);

  // A missing class gives null and an error line here, whereas GetViewModel throws for the same
  // class in the next test.
  EXPECT_EQ(stack.GetViewModelAndPushToTop<NoticePopup>(), nullptr);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error,
                                "ERROR: No viewmodel 'ShellUiTest.NoticePopup' is found in the viewstack!"));
  EXPECT_EQ(home->transform().GetSiblingIndex(), 0);

  // Loose has the same class as home but was never pushed, so the refusal shows that removal goes
  // by instance and not by class.
  auto* loose = scene.Screen<HomeScreen>("Loose");
  stack.RemoveFromStack(loose);
  EXPECT_TRUE(
      harness.log().Has(engine::LogLevel::Error, "Can't remove viewmodel Loose because it is not in the viewstack"));
  EXPECT_EQ(ErrorLines(), 3);

  // A valid removal logs nothing, so the count stays at 3. Loose still exists outside the stack
  // and does not count as present.
  stack.RemoveFromStack(home);
  EXPECT_FALSE(stack.HasViewModel<HomeScreen>());
  EXPECT_EQ(ErrorLines(), 3);
}

TEST_F(ScreenFramework, ASubclassCountsAsPresentButOnlyTheExactClassIsReturned) {
  auto* special = scene.Screen<SpecialShopScreen>("SpecialShop");
  auto* home = scene.Screen<HomeScreen>("Home");
  stack.PushViewModel(special);
  stack.PushViewModel(home);

  EXPECT_TRUE(stack.HasViewModel<ShopScreen>());
  // The subclass makes the class count as present, yet no screen is exactly a ShopScreen, so the
  // lookup throws instead of returning the subclass.
  EXPECT_THROW(stack.GetViewModel<ShopScreen>(), std::logic_error);
  EXPECT_EQ(ErrorLines(), 0);  // present, so nothing is logged before the failure

  // Front-ordering takes the subclass even though the lookup then fails.
  EXPECT_THROW(stack.GetViewModelAndPushToTop<ShopScreen>(), std::logic_error);
  // The special shop was pushed first and sat at index 0; index 1 shows the reordering took place
  // before the exception and was not undone.
  EXPECT_EQ(special->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(stack.GetViewModel<SpecialShopScreen>(), special);

  EXPECT_THROW(stack.GetViewModel<NoticePopup>(), std::logic_error);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Cant get viewmodel 'ShellUiTest.NoticePopup'"));

  // Two screens of the same exact class make the lookup ambiguous, which is a logic_error too, not
  // a silent choice of the first one.
  stack.PushViewModel(scene.Screen<HomeScreen>("SecondHome"));
  EXPECT_THROW(stack.GetViewModel<HomeScreen>(), std::logic_error);
}

TEST_F(ScreenFramework, HideAllDeactivatesEveryScreenInListOrder) {
  auto* home = scene.Screen<HomeScreen>("Home");
  auto* shop = scene.Screen<ShopScreen>("Shop");
  stack.PushViewModel(home);
  stack.PushViewModel(shop);
  // Pushed screens are inactive, so both are shown first; otherwise the checks after HideAll would
  // pass without it doing anything.
  home->Show();
  shop->Show();
  stack.HideAll();
  EXPECT_FALSE(home->gameObject().activeSelf());
  EXPECT_FALSE(shop->gameObject().activeSelf());
}

// The member order matters: holder and scrim dereference popup in their initializers, so popup has
// to be declared, and thereby built, before them.
struct PopupBehaviour : ScreenFramework {
  Popup* popup = scene.MakePopup<NoticePopup>("Notice", true);
  engine::GameObject& holder = *popup->_holder;
  engine::CanvasGroup& scrim = *popup->_scrimCanvasGroup;

  float HolderScale() const { return holder.transform().localScale().x; }
  float Z() const { return popup->transform().localPosition().z; }
};

// MakePopup leaves the holder and scrim active. After one frame both are off while the popup's own
// object stays on, so being active and being Showing are separate states.
TEST_F(PopupBehaviour, ContentAuthoredVisibleIsHiddenBeforeTheFirstFrame) {
  harness.Step();
  EXPECT_FALSE(holder.activeSelf());
  EXPECT_FALSE(scrim.gameObject().activeSelf());
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_FALSE(popup->Showing());
}

TEST_F(PopupBehaviour, ShownAsAPopupItAnimatesInUnscaledTime) {
  harness.Step();
  // With the popup's own object off as well, Show has to switch on the whole chain for holder and
  // scrim to be active in the hierarchy.
  popup->gameObject().SetActive(false);
  // At scale 0 anything driven by scaled time would stay at its start values, so the progress seen
  // below can only come from unscaled time.
  engine::Time::SetTimeScale(0);

  popup->Show();
  EXPECT_TRUE(popup->Showing());
  EXPECT_TRUE(holder.activeInHierarchy());
  EXPECT_TRUE(scrim.gameObject().activeInHierarchy());
  // Start pose of the opening animation, read before any frame has run: moved to z -350, holder
  // slightly shrunk, scrim fully transparent.
  EXPECT_FLOAT_EQ(Z(), -350);
  EXPECT_FLOAT_EQ(HolderScale(), 0.965f);
  EXPECT_FLOAT_EQ(scrim.alpha, 0);

  harness.StepSeconds(0.1f);
  EXPECT_GT(scrim.alpha, 0.2f);
  EXPECT_LT(scrim.alpha, 1);
  EXPECT_NE(HolderScale(), 0.965f);
  harness.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(scrim.alpha, 1);
  EXPECT_FLOAT_EQ(HolderScale(), 1);
  // The time scale is static rather than part of the fixture. Failed EXPECTs do not leave the
  // test, so this line still puts it back.
  engine::Time::SetTimeScale(1);
}

TEST_F(PopupBehaviour, HeldAsAViewModelItOnlyActivates) {
  harness.Step();
  popup->gameObject().SetActive(false);
  // The static type picks the method: through a ViewModel reference, Show and Hide only switch the
  // object, without content, animation, z offset or sound. Making them virtual would break this
  // test.
  ViewModel& asScreen = *popup;

  asScreen.Show();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_FALSE(popup->Showing());
  EXPECT_FALSE(holder.activeSelf());
  EXPECT_FALSE(scrim.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(Z(), 0);

  asScreen.Hide();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(ScreenScene::SoundsPlayed().empty());
}

TEST_F(PopupBehaviour, ASecondShowRestartsNothingAndAHiddenHideChangesNothing) {
  harness.Step();
  popup->Hide();
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(ScreenScene::SoundsPlayed().empty());

  popup->Show();
  harness.StepSeconds(0.5f);
  const float scaleMidway = HolderScale();
  // Moving the popup while it is up tells two effects apart: the second Show sets z to -350 again
  // but keeps x and y, and the holder's scale does not go back to 0.965.
  popup->transform().SetLocalPosition({1, 2, 0});
  popup->Show();
  EXPECT_FLOAT_EQ(HolderScale(), scaleMidway);
  EXPECT_EQ(popup->transform().localPosition(), engine::Vector3(1, 2, -350));
  EXPECT_TRUE(ScreenScene::SoundsPlayed().empty());
}

TEST_F(PopupBehaviour, HidingWithAScrimPlaysTheCloseSoundAndDeactivatesAfterTheFade) {
  harness.Step();
  popup->Show();
  harness.StepSeconds(1.0f);

  popup->Hide();
  EXPECT_FALSE(popup->Showing());
  // The content goes off and z returns to 0 at once, but the popup's object stays active while the
  // scrim fades. Only after the fade, within 0.15 seconds, do scrim and popup go off.
  EXPECT_FALSE(holder.activeSelf());
  EXPECT_FLOAT_EQ(Z(), 0);
  EXPECT_EQ(ScreenScene::SoundsPlayed(), std::vector<std::string>{"GenericClose"});
  EXPECT_TRUE(popup->gameObject().activeSelf());
  harness.StepSeconds(0.15f);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(scrim.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(scrim.alpha, 0);
}

TEST_F(PopupBehaviour, ShowingAgainDuringTheFadeOutKeepsThePopupUp) {
  harness.Step();
  popup->Show();
  harness.StepSeconds(1.0f);
  popup->Hide();
  // One frame puts the fade-out under way. The 0.5 seconds after the new Show outlast that fade,
  // so a deactivation still pending from Hide would be noticed.
  harness.Step();
  popup->Show();
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(popup->gameObject().activeSelf());
  EXPECT_TRUE(scrim.gameObject().activeSelf());
  EXPECT_TRUE(holder.activeSelf());
}

TEST_F(PopupBehaviour, AfterHideAllAShowingPopupComesBackAsItWasWithoutAnimation) {
  harness.Step();
  popup->Show();
  harness.StepSeconds(1.0f);
  // HideAll treats the popup as a plain screen and only deactivates its object, so Showing stays
  // true. The next Show therefore skips the opening, and scale and alpha read 1 without a single
  // frame in between.
  stack.HideAll();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_TRUE(popup->Showing());

  popup->Show();
  EXPECT_TRUE(holder.activeInHierarchy());
  EXPECT_FLOAT_EQ(HolderScale(), 1);
  EXPECT_FLOAT_EQ(scrim.alpha, 1);
}

// With no scrim there is no fade to wait for: Hide switches off the holder, resets z and leaves
// the popup's own object active, even half a second later.
TEST_F(ScreenFramework, APopupWithoutScrimHidesOnlyItsContentSilently) {
  Popup* bare = scene.MakePopup<NoticePopup>("Bare", false);
  harness.Step();
  bare->Show();
  harness.StepSeconds(0.2f);
  bare->Hide();
  harness.StepSeconds(0.5f);
  EXPECT_TRUE(bare->gameObject().activeSelf());
  EXPECT_FALSE(bare->_holder->activeSelf());
  EXPECT_FLOAT_EQ(bare->transform().localPosition().z, 0);
  EXPECT_TRUE(ScreenScene::SoundsPlayed().empty());
}

struct GenericPopupTest : ScreenFramework {
  GenericPopup* popup = scene.MakePopup<GenericPopup>("GenericPopup", true);
  // Runs the first frame once the popup member exists, so each test begins with the content
  // already hidden.
  void SetUp() override { harness.Step(); }

  // Reads the button's own flag, not its state in the hierarchy, so it also works while the holder
  // above it is off.
  bool Shown(const engine::Ref<engine::Button>& b) const { return b->gameObject().activeSelf(); }
  std::string OkLabel() const { return popup->_buttonOK->GetComponentInChildren<engine::Text>(true)->text; }
};

TEST_F(GenericPopupTest, ResetReadsNoneWithEveryButtonHiddenAndSetTextKeepsTheCloseButton) {
  popup->ShowOKButton("Yes", [] {});
  popup->ShowCancelButton([] {});
  popup->ShowCloseButton([] {});
  popup->Reset();
  EXPECT_EQ(popup->_textHeader->text, "None");
  EXPECT_EQ(popup->_textBody->text, "None");
  EXPECT_FALSE(Shown(popup->_closeButton));
  EXPECT_FALSE(Shown(popup->_buttonOK));
  EXPECT_FALSE(Shown(popup->_buttonCancel));

  // The popup is not showing here, so the call only reveals the button; on a showing popup it
  // would close it. A null callback is accepted.
  popup->ShowCloseButton(nullptr);
  popup->ShowOKButton("Fine", nullptr);
  EXPECT_EQ(OkLabel(), "Fine");
  // SetText hides the OK button but leaves the close button, so callers set the text before they
  // show OK.
  popup->SetText("Title", "Body");
  EXPECT_EQ(popup->_textHeader->text, "Title");
  EXPECT_EQ(popup->_textBody->text, "Body");
  EXPECT_FALSE(Shown(popup->_buttonOK));
  EXPECT_TRUE(Shown(popup->_closeButton));
}

TEST_F(GenericPopupTest, ShowCloseButtonOnAShowingPopupClosesItSoTheNextShowAnimatesAgain) {
  popup->Show();
  harness.StepSeconds(1.0f);
  popup->ShowCloseButton(nullptr);
  EXPECT_FALSE(popup->Showing());
  popup->Show();
  EXPECT_FLOAT_EQ(popup->_holder->transform().localScale().x, 0.965f);
}

TEST_F(GenericPopupTest, ClickedButtonsRunTheirCallbackBeforeTheSoundAndTheHide) {
  // The points are the button centres MakePopup uses, in canvas units; Tap halves them for the
  // screen, so OK at (700, 600) is tapped at (350, 300).
  struct Case {
    const char* button;
    engine::Vector2 at;
    const char* sound;
  } cases[] = {
      {"OK", {700, 600}, "GenericOK"}, {"Close", {900, 1500}, "GenericClose"}, {"Cancel", {380, 600}, "GenericCancel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    std::vector<std::string> order;
    bool showingInCallback = false;
    auto callback = [&] {
      showingInCallback = popup->Showing();
      order.push_back(std::string("callback ") + c.button);
    };
    // Requests pile up across the loop's cases, so the start index is kept and only the sounds
    // added by this case are compared.
    const size_t soundsBefore = engine::SoundManager::requests().size();
    popup->Reset();
    popup->SetText("Header", "Body");
    popup->ShowCloseButton(std::string(c.button) == "Close" ? callback : GenericPopup::Callback{});
    popup->ShowOKButton("OK", std::string(c.button) == "OK" ? callback : GenericPopup::Callback{});
    if (std::string(c.button) == "Cancel") popup->ShowCancelButton(callback);
    popup->Show();
    harness.StepSeconds(1.0f);

    scene.Tap(c.at);
    EXPECT_EQ(order, std::vector<std::string>{std::string("callback ") + c.button});
    EXPECT_TRUE(showingInCallback);
    EXPECT_FALSE(popup->Showing());
    std::vector<std::string> sounds;
    for (size_t i = soundsBefore; i < engine::SoundManager::requests().size(); ++i)
      sounds.push_back(engine::SoundManager::requests()[i].group);
    // Two sounds per click: the button's own, then the one Hide plays. The close button therefore
    // gives "GenericClose" twice.
    EXPECT_EQ(sounds, (std::vector<std::string>{c.sound, "GenericClose"}));
    harness.StepSeconds(0.2f);
    EXPECT_FALSE(popup->gameObject().activeSelf());
  }
}

TEST_F(GenericPopupTest, ACallbackThatHidesThePopupPlaysTheCloseSoundBeforeItsOwn) {
  popup->Reset();
  popup->SetText("Header", "Body");
  popup->ShowOKButton("OK", [this] { popup->Hide(); });
  popup->Show();
  harness.StepSeconds(1.0f);
  scene.Tap({700, 600});
  // The callback's Hide plays the close sound first, then the button plays its own. The handler's
  // later Hide meets a popup that is no longer showing and stays silent, so there is no third
  // sound.
  EXPECT_EQ(ScreenScene::SoundsPlayed(), (std::vector<std::string>{"GenericClose", "GenericOK"}));
}

TEST_F(GenericPopupTest, HiddenButtonsTakeNoClicks) {
  int runs = 0;
  popup->Reset();
  popup->SetText("Header", "Body");
  popup->ShowCloseButton([&] { ++runs; });
  popup->Show();
  harness.StepSeconds(1.0f);
  scene.Tap({700, 600});  // where the hidden OK button sits
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(popup->Showing());
}

}  // namespace
}  // namespace ShellUiTest
