// The developer tools as a developer build puts them into the booted game: the hidden
// trigger in the corner, the panel it opens, and the shortcuts its buttons run.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/LevelController.h"
#include "shell/camera/CameraConfig.h"
#include "shell/camera/CameraController.h"
#include "shell/devtools/DebugComponents.h"
#include "shell/devtools/DebugPanel.h"
#include "shell/devtools/DevTools.h"
#include "shell/devtools/IconRenderQueue.h"
#include "shell/presentation/AudioComponents.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// A finger down and up at a point, through the game's input.
void TapAt(engine::Vector2 at, engine::Harness& harness) {
  // Takes the input of the current world, so a harness must be alive when this is called.
  auto& input = engine::World::Current().Get<engine::InputSystem>();
  engine::InputState down, up;
  down.mousePosition = up.mousePosition = at;
  down.mouseButtons[0] = true;
  // Press and release are pushed as two separate states, in this order, so the game sees the
  // button go down before it goes up. The live state is then set to released, so no finger stays
  // down once the pushed states are used up.
  input.Push(down);
  input.Push(up);
  input.SetLive(up);
  harness.Step(2);
}

// The harness is held as an optional so that Boot can start the game when a test asks for it and a
// test can end the game halfway through. Tests call Boot first, because the trigger and panel
// pointers are null until then.
class DevTools : public BootChainTest {
 protected:
  DevTools() : BootChainTest("devtools") {}
  void TearDown() override {
    // The game is ended before the base cleans up. A test may have reset the harness already, and
    // resetting an empty optional does nothing.
    harness.reset();
    BootChainTest::TearDown();
  }

  // The game booted into its first level, with the tools a developer build adds.
  void Boot() {
    // The harness has to exist before the scene is loaded into it. The assertions below leave Boot
    // alone and not the test, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    harness.emplace();
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness->StepUntil(BootedIntoALevel, 3000)) << harness->log().Dump();
    auto* services = engine::GameObject::Find("Services");
    ASSERT_NE(services, nullptr);
    // The tools are installed by hand once the level is up, whatever the build, so these tests
    // also run in a build that would not add them itself. The trigger is looked up afterwards
    // because this call creates it.
    InstallDevTools(*services);
    harness->Step(2);
    auto* trigger = engine::GameObject::Find("DisplayDebugger");
    ASSERT_NE(trigger, nullptr);
    debugger = trigger->GetComponent<DisplayDebugger>();
    ASSERT_TRUE(debugger && debugger->_panel);
    panel = debugger->_panel.Get();
  }

  // A finger down and up on the widget, through the game's input.
  void Tap(engine::GameObject& widget) {
    TapAt(widget.GetComponent<engine::RectTransform>()->screenRect().center(), *harness);
  }
  void TapTrigger() { Tap(debugger->gameObject()); }
  // Looks up the option's button and taps it on screen, so the panel must be open and laid out. If
  // there is no such button the failure is recorded and only this helper returns; the test carries
  // on.
  void Press(const std::string& option) {
    engine::Button* button = panel->ButtonFor(option);
    ASSERT_NE(button, nullptr) << option;
    Tap(button->gameObject());
  }

  // Owns the running game. Resetting it destroys the objects the two pointers below refer to, so
  // neither may be used after that.
  std::optional<engine::Harness> harness;
  DisplayDebugger* debugger = nullptr;
  DebugPanel* panel = nullptr;
};

// Shares the boot chain but not Boot, so nothing here installs the tools and the test sees what
// the game does by itself.
class BootChainTestOfTheReleaseGame : public BootChainTest {
 protected:
  BootChainTestOfTheReleaseGame() : BootChainTest("release-tools") {}
};

TEST_F(DevTools, TheHiddenTriggerOpensThePanelOnThreePressesWithinItsWindowOnly) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_FALSE(debugger->PanelOpen());
  TapTrigger();
  TapTrigger();
  EXPECT_EQ(debugger->PressCount(), 2);
  EXPECT_TRUE(harness->log().Contains("Times Pressed On Debug Button '1'"));
  // Longer than the trigger's counting window, so the two presses expire and the count returns to
  // 0.
  harness->StepSeconds(1.3f);
  EXPECT_EQ(debugger->PressCount(), 0) << "the window closed and reset the count";
  TapTrigger();
  EXPECT_FALSE(debugger->PanelOpen()) << "a third press after the window is a first press";
  EXPECT_EQ(debugger->PressCount(), 1);
  // Lets the single press above expire too. Otherwise the next three would start from a count of
  // 1, the panel would open on the second of them, and the third would land on an open panel.
  harness->StepSeconds(1.3f);

  TapTrigger();
  TapTrigger();
  TapTrigger();
  ASSERT_TRUE(debugger->PanelOpen());
  // Opening the panel uses up the count, so closing it and pressing once does not reopen it.
  EXPECT_EQ(debugger->PressCount(), 0);
  // Each option under its category, in the order the options list them.
  EXPECT_EQ(panel->Categories(), (std::vector<std::string>{"Players", "Utilities", "Skip", "Saving And Loading",
                                                           "Default", "Other", "Debug", "Time"}));
  // Walks the registered options themselves, so an option added later without a button fails here
  // by name.
  for (const auto& entry : SROptions::Current()->Entries())
    EXPECT_NE(panel->ButtonFor(entry.name), nullptr) << entry.name;
  Tap(panel->CloseButton()->gameObject());
  EXPECT_FALSE(debugger->PanelOpen());
}

