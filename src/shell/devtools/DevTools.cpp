/*
 * Gives developers shortcuts through the running game: finishing levels, killing the player,
 * shifting time, copying the save. InstallDevTools creates the options, the services and the
 * canvas. A press on the panel runs an option, and the options that touch the level or the player
 * pass the call on to DevShortcutsService, which drives the game through its registered services.
 * Those services are looked up at the time of use and may be absent, in which case a shortcut
 * mostly does nothing. DisplayDebugger guards the panel by counting quick presses.
 */
#include "shell/devtools/DevTools.h"

#include <fmt/format.h>

#include <memory>
#include <type_traits>

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ItemConfig.h"
#include "config/LevelPartConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/System.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Clipboard.h"
#include "engine/render/Material.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "level/generation/LevelGate.h"
#include "level/objects/Brick.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionConnections.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionObjects.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/devtools/DebugComponents.h"
#include "shell/devtools/DebugPanel.h"
#include "shell/devtools/IconRenderQueue.h"
#include "shell/tutorials/Tutorials.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

// A file of its own, never batched with the game's: a release game links none of the tools.
using namespace ClientServerShared;

namespace {

// The options live as long as the running game: the world owns them, so a new world (a
// restart of the process, or the next test) starts without them.
class DevToolsOptionsHolder : public engine::System {
 public:
  // Empty until OnStartup fills it, and Current returns null until then.
  std::unique_ptr<SROptions> options;
};

// Null in the overworld as well as without a level controller.
PlayedLevel* ActiveLevel() {
  auto* levels = Service<LevelController>::Get();
  return levels ? levels->ActiveLevel() : nullptr;
}
QuestProgression* Quests() {
  auto* service = Service<ProgressionService>::Get();
  return service ? service->QuestProgression() : nullptr;
}
template <class List>
void KillAlive(const List& list) {
  for (const auto& ref : list)
    if (ref && ref->Health() > 0) ref->Kill();
}
// The level parts at which JumpToNextBattle stops even though they hold no battle.
bool IsEncounterPart(LevelPartType type) {
  switch (type) {
    case LevelPartType::Checkpoint:
    case LevelPartType::MsMammet:
    case LevelPartType::MsMammetAttack:
    case LevelPartType::WheelOfFortune:
    case LevelPartType::TradeOffer:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Only looks the holder up and never creates it, so asking has no side effect on a world without
// tools.
SROptions* SROptions::Current() {
  if (!engine::World::HasCurrent()) return nullptr;
  auto* holder = engine::World::Current().Find<DevToolsOptionsHolder>();
  return holder ? holder->options.get() : nullptr;
}

// Calling it again in the same world keeps the existing options and the values set on them.
void SROptions::OnStartup() {
  auto& holder = engine::World::Current().Get<DevToolsOptionsHolder>();
  if (!holder.options) holder.options = std::make_unique<SROptions>();
}

// The preferences are deleted last, so anything that clearing the quest stores there goes too.
void SROptions::ResetProgress() {
  engine::Log::Info("Restting progress");
  if (auto* quests = Quests()) quests->ClearActiveQuestProgression();
  engine::PlayerPrefs::DeleteAll();
}

void SROptions::JumpToEndOfLevel() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->JumpToEndOfLevel();
}

void SROptions::CopySaveDataToClipboard() {
  auto* service = Service<ProgressionService>::Get();
  const ClientPlayerData* data = service ? service->PlayerData() : nullptr;
  if (!data) {
    engine::Log::Warning("[SROptions] No save records to copy");
    return;
  }
  // Gathers the five records into one container, so the clipboard holds a single JSON text. The
  // log gets only its length, not its content.
  PlayerDataContainer container;
  container.PlayerGeneralData = data->PlayerGeneralData();
  container.PlayerEquipmentData = data->PlayerEquipmentData();
  container.PlayerActiveQuestData = data->PlayerActiveQuestData();
  container.PlayerQuestHistoryData = data->PlayerQuestHistoryData();
  container.PlayerCurrencyData = data->PlayerCurrencyData();
  const std::string text = container.ToJson();
  engine::Clipboard::SetText(text);
  engine::Log::Info(fmt::format("[SROptions] Save data copied to the clipboard ({} characters)", text.size()));
}

void SROptions::JumpToNextBattle() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->JumpToNextBattle();
}
void SROptions::KillPlayer() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->KillPlayer();
}
void SROptions::RestartLevel() {
  if (auto* dev = Service<DevShortcutsService>::Get()) dev->RestartLevel();
}
void SROptions::DisableLogs() { engine::Log::SetConsoleEnabled(false); }
void SROptions::EnableLogs() { engine::Log::SetConsoleEnabled(true); }

