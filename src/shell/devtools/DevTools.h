#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class DebugPanel;
class LevelSection;

// The developer tools exist only in a developer build (the CMake option QUENZO_DEV_TOOLS):
// a release game never calls `InstallDevTools`, so it links none of their code, has no
// debug panel, no hidden trigger and no shortcuts.
bool DevToolsBuilt();

// The options the debug panel lists, by category. One instance, made at start-up.
class SROptions {
 public:
  static constexpr const char* cDefaultCategory = "Default";
  // One line of the panel: an action, or a number with its step and range.
  struct Entry {
    std::string name, category;
    std::function<void()> action;  // empty for a number
    std::function<float()> get;
    std::function<void(float)> set;
    float step = 1, minimum = -1e9f, maximum = 1e9f;
    bool IsNumber() const { return static_cast<bool>(get); }
  };
  static SROptions* Current();
  static void OnStartup();

  float MyProperty = 0.5f;
  float MyRangeProperty = 0;  // 0 to 10
  int Days = 0;
  int Hours = 0;
  engine::Event<const std::string&> PropertyChanged;
  void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Invoke(propertyName); }

  void ResetProgress();
  void JumpToEndOfLevel();
  // The five save records as one JSON text, on the system clipboard.
  void CopySaveDataToClipboard();
  void JumpToNextBattle();
  void KillPlayer();
  void RestartLevel();
  void DisableLogs();
  void EnableLogs();
  void SkipDays();
  void SkipHours();
  // What the panel shows, in its order.
  std::vector<Entry> Entries();
};

// The gameplay shortcuts the debug panel drives. Registered while it lives. Those that need
// a level do nothing in the overworld.
class DevShortcutsService : public engine::Component {
 public:
  ~DevShortcutsService() override;
  void Awake() override;
  void OnDestroy() override;
  void JumpToEndOfLevel();
  void JumpToNextBattle();
  void KillPlayer();
  // Behind the circle transition: the level built again from its seed, as it was entered.
  void RestartLevel();
  void CollectEverythingFromSection(LevelSection& section);
  // The quest after the furthest completed one, completed with every reward claimable; the
  // hero levels up as after a quest and the player goes home.
  void CompleteQuestAndLevelUp();
  void LevelUpCharacter(int level);
};

// The hidden button: three presses within 1.2 s of the first open the debug panel.
class DisplayDebugger : public engine::Component {
 public:
  static constexpr float cWindowSeconds = 1.2f;
  engine::Ref<DebugPanel> _panel;
  void OnClick();
  bool PanelOpen() const;
  int PressCount() const { return _buttonPressCount; }

 private:
  engine::Routine WindowRoutine();
  int _buttonPressCount = 0;
  bool _check = false;
};

// The options, the shortcuts, the hidden trigger and its panel, the run timer, the depth
// wave on the main camera and the icon render queue, into the main scene.
void InstallDevTools(engine::GameObject& services);
// What the main scene calls: `InstallDevTools` in a developer build, nothing otherwise.
void AddDevTools(engine::GameObject& services);

}  // namespace Quenzo