TEST_F(DevTools, ThePanelsButtonsRunTheShortcutsInTheBootedLevel) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // Opened directly, since the three presses have their own test. The frame after it comes before
  // any tap, as the taps aim at the buttons' places on screen.
  panel->Open();
  harness->Step();

  // A day's skip moves the game's clock by the days set on the panel.
  Press("Days");
  Press("Days");
  EXPECT_EQ(panel->ValueShown("Days"), "2");
  Tap(panel->MinusFor("Days")->gameObject());
  EXPECT_EQ(SROptions::Current()->Days, 1);
  const auto before = TimeService::TimeNow();
  // Pins the clock to the first reading. Without this, the time that passes while the button is
  // tapped would be added and the difference would not be exactly 24 hours.
  TimeService::SetDebugTime(before);
  Press("SkipDays");
  EXPECT_TRUE(harness->log().Contains("Skipping time by one day"));
  const auto after = TimeService::TimeNow();
  EXPECT_EQ(after - before, std::chrono::hours(24));
  // The debug time is set on the service as a whole, so it is cleared before the rest of the test
  // runs.
  TimeService::ResetDebugTime();

  // The five save records, as one JSON text, on the clipboard.
  Press("CopySaveDataToClipboard");
  // Parsing with exceptions turned off gives a discarded value for bad text, so the assertion
  // below fails and prints the clipboard, where a throw would hide it.
  const nlohmann::json saved = nlohmann::json::parse(engine::Clipboard::GetText(), nullptr, false);
  ASSERT_TRUE(saved.is_object()) << engine::Clipboard::GetText();
  for (const char* part : {"PlayerGeneralData", "PlayerEquipmentData", "PlayerActiveQuestData",
                           "PlayerQuestHistoryData", "PlayerCurrencyData"})
    EXPECT_TRUE(saved.contains(part)) << part;

  // The restart builds the same level again behind the circle.
  auto* levels = Service<LevelController>::Get();
  Press("RestartLevel");
  // Waits for the log line first. Right after the press the old level may still be active and not
  // loading, and the second wait alone could pass on it before the restart has begun.
  ASSERT_TRUE(harness->StepUntil(
      [&] { return harness->log().Contains("[DevShortcuts] Level 1 of the quest built again"); }, 600))
      << harness->log().Dump();
  ASSERT_TRUE(harness->StepUntil([&] { return !levels->IsLoading() && levels->ActiveLevel(); }, 3000));

  // The next battle: the hero stands just behind the first battle's aiming line.
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  const float startZ = hero->transform().position().z;
  Press("JumpToNextBattle");
  EXPECT_GT(hero->transform().position().z, startZ);

  // Comes last because the shortcuts before it need a living hero.
  Press("KillPlayer");
  EXPECT_FALSE(hero->Alive());
}

TEST_F(DevTools, CompletingTheNextQuestCountsItAndGoesHome) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  auto* quests = Service<ProgressionService>::Get()->QuestProgression();
  // Read before the shortcut and compared as a difference, so the test does not depend on how many
  // quests the booted game already counts as complete.
  const int furthest = quests->FurthestQuestCompleteNumber();
  Service<DevShortcutsService>::Get()->CompleteQuestAndLevelUp();
  EXPECT_EQ(quests->FurthestQuestCompleteNumber(), furthest + 1);
  EXPECT_FALSE(quests->IsInQuest());
  EXPECT_TRUE(harness->log().Contains("[DevShortcuts] Quest 'quest-1' complete")) << harness->log().Dump();
}