void SROptions::SkipDays() {
  engine::Log::Info("Skipping time by one day");
  // The distance is the Days value as set on the panel, not a fixed single day.
  if (auto* time = Service<TimeService>::Get()) time->SkipForwardDay(Days);
}

void SROptions::SkipHours() {
  engine::Log::Info("Skipping time by one hour");
  if (auto* time = Service<TimeService>::Get()) time->SkipForwardHour(Hours);
}

// The list is built anew on each call, but its closures point into this object. It therefore has
// to stay at one address while a panel uses them, which the holder's unique pointer provides.
std::vector<SROptions::Entry> SROptions::Entries() {
  auto action = [](const char* name, const char* category, std::function<void()> run) {
    Entry e;
    e.name = name;
    e.category = category;
    e.action = std::move(run);
    return e;
  };
  // Fields of different number types share one float interface, and the setter casts back to the
  // field's own type. Whole numbers up to the widest limit here, 1000000, are exact in a float, so
  // stepping by 1 loses nothing.
  auto number = [](const char* name, const char* category, auto* value, float step, float minimum, float maximum) {
    Entry e;
    e.name = name;
    e.category = category;
    e.get = [value] { return static_cast<float>(*value); };
    e.set = [value](float v) { *value = static_cast<std::remove_pointer_t<decltype(value)>>(v); };
    e.step = step;
    e.minimum = minimum;
    e.maximum = maximum;
    return e;
  };
  // The order matters to the panel: Players comes first because its entries do, and entries keep
  // this order under their header.
  return {
      number("MyProperty", "Players", &MyProperty, 0.1f, -1e6f, 1e6f),
      number("MyRangeProperty", "Players", &MyRangeProperty, 1, 0, 10),
      action("ResetProgress", "Utilities", [this] { ResetProgress(); }),
      action("JumpToEndOfLevel", "Skip", [this] { JumpToEndOfLevel(); }),
      action("CopySaveDataToClipboard", "Saving And Loading", [this] { CopySaveDataToClipboard(); }),
      action("JumpToNextBattle", cDefaultCategory, [this] { JumpToNextBattle(); }),
      action("KillPlayer", "Other", [this] { KillPlayer(); }),
      action("RestartLevel", cDefaultCategory, [this] { RestartLevel(); }),
      action("DisableLogs", "Debug", [this] { DisableLogs(); }),
      action("EnableLogs", cDefaultCategory, [this] { EnableLogs(); }),
      number("Days", "Time", &Days, 1, -36500, 36500),
      number("Hours", cDefaultCategory, &Hours, 1, -876000, 876000),
      action("SkipDays", "Time", [this] { SkipDays(); }),
      action("SkipHours", "Time", [this] { SkipHours(); }),
  };
}

// Both this and the engine's OnDestroy unregister, so the service does not keep a pointer to a
// destroyed component whichever way it goes.
DevShortcutsService::~DevShortcutsService() { OnDestroy(); }
void DevShortcutsService::Awake() { Service<DevShortcutsService>::Register(this); }
void DevShortcutsService::OnDestroy() { Service<DevShortcutsService>::Unregister(this); }

