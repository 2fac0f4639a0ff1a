#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class LevelSectionButton;
class QuestConfig;

// One quest described before it starts: number, name, difficulty, what it is about, its
// levels as icons, its rewards (ticked once awarded); begin starts it.
class QuestInfoViewModel : public ViewModel {
 public:
  void Awake() override;
  void Show() override { ViewModel::Show(); }
  void Show(const QuestConfig* quest, std::function<void()> onClose);
  void OnBeginQuestPressed();
  void OnReturnPressed();
  // A level's button is only a picture of the quest: pressing it does nothing.
  void OnLevelButtonPressed(LevelSectionButton& button);

  const QuestConfig* Quest() const { return _questConfig; }
  const std::string& QuestNumberText() const { return _questNumberText->text; }
  const std::string& DifficultyText() const { return _difficultyText->text; }
  const std::string& InfoText() const { return _infoText->text; }
  bool RewardTicksShown() const;
  // The level icons' labels, in level order ("1" ... "BOSS").
  std::vector<std::string> LevelIconLabels() const;
  // The earned stars under each level's icon, in level order.
  std::vector<int> LevelIconStars() const;
  // The level buttons, in level order.
  std::vector<LevelSectionButton*> LevelButtons() const;

 private:
  void LayoutButtons();
  // After 0.3 s each button in turn comes in with its rising note, 0.1 s apart.
  engine::Routine AnimateInButtonsRoutine();

  const QuestConfig* _questConfig = nullptr;
  std::function<void()> _onClose;
  engine::Ref<engine::Text> _questNumberText, _questNameText, _difficultyText, _infoText, _runeRewardText;
  engine::Ref<engine::Text> _iconGlyph;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::RectTransform> _levelProgressIcons;
  engine::Ref<engine::GameObject> _runesAwardedTick;
  std::vector<engine::Ref<LevelSectionButton>> _activeButtons;
  engine::RoutineHandle _animateInRoutine;
  engine::Ref<engine::Button> _beginButton, _returnButton;
  bool _beginning = false;
};

}  // namespace Quenzo
