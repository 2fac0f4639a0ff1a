#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

// A home button that tells the player something waits: with news it shows its click-me look
// and its icon shakes now and then; without, its nothing-new look.
class HomeFeatureButton : public engine::Component {
 public:
  void Init(bool clickMe);
  void OnEnable() override;
  void OnDisable() override;
  bool ClickMe() const { return _clickMe; }
  bool Shaking() const { return _shaking; }
  bool ClickMeShown() const;

 protected:
  // Lays the button out over its own rectangle with `label`.
  void Build(const std::string& label);
  engine::Ref<engine::GameObject> _clickMeContainer, _nothingNewContainer;
  engine::Ref<engine::RectTransform> _icon;
  engine::Ref<engine::Button> _button;

 private:
  engine::Routine ShakeRoutine();
  bool _clickMe = false;
  bool _shaking = false;
  engine::RoutineHandle _shakeRoutine;
};

// Has news while level rewards wait to be claimed; a press opens the level reward track.
class LevelRewardsButton : public HomeFeatureButton {
 public:
  void Awake() override;
  void OnEnable() override;
  void Init();
  engine::Button* Button() const { return _button.Get(); }
};

}  // namespace Quenzo