// Leaves a section as if it had been played: balls picked up, chests chosen from, bricks and
// enemies killed. Only the balls need the hero; the rest happens without one.
void DevShortcutsService::CollectEverythingFromSection(LevelSection& section) {
  Character* hero = PlayerCharacter();
  if (auto* objects = section.Objects()) {
    if (hero) {
      // Copied: a ball picked up leaves the list.
      const auto balls = objects->GroundProjectiles();
      for (const auto& ball : balls)
        if (ball && ball->CanCollect()) hero->HitGroundProjectile(*ball);
    }
    // Held as a copy, like the balls, because selecting an item may change the section's own list.
    const auto chests = objects->ItemSelectionChests();
    for (const auto& chest : chests) {
      // Chests already used would otherwise give a second item, and an empty one has nothing to
      // draw from.
      if (!chest || chest->SelectionMade() || chest->Items().empty()) continue;
      const auto& items = chest->Items();
      const auto& item = items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
      if (!item) continue;
      engine::Log::Error(
          fmt::format("DEVShortcut: Gained equipment '{0}', tier '{1}'", item->UniqueID, EnumName(item->ItemTier)));
      // Goes through the chest's own selection call, as the choice of the item drawn above.
      chest->PlayerSelectedItem(item);
    }
  }
  if (auto* bricks = section.Bricks()) {
    // Both lists are needed, since the section keeps those outside its bounds apart from those
    // inside.
    KillAlive(bricks->BricksInsideSection());
    KillAlive(bricks->BricksOutsideSection());
  }
  if (auto* enemies = section.Enemies()) {
    KillAlive(enemies->EnemiesInsideSection());
    KillAlive(enemies->EnemiesOutsideSection());
  }
}

// The sections are cleared before the gate and the hero are checked, so their contents are
// collected even when the hero cannot be moved.
void DevShortcutsService::JumpToEndOfLevel() {
  PlayedLevel* level = ActiveLevel();
  if (!level) return;  // in the overworld
  for (LevelSection* section : level->PlayedSections())
    if (section) CollectEverythingFromSection(*section);
  LevelGate* exit = level->ExitGate();
  engine::Component* gate = exit ? exit->GateComponent() : nullptr;
  Character* hero = PlayerCharacter();
  if (!gate || !hero) return;
  // Two units short of the gate against its forward direction: a gate at z 100 facing along z puts
  // the hero at z 98. The height stays the hero's own, so a gate placed higher or lower does not
  // lift or sink it.
  engine::Vector3 at = gate->transform().position() - gate->transform().forward() * 2.0f;
  at.y = hero->transform().position().y;
  hero->transform().SetPosition(at);
}

