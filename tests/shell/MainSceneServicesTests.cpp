/*
 * Boots the game from its first scene and checks what the boot leaves standing: the analytics with
 * its platforms in order, the services and components the game looks up, the light, the UI
 * service's pieces and the parts of the played sections. Both tests step the harness until a level
 * is up before they look anything up, because what they check is there only once the boot has run.
 * The second test keeps its expectations as a table of names and deferred checks, so one run can
 * report several missing parts. Pointers are asserted where later lines dereference them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "analytics/Analytics.h"
#include "analytics/AnalyticsGameContext.h"
#include "analytics/AnalyticsPlatformAWS.h"
#include "analytics/AnalyticsPlatformBrazik.h"
#include "analytics/AnalyticsPlatformMixpanel.h"
#include "analytics/AnalyticsPlatformPlayfab.h"
#include "analytics/AnalyticsService.h"
#include "analytics/TimeTracker.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "data/ProfileService.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Light.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "progression/ProgressionService.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/camera/MainCameraController.h"
#include "shell/devtools/DevTools.h"
#include "shell/input/XYInputHandler.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/MaterialManager.h"
#include "shell/presentation/RenderTextureService.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/CircleScreenTransitionViewModel.h"
#include "shell/ui/UIService.h"
#include "shell/ui/ViewStack.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// Pairs a label for the failure message with a check that runs when it is called, so a table of
// parts can be written down first and evaluated later.
struct Part {
  const char* name;
  std::function<bool()> present;
};

// The type is baked into the lambda, which captures nothing, so services of unrelated types fit in
// one list of Part.
template <class T>
Part ServiceOf(const char* name) {
  return {name, [] { return Service<T>::Exists(); }};
}

// For parts that are looked up as components in the scene instead of through the Service registry;
// a null search result counts as missing.
template <class T>
Part ComponentOf(const char* name) {
  return {name, [] { return engine::GameObject::FindObjectOfType<T>() != nullptr; }};
}

// The name passed on gives this suite a preferences store of its own, apart from that of other
// boot suites such as the one named "newmetalevel".
class MainSceneServices : public BootChainTest {
 protected:
  MainSceneServices() : BootChainTest("services") {}
};

// Walks from the analytics service to its dispatcher, config and platform list, then to the
// session tracking that begins after loading, and last to the developer tools, whose expected
// state depends on the build.
TEST_F(MainSceneServices, TheBootChainBringsTheAnalyticsWithItsPlatformsInOrderAndNoDeveloperTools) {
  // A local of the test body, so it is destroyed before the fixture's TearDown runs.
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  // Asserted, since nothing below means anything without a level; on a timeout the harness log is
  // printed to show how far the boot got.
  ASSERT_TRUE(harness.StepUntil(ShellTest::BootedIntoALevel, 3000)) << harness.log().Dump();
  auto* analytics = Service<AnalyticsService>::Get();
  ASSERT_NE(analytics, nullptr);
  ASSERT_NE(analytics->Dispatcher(), nullptr);
  ASSERT_NE(analytics->Dispatcher()->Config(), nullptr);
  EXPECT_EQ(analytics->Dispatcher()->Config()->GameID, 7411);
  const auto platforms = analytics->Dispatcher()->Platforms();
  // Stops the test on a different count, which keeps the indices 0 to 4 below in range.
  ASSERT_EQ(platforms.size(), 5u);
  // dynamic_cast yields null for another type, so these lines pin both the type and the position
  // of a platform. With Playfab at 0 and AWS at 1, for example, the first two checks would both
  // fail.
  EXPECT_NE(dynamic_cast<Analytics::AnalyticsPlatformAWS*>(platforms[0]), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::AnalyticsPlatformPlayfab*>(platforms[1]), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::AnalyticsPlatformBrazik*>(platforms[2]), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::AnalyticsPlatformMixpanel*>(platforms[3]), nullptr);
  EXPECT_NE(dynamic_cast<Analytics::AnalyticsPlatformFirebase*>(platforms[4]), nullptr);
  EXPECT_TRUE(analytics->IsPostLoadInitDone());
  EXPECT_FALSE(analytics->UseMixpanalTracking());
  EXPECT_TRUE(harness.log().Contains("AnalyticsService: Mixpanel tracking set to 'False'"));
  // The first Get guards the second: with no service the expression is false and IsReady is not
  // called.
  EXPECT_TRUE(Service<Analytics::FirebaseService>::Get() && Service<Analytics::FirebaseService>::Get()->IsReady());
  // The play session starts once the boot has loaded, so the boot writes nothing of its own.
  EXPECT_TRUE(harness.StepUntil(
      [] { return Service<Analytics::TimeTracker>::Get() && Service<Analytics::TimeTracker>::Get()->SessionStarted(); },
      600));
  EXPECT_TRUE(Service<Analytics::AnalyticsGameContext>::Exists());
  EXPECT_TRUE(harness.log().Contains("Facebook Initialized"));
  // Once the main scene is there, the super properties read the game.
  analytics->UpdateSuperProperties();
  // Tests that the keys are there after the explicit update above; their values are not compared.
  EXPECT_TRUE(analytics->SuperProperties().Contains("Character Level"));
  EXPECT_TRUE(analytics->SuperProperties().Contains("Total Seconds Played"));
  // Decided at run time, so both branches compile in either kind of build and the one that matches
  // it is checked.
  if (!DevToolsBuilt()) {
    // A release game: no shortcuts, no hidden trigger, no options to list.
    EXPECT_FALSE(Service<DevShortcutsService>::Exists());
    EXPECT_EQ(engine::GameObject::Find("DisplayDebugger"), nullptr);
    EXPECT_EQ(SROptions::Current(), nullptr);
  } else {
    EXPECT_TRUE(Service<DevShortcutsService>::Exists());
  }
}

// Goes from the broad to the particular: the table of services and components, the light, the UI
// service's pieces, then the sections of the active level.
TEST_F(MainSceneServices, TheBootChainBuildsEveryServiceTheGameControllerThePlayerAndTheSectionsNeed) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(ShellTest::BootedIntoALevel, 3000)) << harness.log().Dump();

  // What the game controller looks up and holds, the player controller's own parts, and
  // the presentation services the screens and the battle call.
  const std::vector<Part> services = {
      ServiceOf<GameController>("game controller"),
      ServiceOf<GameFlow>("game flow"),
      ServiceOf<Dropper>("dropper"),
      ServiceOf<MainCameraController>("main camera controller"),
      ServiceOf<AnalyticsService>("analytics"),
      ServiceOf<LoadingController>("loading controller"),
      ServiceOf<SoundController>("sound controller"),
      ServiceOf<PlayerController>("player controller"),
      ServiceOf<PlayerResources>("player resources"),
      ComponentOf<XYInputHandler>("touch input handler"),
      ComponentOf<InputVelocityHandler>("input velocity handler"),
      ServiceOf<LevelController>("level controller"),
      ServiceOf<VibrationController>("haptics"),
      ServiceOf<ProfileService>("profile service"),
      ServiceOf<DataStore>("key-value store"),
      ServiceOf<ProgressionService>("progression service"),
      ServiceOf<SaveCheckpoints>("save checkpoints"),
      ServiceOf<QuestLoot>("quest loot record"),
      ServiceOf<GraphicsController>("graphics controller"),
      ServiceOf<MaterialManager>("material manager"),
      ServiceOf<RenderTextureService>("render textures"),
      ServiceOf<CurrencyService>("currency service"),
      ServiceOf<Wallet>("wallet"),
      ServiceOf<BattleProgress>("battle progress"),
      ServiceOf<EquippedSkillsSource>("equipped skills"),
      // The rest of what the game controller looks up when it starts (the ads service comes
      // with the battle screens; no tutorial is started by anything yet).
      ServiceOf<UIService>("UI service"),
      ServiceOf<FlowScreens>("failed screen"),
  };
  // The checks run here, after the boot, and use EXPECT so that the loop goes on and names further
  // missing parts.
  for (const Part& part : services) EXPECT_TRUE(part.present()) << "missing: " << part.name;

  // The scene's light the game controller holds, casting the looks' shadows.
  bool directional = false;
  // One directional light is enough, whatever other lights the scene has; with no lights at all
  // the flag stays false and the check fails.
  for (auto* light : engine::GameObject::FindObjectsOfType<engine::Light>())
    directional = directional || light->type == engine::LightType::Directional;
  EXPECT_TRUE(directional) << "missing: the directional light";

  // What the UI service is given in the scene and drives: the view stack, the screen and
  // circle transitions, the shared popup, the toast template, the spinner and its canvas.
  // (No home screen and no on-screen joystick exist yet: their slots stay empty.)
  auto* ui = Service<UIService>::Get();
  // Asserted because the checks below call through this pointer.
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(ui->ViewStack(), nullptr) << "missing: the view stack";
  EXPECT_NE(ui->UIScreenTransitions(), nullptr) << "missing: the screen transitions";
  EXPECT_NE(ui->GenericPopup(), nullptr) << "missing: the shared popup";
  EXPECT_NE(ui->Canvas(), nullptr) << "missing: the canvas";
  EXPECT_NE(ui->CanvasRectTransform(), nullptr) << "missing: the canvas rectangle";
  EXPECT_TRUE(ui->_loadingSpinnerCanvasGroup) << "missing: the loading spinner";
  // Looks the toast up by its name among the templates, not as an object in the scene, since a
  // toast is made when a notification is shown.
  EXPECT_TRUE(engine::Templates::Exists(ui->_feedbackNotification.name)) << "missing: the toast template";
  // The stack is tested again because the EXPECT above does not end the test; a null stack then
  // fails here instead of being dereferenced.
  EXPECT_TRUE(ui->ViewStack() && ui->ViewStack()->GetViewModel<CircleScreenTransitionViewModel>())
      << "missing: the circle transition";

  // Keeps the aiming trigger check from passing unexercised: a level without a battle section
  // would leave this at 0 and fail at the end.
  int battles = 0;
  // Relies on the wait above having succeeded, which is what says that a level is active.
  for (LevelSection* section : Service<LevelController>::Get()->ActiveLevel()->PlayedSections()) {
    ASSERT_NE(section, nullptr);
    // Adds the section's id to failures in this pass of the loop and is dropped when the pass
    // ends.
    SCOPED_TRACE(section->UniqueID());
    EXPECT_NE(section->Bricks(), nullptr);
    EXPECT_NE(section->Hittables(), nullptr);
    EXPECT_NE(section->Enemies(), nullptr);
    EXPECT_NE(section->Objects(), nullptr);
    EXPECT_NE(section->CustomLogics(), nullptr);
    EXPECT_NE(section->Bounds(), nullptr);
    EXPECT_NE(section->Spawner(), nullptr);
    // The record may be null. Such a section must still have the parts checked above, but it is
    // not counted as a battle and owes no aiming trigger.
    const auto& record = section->GetLevelSectionData();
    if (record && record->IsBattle) {
      ++battles;
      EXPECT_NE(section->GetAimingTrigger(), nullptr);
    }
  }
  EXPECT_GT(battles, 0);
}

}  // namespace
}  // namespace ShellTest
