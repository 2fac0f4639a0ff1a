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
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Clipboard.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/LevelController.h"
#include "shell/devtools/DebugPanel.h"
#include "shell/devtools/DevTools.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class DevTools : public BootChainTest {
 protected:
  DevTools() : BootChainTest("devtools") {}
  void TearDown() override {
    harness.reset();
    BootChainTest::TearDown();
  }

  // The game booted into its first level, with the tools a developer build adds.
  void Boot() {
    harness.emplace();
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness->StepUntil(BootedIntoALevel, 3000)) << harness->log().Dump();
    auto* services = engine::GameObject::Find("Services");
    ASSERT_NE(services, nullptr);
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
    const engine::Vector2 at = widget.GetComponent<engine::RectTransform>()->screenRect().center();
    auto& input = engine::World::Current().Get<engine::InputSystem>();
    engine::InputState down, up;
    down.mousePosition = up.mousePosition = at;
    down.mouseButtons[0] = true;
    input.Push(down);
    input.Push(up);
    input.SetLive(up);
    harness->Step(2);
  }
  void TapTrigger() { Tap(debugger->gameObject()); }
  void Press(const std::string& option) {
    engine::Button* button = panel->ButtonFor(option);
    ASSERT_NE(button, nullptr) << option;
    Tap(button->gameObject());
  }

  std::optional<engine::Harness> harness;
  DisplayDebugger* debugger = nullptr;
  DebugPanel* panel = nullptr;
};

TEST_F(DevTools, TheHiddenTriggerOpensThePanelOnThreePressesWithinItsWindowOnly) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_FALSE(debugger->PanelOpen());
  TapTrigger();
  TapTrigger();
  EXPECT_EQ(debugger->PressCount(), 2);
  EXPECT_TRUE(harness->log().Contains("Times Pressed On Debug Button '1'"));
  harness->StepSeconds(1.3f);
  EXPECT_EQ(debugger->PressCount(), 0) << "the window closed and reset the count";
  TapTrigger();
  EXPECT_FALSE(debugger->PanelOpen()) << "a third press after the window is a first press";
  EXPECT_EQ(debugger->PressCount(), 1);
  harness->StepSeconds(1.3f);

  TapTrigger();
  TapTrigger();
  TapTrigger();
  ASSERT_TRUE(debugger->PanelOpen());
  EXPECT_EQ(debugger->PressCount(), 0);
  // Each option under its category, in the order the options list them.
  EXPECT_EQ(panel->Categories(), (std::vector<std::string>{"Players", "Utilities", "Skip", "Saving And Loading",
                                                           "Default", "Other", "Debug", "Time"}));
  for (const auto& entry : SROptions::Current()->Entries())
    EXPECT_NE(panel->ButtonFor(entry.name), nullptr) << entry.name;
  Tap(panel->CloseButton()->gameObject());
  EXPECT_FALSE(debugger->PanelOpen());
}

TEST_F(DevTools, ThePanelsButtonsRunTheShortcutsInTheBootedLevel) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  panel->Open();
  harness->Step();

  // A day's skip moves the game's clock by the days set on the panel.
  Press("Days");
  Press("Days");
  EXPECT_EQ(panel->ValueShown("Days"), "2");
  Tap(panel->MinusFor("Days")->gameObject());
  EXPECT_EQ(SROptions::Current()->Days, 1);
  const auto before = TimeService::TimeNow();
  TimeService::SetDebugTime(before);
  Press("SkipDays");
  EXPECT_TRUE(harness->log().Contains("Skipping time by one day"));
  const auto after = TimeService::TimeNow();
  EXPECT_EQ(after - before, std::chrono::hours(24));
  TimeService::ResetDebugTime();

  // The five save records, as one JSON text, on the clipboard.
  Press("CopySaveDataToClipboard");
  const nlohmann::json saved = nlohmann::json::parse(engine::Clipboard::GetText(), nullptr, false);
  ASSERT_TRUE(saved.is_object()) << engine::Clipboard::GetText();
  for (const char* part : {"PlayerGeneralData", "PlayerEquipmentData", "PlayerActiveQuestData",
                           "PlayerQuestHistoryData", "PlayerCurrencyData"})
    EXPECT_TRUE(saved.contains(part)) << part;

  // The restart builds the same level again behind the circle.
  auto* levels = Service<LevelController>::Get();
  Press("RestartLevel");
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

  Press("KillPlayer");
  EXPECT_FALSE(hero->Alive());
}

TEST_F(DevTools, CompletingTheNextQuestCountsItAndGoesHome) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  auto* quests = Service<ProgressionService>::Get()->QuestProgression();
  const int furthest = quests->FurthestQuestCompleteNumber();
  Service<DevShortcutsService>::Get()->CompleteQuestAndLevelUp();
  EXPECT_EQ(quests->FurthestQuestCompleteNumber(), furthest + 1);
  EXPECT_FALSE(quests->IsInQuest());
  EXPECT_TRUE(harness->log().Contains("[DevShortcuts] Quest 'quest-1' complete")) << harness->log().Dump();
}

}  // namespace
}  // namespace ShellTest
