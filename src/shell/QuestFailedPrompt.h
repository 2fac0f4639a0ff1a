#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/GameController.h"

namespace Quenzo {

// The failed screen until the screens arrive: shown when the character dies; a tap on its
// revive button (a band across the lower middle of the screen) revives the character to
// full health at the last battle's line.
class QuestFailedPrompt : public engine::Component, public FlowScreens {
 public:
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(engine::Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    engine::Vector2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  };

  ~QuestFailedPrompt() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void ShowQuestFailedScreen() override;
  void HideQuestFailedScreen() override { _shown = false; }
  bool Shown() const { return _shown; }
  // The revive button in screen pixels (from the bottom-left corner).
  Area ReviveButton() const;

 private:
  bool _shown = false;
  int _shownFrame = -1;
};

}  // namespace Quenzo
