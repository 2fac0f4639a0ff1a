#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class UIService;

// Hides a UI piece that shows a 3D render whenever the UI service hides them all, and
// shows it again with them.
class UIRenderingObjectHelper : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

  virtual void ToggleCardPackActiveState(bool active);

 private:
  engine::Ref<UIService> _uiService;
};

}  // namespace Quenzo