// Clears the hero's section, then follows the first connection of each section until something is
// worth stopping at. Running out of sections falls back to the end of the level.
void DevShortcutsService::JumpToNextBattle() {
  PlayedLevel* level = ActiveLevel();
  Character* hero = PlayerCharacter();
  if (!level || !hero) return;
  LevelSection* current = level->SectionAtWorldPosition(hero->transform().position());
  if (!current) {
    // Standing outside the sections, the hero has no starting point for the walk.
    JumpToEndOfLevel();
    return;
  }
  CollectEverythingFromSection(*current);
  // Along the sections beyond, only the first of each: an encounter stops the walk at its
  // far edge, a battle at its aiming line; anything else is cleared and walked past.
  for (;;) {
    LevelSectionConnections* connections = current->Connections();
    const std::vector<LevelSection*> above =
        connections ? connections->GetConnectingLevelSectionsAbove() : std::vector<LevelSection*>{};
    // No section lies beyond, so there is no battle left ahead.
    if (above.empty() || !above.front()) {
      JumpToEndOfLevel();
      return;
    }
    LevelSection* next = above.front();
    const LevelPartConfig* part = next->_levelPartConfig.get();
    if (part && IsEncounterPart(part->Type)) {
      if (LevelSectionBounds* bounds = next->Bounds()) {
        // The box is in whole world units, and the hero lands at its top, on the far edge, in the
        // middle of its width. With position (0, 0, 20) and size (8, 4, 12) the centre is (4, 2,
        // 26) and the hero goes to (4, 4, 32).
        const engine::BoundsInt box = bounds->_fullSectionBoundsIntWorld;
        const engine::Vector3 centre{static_cast<float>(box.position.x) + static_cast<float>(box.size.x) * 0.5f,
                                     static_cast<float>(box.position.y) + static_cast<float>(box.size.y) * 0.5f,
                                     static_cast<float>(box.position.z) + static_cast<float>(box.size.z) * 0.5f};
        const engine::Vector3 size{static_cast<float>(box.size.x), static_cast<float>(box.size.y),
                                   static_cast<float>(box.size.z)};
        hero->transform().SetPosition({centre.x, centre.y + size.y * 0.5f, centre.z + size.z * 0.5f});
      }
      // Stops here even without bounds; the hero then stays where it was, while the sections
      // passed remain cleared.
      return;
    }
    if (next->GetAimingTrigger()) {
      // Just short of the line, so the hero has yet to cross it: a trigger at z 40 puts the hero
      // at z 39.05.
      hero->transform().SetPosition(next->GetAimingTrigger()->transform().position() + engine::Vector3{0, 0, -0.95f});
      return;
    }
    CollectEverythingFromSection(*next);
    // The walk advances only here, and it ends because the connections lead onward to a last
    // section.
    current = next;
  }
}

void DevShortcutsService::KillPlayer() {
  // Ended before the hero dies, so no tutorial is active when the death takes effect.
  if (auto* tutorials = Service<TutorialService>::Get()) tutorials->EndActiveTutorial();
  if (Character* hero = PlayerCharacter()) hero->Kill();
}

// Plays the current level again from its start, with the same level number and generation data.
void DevShortcutsService::RestartLevel() {
  // Captures nothing and looks the services up itself, because the transition may call it later,
  // when the level seen at the press could be gone.
  auto restart = [] {
    auto* service = Service<ProgressionService>::Get();
    QuestProgression* quests = Quests();
    auto* levels = Service<LevelController>::Get();
    QuestProgressData* progress = quests ? quests->GetCurrentQuestProgression() : nullptr;
    if (!service || !levels || !progress || !levels->ActiveLevel()) return;
    service->ResetCurrentPointsInLevel();
    // Cleared before the teleport, so no state of the abandoned attempt is left in the snapshot
    // when the level is entered again.
    if (progress->LevelSnapshot) progress->LevelSnapshot->Clear();
    engine::Log::Info(fmt::format("[DevShortcuts] Level {} of the quest built again", progress->CurrentLevel));
    levels->TeleportToQuestGate(progress->CurrentLevel, true, progress->QuestGenerationData);
  };
  // Checked before the transition too, so the screen does not close over the overworld for
  // nothing.
  if (!ActiveLevel()) return;
  if (auto* ui = Service<UIService>::Get())
    ui->AwaitForCircleTransitionToPlayerPosition(0, restart);
  else
    restart();
}