// Three requests go in together: a normal one, one without framing, and one whose template does
// not exist. Each must be answered once and in order, and the failing one must not block the
// queue.
TEST_F(DevTools, TheIconRenderQueueDrawsEachTemplateIntoATextureOfItsOwnInTheOrderAsked) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  auto* queue = Service<IconRenderQueue>::Get();
  ASSERT_NE(queue, nullptr);
  ASSERT_NE(queue->Holder(), nullptr);
  EXPECT_FALSE(queue->Holder()->activeSelf()) << "the rig is idle";
  EXPECT_FALSE(queue->IsRendering());

  // Requests take this by pointer, so it has to stay alive until the results are in. It is local
  // to the test, which waits for all three.
  CameraConfig framing;
  framing.Radius = 4;
  std::vector<std::string> order;
  std::vector<RenderQueueResult> results;
  auto keep = [&](const char* name) {
    // The name is captured by value because it is a parameter that is gone once keep returns,
    // while the callback runs frames later. The two lists are captured by reference and filled
    // together, so the same index in both means the same request.
    return [&, name](const RenderQueueResult& result) {
      order.emplace_back(name);
      results.push_back(result);
    };
  };
  queue->RenderObject(engine::TemplateRef{"Outfit-Ranger"}, &framing, keep("ranger"));
  // No framing is passed here. That is logged, but the icon is still drawn and counts as a
  // success.
  queue->RenderObject(engine::TemplateRef{"Outfit-Mage"}, nullptr, keep("mage"));
  queue->RenderObject(engine::TemplateRef{"No-Such-Template"}, &framing, keep("none"));
  EXPECT_TRUE(queue->IsRendering());

  // The first frame stands the copy before the camera, framed on its head.
  harness->Step();
  ASSERT_TRUE(queue->Holder()->activeSelf());
  // One copy stands in the rig although three requests are waiting, so templates are drawn one at
  // a time and do not appear in each other's icons.
  ASSERT_EQ(queue->ItemHolder()->transform().childCount(), 1);
  engine::Camera* camera = queue->RenderCamera()->Camera();
  ASSERT_NE(camera, nullptr);
  ASSERT_NE(camera->targetTexture, nullptr);
  const engine::Vector3 copyAt = queue->ItemHolder()->transform().GetChild(0)->position();
  EXPECT_LT(copyAt.y, -900.0f) << "far below the level";
  // The radius is 4, but it is measured here from the copy's origin while the camera aims at the
  // head, so anything from 1.5 to 6.5 passes.
  EXPECT_NEAR(engine::Distance(camera->transform().position(), copyAt), 4.0f, 2.5f);
  EXPECT_TRUE(results.empty());

  ASSERT_TRUE(harness->StepUntil([&] { return results.size() == 3; }, 20));
  EXPECT_EQ(order, (std::vector<std::string>{"ranger", "mage", "none"}));
  // Covers the two templates that exist. The third result is checked below for failure and a null
  // texture.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(results[i].Success) << order[i];
    ASSERT_NE(results[i].Texture, nullptr);
    EXPECT_EQ(results[i].Texture->width, IconRenderQueue::cIconSize);
    EXPECT_EQ(results[i].Texture->height, IconRenderQueue::cIconSize);
  }
  EXPECT_NE(results[0].Texture, results[1].Texture) << "each icon keeps its own texture";
  EXPECT_FALSE(results[2].Success);
  EXPECT_EQ(results[2].Texture, nullptr);
  EXPECT_TRUE(harness->log().Contains("Rendering icon for object Outfit-Ranger"));
  EXPECT_TRUE(harness->log().Contains("No camera config for icon render"));
  // The last result arrives before the rig is put away, so one more frame runs before checking
  // that it is hidden and empty.
  harness->Step();
  EXPECT_FALSE(queue->Holder()->activeSelf());
  EXPECT_EQ(queue->ItemHolder()->transform().childCount(), 0) << "the copies are gone";
  EXPECT_FALSE(queue->IsRendering());
}

