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

class LevelSection;

// The developer tools exist only in a developer build (the CMake option QUENZO_DEV_TOOLS):
// a release build has no debug panel, no hidden trigger and no shortcuts, not even as code.
bool DevToolsBuilt();

// The options the debug panel lists, by category. One instance, made at start-up.
class SROptions {
 public:
  struct Entry {
    std::string name, category;
    std::function<void()> action;  // empty for a value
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
  void JumpToNextBattle();
  void KillPlayer();
  void DisableLogs();
  void EnableLogs();
  void SkipDays();
  void SkipHours();
  // What the panel shows, in its order.
  std::vector<Entry> Entries();
};

// The gameplay shortcuts the debug panel drives. Registered while it lives.
class DevShortcutsService : public engine::Component {
 public:
  ~DevShortcutsService() override;
  void Awake() override;
  void OnDestroy() override;
  void JumpToEndOfLevel();
  void JumpToNextBattle();
  void KillPlayer();
  void CollectEverythingFromSection(LevelSection& section);
  void LevelUpCharacter(int level);
};

// The hidden button: three presses within 1.2 s of the first open the debug panel.
class DisplayDebugger : public engine::Component {
 public:
  static constexpr float cWindowSeconds = 1.2f;
  void OnClick();
  bool PanelOpen() const { return _panelOpen; }
  void ClosePanel() { _panelOpen = false; }
  int PressCount() const { return _buttonPressCount; }

 private:
  engine::Routine WindowRoutine();
  int _buttonPressCount = 0;
  bool _check = false;
  bool _panelOpen = false;
};

// Puts the developer tools into the main scene; nothing in a release build.
void AddDevTools(engine::GameObject& services);

}  // namespace Quenzo
