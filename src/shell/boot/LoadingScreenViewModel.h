#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Quenzo {

class LoadingController;

// The cover over the boot chain's waits: a progress bar with its percentage, over the whole
// screen, so nothing of the game shows before loading is done. Draws only; presses pass.
class LoadingScreenViewModel : public engine::Component {
 public:
  // Seconds of the fade in and out.
  static constexpr float cFadeTime = 1.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void Show();
  void Hide();

  float BarValue() const { return _loadingValue; }
  const std::string& LoadingText() const { return _loadingText->text; }
  const std::string& VersionText() const { return _appVersion->text; }
  float Alpha() const { return _canvasGroup ? _canvasGroup->alpha : 0.0f; }

 private:
  engine::Ref<engine::Text> _loadingText;
  engine::Ref<engine::Image> _loadingBar;
  engine::Ref<engine::Text> _appVersion;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<LoadingController> _loadingController;
  float _targetLoadingPercent = 0;
  float _loadingValue = 0;
};

}  // namespace Quenzo