// Completes the first quest not yet done, with its rewards made claimable, and returns to the hub.
// The order matters: the quest is completed, then the character levelled, then the next quest
// selected, and only then is it all saved.
void DevShortcutsService::CompleteQuestAndLevelUp() {
  QuestProgression* quests = Quests();
  auto* finder = ConfigFinder::Instance();
  AllQuestsConfig* catalogue = finder ? finder->AllQuestsConfig() : nullptr;
  if (!quests || !catalogue) return;
  // Brings the furthest number up to date before it is read as the index on the next line.
  quests->CalculateFurthestQuestIndex();
  QuestConfig* quest = catalogue->GetQuestConfigFromIndex(quests->FurthestQuestCompleteNumber());
  if (!quest) {
    engine::Log::Warning("[DevShortcuts] Every quest is complete already");
    return;
  }
  // Levels and checkpoints count from 1 and include the last: a quest of 3 levels marks 1, 2 and
  // 3.
  for (int level = 1; level <= quest->LevelCount; ++level) quests->SetCanClaimRewardForLevel(quest, level);
  for (int checkpoint = 1; checkpoint <= quest->TotalCheckpointsInQuest(); ++checkpoint)
    quests->SetCanClaimRewardForCheckpoint(quest, checkpoint);
  // The quest has to be the active one before it can be completed, as QuestComplete takes no
  // argument.
  quests->QuestStarted(*quest);
  quests->QuestComplete();
  engine::Log::Info("[DevShortcuts] Quest '" + quest->ID + "' complete");
  const GameConfig* game = ConfigFinder::Game();
  // With the manual level-up tab enabled, levelling is left to the player.
  if (game && !game->CharacterManualLevelUpTab)
    if (auto* controller = Service<GameController>::Get()) controller->LevelUpCharacterAfterQuest();
  quests->SetQuestAsCurrentViewed(quests->NextQuestConfig());
  // Saved after the last change to the quests and before the hub is entered.
  if (auto* service = Service<ProgressionService>::Get()) service->CommitToDisk();
  if (auto* levels = Service<LevelController>::Get()) levels->EnterHub();
}

// The screen is shown even when there is no character whose level could be set.
void DevShortcutsService::LevelUpCharacter(int level) {
  Character* hero = PlayerCharacter();
  if (auto* properties = hero ? hero->CharacterProperties() : nullptr) properties->SetCharacterToLevel(level, true);
  if (auto* screens = Service<FlowScreens>::Get()) screens->ShowLevelUp(level, nullptr);
}

// The first press starts a time window, and the third press within it opens the panel. Later
// presses do not extend the window. The log shows the count before the press, so three presses
// read 0, 1 and 2.
void DisplayDebugger::OnClick() {
  engine::Log::Info(fmt::format("Times Pressed On Debug Button '{0}'", _buttonPressCount));
  ++_buttonPressCount;
  if (!_check) {
    _check = true;
    StartRoutine(WindowRoutine());
  }
  if (_buttonPressCount >= 3 && _check) {
    if (DebugPanel* panel = _panel.Get()) panel->Open();
    engine::Log::Info("[DisplayDebugger] The debug panel is open");
    // Back to the starting state, so opening the panel again takes three new presses.
    _buttonPressCount = 0;
    _check = false;
  }
}

bool DisplayDebugger::PanelOpen() const {
  const DebugPanel* panel = _panel.Get();
  return panel && panel->IsOpen();
}

// Waits in real time, so a paused or slowed game does not stretch the window. Presses short of
// three are forgotten when it ends.
engine::Routine DisplayDebugger::WindowRoutine() {
  co_await engine::WaitForSecondsRealtime(cWindowSeconds);
  _buttonPressCount = 0;
  _check = false;
}

// Can be called again without doubling anything, as each part is added only if missing. The
// options come first, because building the canvas dereferences Current.
void InstallDevTools(engine::GameObject& services) {
  SROptions::OnStartup();
  if (!Service<DevShortcutsService>::Exists()) services.AddComponent<DevShortcutsService>();
  if (!Service<IconRenderQueue>::Exists()) services.AddComponent<IconRenderQueue>();
  if (!services.GetComponent<CameraShowDepthDebug>()) {
    auto* depth = services.AddComponent<CameraShowDepthDebug>();
    depth->postprocessMaterial = std::make_shared<engine::Material>(nullptr, "DepthWave");
  }
  // The name has to match the one BuildDevToolsCanvas gives its object, or each call would add
  // another canvas.
  if (!engine::GameObject::Find("DevToolsCanvas")) BuildDevToolsCanvas(*SROptions::Current());
}

}  // namespace Quenzo
