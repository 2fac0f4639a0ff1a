#include "shell/devtools/DevTools.h"

#include <memory>

#ifndef QUENZO_DEV_TOOLS
#define QUENZO_DEV_TOOLS 0
#endif

#include "engine/core/GameObject.h"

#if QUENZO_DEV_TOOLS
#include <fmt/format.h>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "data/TimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "level/generation/LevelGate.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/LevelController.h"
#endif

namespace Quenzo {

namespace {
// Made at start-up in a developer build; never in a release build.
std::unique_ptr<SROptions>& Instance() {
  static std::unique_ptr<SROptions> options;
  return options;
}
}  // namespace

SROptions* SROptions::Current() { return Instance().get(); }

bool DevToolsBuilt() { return QUENZO_DEV_TOOLS != 0; }

#if QUENZO_DEV_TOOLS

namespace {
PlayedLevel* ActiveLevel() {
  auto* levels = Service<LevelController>::Get();
  return levels ? levels->ActiveLevel() : nullptr;
}
template <class List>
void KillAlive(const List& list) {
  for (const auto& ref : list)
    if (ref && ref->Health() > 0) ref->Kill();
}
}  // namespace

void SROptions::OnStartup() {
  if (!Instance()) Instance() = std::make_unique<SROptions>();
}

void SROptions::ResetProgress() {
  engine::Log::Info("Restting progress");
  if (auto* service = Service<ProgressionService>::Get())
    if (auto* quests = service->QuestProgression()) quests->ClearActiveQuestProgression();
  engine::PlayerPrefs::DeleteAll();
}

void SROptions::JumpToEndOfLevel() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->JumpToEndOfLevel();
}
void SROptions::JumpToNextBattle() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->JumpToNextBattle();
}
void SROptions::KillPlayer() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->KillPlayer();
}
void SROptions::DisableLogs() { engine::Log::SetConsoleEnabled(false); }
void SROptions::EnableLogs() { engine::Log::SetConsoleEnabled(true); }

void SROptions::SkipDays() {
  engine::Log::Info("Skipping time by one day");
  if (auto* time = Service<TimeService>::Get()) time->SkipForwardDay(Days);
}

void SROptions::SkipHours() {
  engine::Log::Info("Skipping time by one hour");
  if (auto* time = Service<TimeService>::Get()) time->SkipForwardHour(Hours);
}

std::vector<SROptions::Entry> SROptions::Entries() {
  return {
      {"MyProperty", "Players", nullptr},
      {"MyRangeProperty", "Players", nullptr},
      {"ResetProgress", "Utilities", [this] { ResetProgress(); }},
      {"JumpToEndOfLevel", "Skip", [this] { JumpToEndOfLevel(); }},
      {"JumpToNextBattle", "Default", [this] { JumpToNextBattle(); }},
      {"KillPlayer", "Other", [this] { KillPlayer(); }},
      {"DisableLogs", "Debug", [this] { DisableLogs(); }},
      {"EnableLogs", "Default", [this] { EnableLogs(); }},
      {"Days", "Time", nullptr},
      {"Hours", "Default", nullptr},
      {"SkipDays", "Time", [this] { SkipDays(); }},
      {"SkipHours", "Time", [this] { SkipHours(); }},
  };
}

DevShortcutsService::~DevShortcutsService() { OnDestroy(); }
void DevShortcutsService::Awake() { Service<DevShortcutsService>::Register(this); }
void DevShortcutsService::OnDestroy() { Service<DevShortcutsService>::Unregister(this); }

void DevShortcutsService::CollectEverythingFromSection(LevelSection& section) {
  if (auto* bricks = section.Bricks()) {
    KillAlive(bricks->BricksInsideSection());
    KillAlive(bricks->BricksOutsideSection());
  }
  if (auto* enemies = section.Enemies()) {
    KillAlive(enemies->EnemiesInsideSection());
    KillAlive(enemies->EnemiesOutsideSection());
  }
}

void DevShortcutsService::JumpToEndOfLevel() {
  PlayedLevel* level = ActiveLevel();
  if (!level) return;  // in the overworld
  for (LevelSection* section : level->PlayedSections())
    if (section) CollectEverythingFromSection(*section);
  LevelGate* exit = level->ExitGate();
  engine::Component* gate = exit ? exit->GateComponent() : nullptr;
  Character* hero = PlayerCharacter();
  if (!gate || !hero) return;
  engine::Vector3 at = gate->transform().position() - gate->transform().forward() * 2.0f;
  at.y = hero->transform().position().y;
  hero->transform().SetPosition(at);
}

void DevShortcutsService::JumpToNextBattle() {
  PlayedLevel* level = ActiveLevel();
  Character* hero = PlayerCharacter();
  if (!level || !hero) return;
  if (LevelSection* here = level->SectionAtWorldPosition(hero->transform().position()))
    CollectEverythingFromSection(*here);
  // The sections beyond are reached as the level is walked; the end of the level is the fallback.
  JumpToEndOfLevel();
}

void DevShortcutsService::KillPlayer() {
  if (Character* hero = PlayerCharacter()) hero->Kill();
}

void DevShortcutsService::LevelUpCharacter(int level) {
  Character* hero = PlayerCharacter();
  if (auto* properties = hero ? hero->CharacterProperties() : nullptr) properties->SetCharacterToLevel(level, true);
}

void DisplayDebugger::OnClick() {
  engine::Log::Info(fmt::format("Times Pressed On Debug Button '{0}'", _buttonPressCount));
  ++_buttonPressCount;
  if (!_check) {
    _check = true;
    StartRoutine(WindowRoutine());
  }
  if (_buttonPressCount >= 3 && _check) {
    _panelOpen = true;
    engine::Log::Info("[DisplayDebugger] The debug panel is open");
    _buttonPressCount = 0;
    _check = false;
  }
}

engine::Routine DisplayDebugger::WindowRoutine() {
  co_await engine::WaitForSecondsRealtime(cWindowSeconds);
  _buttonPressCount = 0;
  _check = false;
}

void AddDevTools(engine::GameObject& services) {
  SROptions::OnStartup();
  if (!Service<DevShortcutsService>::Exists()) services.AddComponent<DevShortcutsService>();
  engine::GameObject::Create("DisplayDebugger")->AddComponent<DisplayDebugger>();
}

#else

void AddDevTools(engine::GameObject& /*services*/) {}

#endif

}  // namespace Quenzo
