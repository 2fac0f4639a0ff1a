#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

// The graphics level choice: one button per level offered (Ultra is not).
class GraphicsPopupViewModel : public Popup {
 public:
  void Awake() override;
  void Show() override;
  void OnPressed(int qualityLevel);
  // Every button in its colour, and the current level's name on the settings screen.
  void UpdateStates();
  // The level whose button shows as chosen; -1 when none does.
  int HighlightedLevel() const;

 private:
  struct GraphicsButton {
    int level = 0;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    bool on = false;
  };
  std::vector<GraphicsButton> _graphicsButtons;
  engine::Ref<engine::GameObject> _ultraGraphicsButton;
};

}  // namespace Quenzo
