#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class AbilityConfig;

// Hands the player an ability outside the level track: shows its name and a claim button,
// and the claim grants two of it and lets the character run on.
class AbilityAssignViewModel : public ViewModel {
 public:
  static constexpr float cClaimButtonDelay = 1.5f;
  static constexpr float cFadeSeconds = 0.5f;
  static constexpr int cGrantedCount = 2;

  void Awake() override;
  // `onAccepted` runs once the ability is granted (the one who offered it is told).
  void Show(std::shared_ptr<AbilityConfig> ability, std::function<void()> onAccepted);
  void Show() override;
  void OnPressedClaimButton();
  void Hide() override;
  // Opens over the battle with the catalogue's first ability (`--show-screen`).
  static bool OpenWithFirstAbility();

  const std::string& AbilityName() const { return _abilityName->text; }
  bool ClaimButtonShowing() const { return _abilityClaimRect->gameObject().activeSelf(); }
  engine::Button& ClaimButton() const { return *_claimButton; }
  bool Interactable() const { return _canvasGroup->interactable; }

 private:
  engine::Routine ClaimButtonRoutine();
  engine::Routine AssignRoutine();

  engine::Ref<engine::CanvasGroup> _canvasGroup, _abilityVideoCanvas;
  engine::Ref<engine::RectTransform> _newAbilityParent, _abilityClaimRect;
  engine::Ref<engine::Button> _claimButton;
  engine::Ref<engine::Text> _abilityName, _abilityDescription;
  std::shared_ptr<AbilityConfig> _abilityConfigToAssign;
  std::function<void()> _onAccepted;
  engine::RoutineHandle _claimReveal, _assign;
};

}  // namespace Quenzo
