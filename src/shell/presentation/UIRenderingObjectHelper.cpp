#include "shell/presentation/UIRenderingObjectHelper.h"

#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

void UIRenderingObjectHelper::Awake() { _uiService = Service<UIService>::Get(); }

// The subscription lives as long as the component, so a hidden piece still hears the call
// that shows it again.
void UIRenderingObjectHelper::Start() {
  if (auto* ui = _uiService.Get())
    ui->OnHide3DRenderingUIObjects.Subscribe(*this, [this](bool active) { ToggleCardPackActiveState(active); });
}

void UIRenderingObjectHelper::ToggleCardPackActiveState(bool active) { gameObject().SetActive(active); }

}  // namespace Quenzo