TEST_F(DevTools, TheRunTimerTheDepthWaveAndTheAudioGuardInTheBootedGame) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // The timer shows only in a developer build; elsewhere it has removed itself.
  harness->Step();
  engine::GameObject* timer = engine::GameObject::Find("DebugTimer");
  ASSERT_NE(timer, nullptr);
  auto* shown = timer->GetComponentInChildren<DebugTimerUI>();
  // The tools were installed by Boot in either build, but the timer decides by the build itself,
  // so both outcomes are checked.
  if (DevToolsBuilt()) {
    ASSERT_NE(shown, nullptr);
    const auto* text = shown->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    // No frame is stepped between the timer's last update and this line, so the text can be
    // compared exactly.
    EXPECT_EQ(text->text, DebugTimerUI::Shown(engine::Time::realtimeSinceStartup()));
  } else {
    EXPECT_EQ(shown, nullptr);
  }
  // Seconds are cut off, not rounded, and padded to two digits: 7.9 gives 0:07. Minutes have no
  // padding and do not turn into hours: 187 is 3 times 60 plus 7, so 3:07, and 3600 gives 60:00.
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
           {0.0f, "0:00"}, {7.9f, "0:07"}, {60.0f, "1:00"}, {187.0f, "3:07"}, {3600.0f, "60:00"}})
    EXPECT_EQ(DebugTimerUI::Shown(seconds), text) << seconds;

  // The depth wave on the main camera: depth on, still until switched on.
  auto* services = engine::GameObject::Find("Services");
  auto* wave = services->GetComponent<CameraShowDepthDebug>();
  ASSERT_NE(wave, nullptr);
  ASSERT_NE(wave->TargetCamera(), nullptr);
  EXPECT_EQ(wave->TargetCamera(), engine::Camera::main());
  // Tests just the wave's own bits, as the camera may have other depth modes switched on as well.
  EXPECT_NE(wave->TargetCamera()->depthTextureMode & CameraShowDepthDebug::cDepthTextureMode, 0);
  EXPECT_EQ(wave->waveDistance, 0.0f);
  wave->waveActive = true;
  harness->Step(30);
  // The wave advances by its speed times the frame time, so 30 frames give about 30 such steps.
  // The tolerance of 0.5 allows for small differences in when it starts.
  EXPECT_NEAR(wave->waveDistance, wave->waveSpeed * 30 * engine::Time::deltaTime(), 0.5f);
  EXPECT_GT(wave->waveDistance, 0.0f);
  EXPECT_EQ(wave->postprocessMaterial->GetFloat("_WaveDistance"), wave->waveDistance);
  // Switching it off sends the distance back to 0 on the next frame, so a later start begins at
  // the camera again.
  wave->waveActive = false;
  harness->Step();
  EXPECT_EQ(wave->waveDistance, 0.0f);

  // The audio scene carries the guard; an object given a listener and the guard keeps none.
  engine::GameObject* audio = engine::GameObject::Find("AudioScene");
  ASSERT_NE(audio, nullptr);
  EXPECT_NE(audio->GetComponent<AudioSceneDebug>(), nullptr);
  auto* guarded = engine::GameObject::Create("Guarded");
  // The listener is added first so that the guard finds it. It is gone straight away, with no
  // frame stepped in between.
  guarded->AddComponent<AudioListenerObject>();
  guarded->AddComponent<AudioSceneDebug>();
  EXPECT_EQ(guarded->GetComponent<AudioListenerObject>(), nullptr);
}

// The options belong to the running game: the next game in the same process (the next
// test) must not find the days an earlier one set, nor any options before it installs them.
TEST_F(DevTools, TheOptionsGoWithTheirGameAndTheNextGameStartsWithoutThem) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  panel->Open();
  harness->Step();
  Press("Days");
  ASSERT_EQ(SROptions::Current()->Days, 1);
  // Ending the game must take the options with it. From here the fixture's trigger and panel
  // pointers are dead, and the test does not touch them.
  harness.reset();
  EXPECT_EQ(SROptions::Current(), nullptr);

  engine::Harness next;
  EXPECT_EQ(SROptions::Current(), nullptr) << "a fresh game holds no options until the tools are installed";
  // Installs the options directly, without booting a level. A count of 0 shows that they are new
  // and not the ones where Days was set to 1.
  SROptions::OnStartup();
  ASSERT_NE(SROptions::Current(), nullptr);
  EXPECT_EQ(SROptions::Current()->Days, 0);
}

TEST_F(BootChainTestOfTheReleaseGame, ThreeQuickPressesInTheCornerOpenNothing) {
  if (DevToolsBuilt()) GTEST_SKIP() << "a developer build holds the tools";
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  // Where the developer build's trigger sits: the top-left corner.
  const engine::Vector2 corner{70, static_cast<float>(engine::Screen::height()) - 70};
  // Three presses are what opens the panel when the tools are present, so fewer would prove
  // nothing here.
  for (int press = 0; press < 3; ++press) TapAt(corner, harness);
  EXPECT_FALSE(harness.log().Contains("Times Pressed On Debug Button"));
  EXPECT_EQ(engine::GameObject::Find("DevToolsCanvas"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("DebugPanel"), nullptr);
  // Asks whether the services are registered at all, which also covers tools that are present but
  // show nothing on screen.
  EXPECT_FALSE(Service<DevShortcutsService>::Exists());
  EXPECT_FALSE(Service<IconRenderQueue>::Exists());
  EXPECT_EQ(engine::GameObject::Find("Services")->GetComponent<CameraShowDepthDebug>(), nullptr);
}

}  // namespace
}  // namespace ShellTest
