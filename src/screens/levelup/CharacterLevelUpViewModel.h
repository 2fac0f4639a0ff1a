#pragma once
#include <functional>

#include "engine/core/Routine.h"
#include "shell/ui/ViewModel.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quenzo {

// The popup after the hero rose a level: the level number turns over to the new one, the
// health and attack it gained come in, and the ability the level grants; continue closes it.
class CharacterLevelUpViewModel : public ViewModel {
 public:
  static constexpr float cNumberDelay = 0.75f;  // seconds before the number turns over

  void Awake() override;
  void Show() override;
  // `level` is the level just reached (the caller raised it already); for level 1 or less
  // `onContinue` runs at once and nothing shows.
  void Show(int level, bool earningNewAbility, std::function<void()> onContinue);
  void OnContinuePressed();

  const std::string& LevelNumberText() const;
  const std::string& HealthGainedText() const;
  const std::string& AttackGainedText() const;
  const std::string& AbilityText() const;
  engine::Button& ContinueButton() const { return *_continueButton; }
  bool ContinueShown() const;

 private:
  engine::Routine LevelUpSequenceRoutine(int level);
  void EndSequence();

  engine::Ref<engine::Text> _levelNumberText, _levelUpText, _healthGainedFromLevelText, _attackGainedFromLevelText,
      _abilityText;
  engine::Ref<engine::CanvasGroup> _statsCanvasGroup;
  engine::Ref<engine::Button> _continueButton;
  engine::RoutineHandle _sequence;
  std::function<void()> _onContinueAction;
  bool _earningNewAbilityThisSequence = false;
};

}  // namespace Quenzo
